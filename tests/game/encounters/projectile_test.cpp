/*
 * Fires projectiles at targets, props and the player, and checks where each shot ends, whom it
 * hurts and whom it credits. Most shots go through one helper that names the player's view as
 * owner, which later shows up as the source id of the hits. Flags such as goThrough are set on the
 * returned projectile before the next step moves it. The final test fires by a remote call in a
 * room of two, to see which peer deals the damage.
 */
#include "engine/physics/body.h"
#include "game/encounters/encounter_fixture.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/levels/level_manager.h"

namespace Tavrisk {
namespace {

class ProjectileTest : public EncounterTest {
protected:
    // The seeker inherits the pellet's body, trigger and damage of 7. The battery's long interval
    // keeps it from firing by itself during a test, so that the remote call makes the only shot.
    ProjectileTest() {
        Define("templates", R"({
            "pellet": {"Body": {"useGravity": false}, "SphereCollider": {"isTrigger": true, "radius": 0.1},
                       "E_Projectile": {"speed": 1000, "damage": 7}},
            "seeker": {"extends": "pellet", "Health": {"unvulnerabilityDuration": 0},
                       "E_Projectile": {"humming": true, "explodes": true, "speed": 6, "hummingRotationSpeed": 3, "lifeTime": 4}},
            "battery": {"NetView": {}, "children": {"Muzzle": {}},
                        "Trap_Canon": {"projectileTemplate": "pellet", "spawnPosition": "Muzzle", "projectileSpeed": 0, "fireRate": 100}}})");
    }

