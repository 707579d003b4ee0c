#include "engine/input/input.h"
#include "engine/input/touch_driver.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/enemies/flyer/flyer_states.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "game/player/jet_pack/state_mc_jet_pack_idle.h"
#include "game/player_gear/weapons/gun.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

class JetPackTest : public GameTest {
protected:
    /// A last wave that never comes keeps the run going.
    void TakeOff(const std::string& wave = R"({"flyer": 1, "delay": 99})") {
        Define("levels", R"({"Run": {"world": "flight", "rooms": [{"room": "jet_pack_run", "waves": [)" + wave +
                             R"(, {"flyer": 1, "delay": 99}]}]}})");
        Boot("Run");
        ASSERT_TRUE(WaitUntil([] { return bool(GameManager::LocalPlayerHealth()); }));
        Step(2);
        flight = GameManager::LocalPlayer<State_MC_JetPack_Idle>();
    }
    Ref<Health> AwaitFlyer() {
        EXPECT_TRUE(WaitUntil([] { return bool(FindWithTag("Foe")); }));
        Step(2);
        return FindWithTag<Health>("Foe");
    }
    static int ShotsOf(bool flyers) {
        const auto isTheirs = [&](const Ref<E_Projectile>& shot) { return shot->targetPlayer == flyers; };
        return static_cast<int>(std::ranges::count_if(FindAll<E_Projectile>(), isTheirs));
    }
    Vec3 Drag(Vec2 pixels) {
        const Vec2 from{600, 300};
        const Vec3 before = flight->Position();
        InputFeed::TouchDown(1, from);
        Step();
        InputFeed::TouchMove(1, from + pixels);
        Step();
        InputFeed::TouchUp(1, from + pixels);
        Step(2);
        return flight->Position() - before;
    }

    Ref<State_MC_JetPack_Idle> flight;
};

TEST_F(JetPackTest, OneFingerSteersInsideTheBox) {
    TakeOff();
    flight->moveSpeed = 0.2f;
    EXPECT_LT(Distance(Drag({10, 5}), {-1, 0, 2}), 0.01f);
    Drag({300, -200});
    EXPECT_LT(Distance(flight->Position(), {7, 0, 17}), 0.01f);
    InputFeed::TouchDown(2, {500, 400});
    EXPECT_LT(Length(Drag({-10, 0})), 0.01f);
}

TEST_F(JetPackTest, FiresPairsAfterASecondAndGoesOnWithAReplacedGun) {
    TakeOff();
    Wait(0.7f);
    EXPECT_EQ(ShotsOf(false), 0);
    Wait(0.5f);
    EXPECT_EQ(ShotsOf(false), 2);

    PlayerInventory& items = *flight->Get<PlayerInventory>();
    const float boosted = items.gunAI->projectileSpeed;
    items.ReplaceGun(PlayerInventory::CurGun());
    items.ReplaceSword(PlayerInventory::CurSword());
    Wait(2);
    EXPECT_GT(ShotsOf(false), 0);
    EXPECT_EQ(items.gunAI->projectileSpeed, boosted);
}

TEST_F(JetPackTest, TheLaserSilencesTheGunAndBurnsFlyers) {
    TakeOff(R"({"flyer_3": 1, "route": "Middle"})");
    const Ref<Health> flyer = AwaitFlyer();
    flight->health->AddSuperPoints(10);
    Wait(1);
    TouchDriver(*engine).Tap(*FindObject("SuperButton"));
    Wait(2);
    EXPECT_TRUE(flight->IsCurrent());
    EXPECT_EQ(ShotsOf(false), 0);
    EXPECT_FALSE(flyer && flyer->IsAlive());
    Wait(1.5f);
    EXPECT_GT(ShotsOf(false), 0);
}

TEST_F(JetPackTest, AFlyerFiresFromItsFirstWaypointAndCostsTheGoalByEscaping) {
    TakeOff(R"({"flyer": 1, "route": "Far"})");
    const Ref<Health> flyer = AwaitFlyer();
    ASSERT_TRUE(WaitUntil([] { return ShotsOf(true) > 0; }));
    EXPECT_NEAR(flyer->Position().z, 21, 0.6f);
    EXPECT_TRUE(WaitUntil([] { return LevelManager::Statics().playerHit; }, 4));
    flight->health->invincible = true;
    EXPECT_TRUE(LevelManager::Statics().killedAllEnemies);

    ASSERT_TRUE(WaitUntil([&] { return !flyer; }, 15));
    Step(2);
    EXPECT_FALSE(LevelManager::Statics().killedAllEnemies);
    EXPECT_EQ(LevelManager::Statics().enemiesKilled, 0);
    EXPECT_EQ(FindFirst<BattleManager>()->spawnerIndex, 1);
}

TEST_F(JetPackTest, EveryShotOfAFlyerFollowsAShortGlow) {
    TakeOff(R"({"flyer_turret": 1, "route": "Patrol"})");
    const Ref<Health> flyer = AwaitFlyer();
    flight->health->invincible = flyer->invincible = true;
    const State_ERC_JetPack_Idle_Quarvel& state = *flyer->Get<State_ERC_JetPack_Idle_Quarvel>();
    const auto& fired = E_Projectile::Statics().bulletsFired;
    const auto shots = [&](bool turret) {
        return std::ranges::count_if(fired, [&](const auto& shot) {
            return shot.first.starts_with(std::to_string(flyer->ViewId())) &&
                   (shot.first.find("_turret") != std::string::npos) == turret;
        });
    };
    for (const bool turret : {false, false, true, true}) {
        const Ref<Object> glow = turret ? state.turretGlow : state.gunGlow;
        ASSERT_TRUE(WaitUntil([&] { return !glow->IsActive(); }));
        ASSERT_TRUE(WaitUntil([&] { return glow->IsActive(); }));
        const auto before = shots(turret);
        Wait(0.4f);
        EXPECT_EQ(shots(turret), before);
        EXPECT_TRUE(WaitUntil([&] { return shots(turret) > before; }, 0.8f));
    }
}

TEST_F(JetPackTest, TheTurretFlyerIsCountedOutOnceAndItsEventEnds) {
    TakeOff(R"({"flyer_turret": 2, "route": "Patrol", "interval": 1})");
    flight->health->invincible = true;
    const Ref<Health> first = AwaitFlyer();
    const Ref<EnemyWave> wave = first->wave;
    Wait(4);
    first->ForceDamage(1000);
    Wait(0.1f);
    first->ForceDamage(1000);
    Wait(0.1f);
    EXPECT_EQ(wave->remainingSpawns, 1);
    EXPECT_TRUE(GameManager::Statics().playingSpecialEvent);

    ASSERT_TRUE(WaitUntil([&] { return !first; }));
    EXPECT_EQ(wave->remainingSpawns, 1);
    EXPECT_FALSE(GameManager::Statics().playingSpecialEvent);
}

}  // namespace
}  // namespace Tavrisk