    Ref<E_Projectile> Fire(const char* kind, Vec3 position) {
        return Shooter::Fire(kind, {.position = position, .id = "shot", .ownerView = player->View()});
    }
};

TEST_F(ProjectileTest, APiercingShotLeavesItsShooterAndStopsOnlyAtArmourOrAShield) {
    struct Case {
        const char* name;
        bool pierces;
        void (*prepare)(Health&);
        int firstLeft;
        int secondLeft;
    };
    // A pellet takes 7 of 100, so 93 means hit and 100 means not reached. Armour and shield stop a
    // piercing shot but the first target still loses its 7, as the fixture's handler takes from
    // health regardless. A corpse lets the shot pass unspent; a target that does not allow hits is
    // hurt, yet the shot flies on to the second.
    const Case cases[] = {
        {"plain", false, [](Health&) {}, 93, 100},
        {"piercing", true, [](Health&) {}, 93, 93},
        {"armour", true, [](Health& first) { first.hasArmor = true; }, 93, 100},
        {"shield", true, [](Health& first) { first.hasShield = true; }, 93, 100},
        {"corpse", false, [](Health& first) { first.Kill(); }, 0, 93},
        {"elusive", false, [](Health& first) { first.allowsHit = false; }, 93, 93},
    };
    OpenField();
    for (const Case& c : cases) {
        const Ref<Health> first = Target({0, 0, 3});
        const Ref<Health> second = Target({0, 0, 6});
        c.prepare(*first);
        Fire("pellet", kZero)->goThrough = c.pierces;
        Wait(0.6f);
        EXPECT_EQ(first->currentHealth, c.firstLeft) << c.name;
        EXPECT_EQ(second->currentHealth, c.secondLeft) << c.name;
        EXPECT_EQ(hits.back().sourceId, player->ViewId());
        RemoveFoes();
    }
    // All six shots started inside the player, who must have lost nothing.
    EXPECT_EQ(player->currentHealth, 100);
}

TEST_F(ProjectileTest, APiercingShotStopsAtAPropThatRefusesShots) {
    OpenField();
    Spawn(R"({"extends": "crate", "State_ED_Hit": {"allowGun": false}})", {0, 0, 3});
    const Ref<Health> behind = Target({0, 0, 6});
    // The crate ends the shot even though it pierces, so neither the projectile nor damage behind
    // the crate may remain.
    Fire("pellet", {0, 0.5f, 0})->goThrough = true;
    Wait(0.6f);
    EXPECT_FALSE(FindFirst<E_Projectile>());
    EXPECT_EQ(behind->currentHealth, 100);
}

TEST_F(ProjectileTest, ARocketShotTwiceInAFrameExplodesAndCountsOnce) {
    OpenField();
    // The two distances bracket the blast: a target 1.5 away is caught, one 2.2 away is not.
    const Ref<Health> near = Target({1.5f, 0, 20});
    const Ref<Health> far = Target({-2.2f, 0, 20});
    const Ref<Health> rocket = Fire("seeker", {0, 0, 20})->Get<Health>();
    Step();
    // Both blows land before the next step, while the rocket still exists, so the second one could
    // trigger another explosion or another count.
    rocket->ForceDamage(1);
    rocket->ForceDamage(1);
    Step();
    EXPECT_FALSE(rocket);
    EXPECT_EQ(LevelManager::Statics().destroyedBombs, 1);
    EXPECT_EQ(near->currentHealth, 93);
    EXPECT_EQ(far->currentHealth, 100);
    EXPECT_EQ(hits.back().type, DamageType::EXPLOSION);
}

TEST_F(ProjectileTest, ARocketTurnsRoundToThePlayerAndOutlivesItsShooter) {
    OpenField();
    const Ref<Object> shooter = Spawn("target", {9, 0, 0});
    Shooter::Fire("seeker", {.position = {1, 0, 8}, .id = "shot", .ownerView = shooter->Get<NetView>()});
    Step();
    shooter->Destroy();
    // The limit lies below the rocket's lifetime of 4 seconds, so the damage has to come from
    // reaching the player and not from running out. With its shooter gone the hit carries -1 as
    // its source.
    ASSERT_TRUE(WaitUntil([&] { return player->currentHealth == 93; }, 3.9f));
    EXPECT_EQ(hits.back().sourceId, -1);
}

TEST_F(ProjectileTest, ARocketSentAtNoPlayerKeepsTheCourseItWasGiven) {
    OpenField();
    const Ref<E_Projectile> rocket = Fire("seeker", {0, 3, 0});
    rocket->targetPlayer = false;
    rocket->Get<Body>()->useGravity = false;
    rocket->Get<Body>()->velocity = {2, 0, 0};
    // At 2 units a second the rocket covers about 1 in this time; the bound of 0.8 leaves room for
    // the first steps.
    Wait(0.5f);
    EXPECT_TRUE(Near(rocket->Get<Body>()->velocity, {2, 0, 0}));
    EXPECT_GT(rocket->Position().x, 0.8f);
}

TEST_F(ProjectileTest, AGrenadeExplodesTwoSecondsAfterItLands) {
    OpenField();
    Spawn(R"({"layer": "Floor", "BoxCollider": {"size": [20, 1, 20], "center": [0, -0.5, 0]}})");
    // The capsule is solid and lets the grenade rest on the floor, which the trigger sphere alone
    // would not do. The lifetime of 9 keeps an expiry from being taken for the delayed explosion.
    const Ref<Object> thrown = Spawn(R"({"Body": {}, "Health": {}, "CapsuleCollider": {"radius": 0.1, "height": 0.2},
        "SphereCollider": {"isTrigger": true, "radius": 0.2},
        "E_Projectile": {"explodes": true, "delayedExplosionOnGround": true, "lifeTime": 9}})",
                                     {1.2f, 1, 0});
    ASSERT_TRUE(WaitUntil([&] { return thrown->Get<E_Projectile>()->willExplode; }));
    Wait(1.9f);
    EXPECT_TRUE(hits.empty());
    Wait(0.2f);
    EXPECT_FALSE(thrown);
    EXPECT_EQ(player->currentHealth, 95);
}

TEST_F(ProjectileTest, OnlyTheTargetsOwnerDealsTheDamageAndItEndsTheOtherCopy) {
    OpenRoom(2);
    const int cannon = On(0).Instantiate("battery", kZero)->Get<NetView>()->Id();
    const int victim = On(1).Instantiate("target", {0, 0, 3})->Get<NetView>()->Id();
    Step(3);
    Hurtable(CopyOn<Health>(1, victim)->Self());
    // The master's copy stands aside, so that only the owner's word can end the master's shot.
    Hurtable(CopyOn<Health>(0, victim)->Self())->Self().SetPosition({5, 0, 0});
    On(0).FindView(cannon)->SendToAll("RpcPlayShootCanon", kZero, kIdentity, std::string("shot"));
    Wait(0.6f);
    // Both copies of the victim write to the same list, so one entry means one peer dealt the
    // damage. The master's copy was not hit and can only have reached 95 through the network.
    EXPECT_EQ(hits.size(), 1U);
    for (const int peer : {0, 1}) {
        EXPECT_EQ(CopyOn<Health>(peer, victim)->currentHealth, 95);
        EXPECT_FALSE(FindFirst<E_Projectile>()) << peer;
    }
}

}  // namespace
}  // namespace Tavrisk
