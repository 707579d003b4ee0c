#include "../player/fighter_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/player_gear/controls/cooldown_hud.h"
#include "game/player_gear/mecha/mecha_damage.h"
#include "game/player_gear/mecha/mecha_hud.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/mecha/state_mecha_move.h"
#include "game/player_gear/mecha/state_mecha_shoot.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

class MechaTest : public FighterFixture {
protected:
    void Park(const std::string& kind = "mecha") {
        mecha = Network::Current().Instantiate(TemplateId(kind), {0, 0, 4}, kIdentity)->Get<Mecha_Interactible>();
        Step(3);
        gun = mecha->Get<State_Mecha_Shoot>();
        life = mecha->mechaHealth;
        gun->onShoot.Add(gun.Pointer(), [this] { ++shots; });
    }
    void Board(const std::string& kind = "mecha") {
        Park(kind);
        mecha->OnPlayerEnter(player->Self());
        Wait(0.6f);
    }
    static Vec2 Spot(Vec3 point) { return Vec2(Camera::Main()->WorldToViewport(point)); }

    Ref<Mecha_Interactible> mecha;
    Ref<State_Mecha_Shoot> gun;
    Ref<Health> life;
    int shots = 0;
};

TEST_F(MechaTest, IsBoardedByATapAndLeftByItsButtonInEveryControlMode) {
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Restart();
        OpenYard(mode);
        Park();
        TouchDriver touch(*engine);
        // The second time the fighter already stands against it.
        for (int ride = 0; ride < 2; ++ride) {
            touch.Tap(mecha->Self());
            ASSERT_TRUE(WaitUntil([&] { return bool(mecha->pilot); }, 3));
            EXPECT_EQ(CurrentState(), "State_MC_Pilot");
            EXPECT_EQ(std::pair(life->teamId, player->teamId), std::pair(1, -2));
            Wait(0.6f);
            EXPECT_LT(Distance(mecha->Position(), {0, 0, 4}), 0.2f);

            touch.Tap(*FindObject("ExitMecha"));
            Wait(0.8f);
            EXPECT_EQ(CurrentState(), "State_MC_Idle");
            EXPECT_EQ(std::pair(life->teamId, player->teamId), std::pair(-1, 1));
            EXPECT_NEAR(player->Position().y, 0, 0.1f);
        }
    }
}

TEST_F(MechaTest, TheWalkingDustOfTheMechaAndTheFighterIsKeptAtUnitScale) {
    Define("templates", R"({"mecha_dust": {"scale": 3}, "fighter_dust": {"scale": 3}})");
    OpenYard();
    Park();
    const std::array<Ref<Object>, 2> walkers{player->Self(), mecha->Self()};
    for (const Ref<Object>& walker : walkers) {
        for (const Ref<Object>& child : walker->Children()) {
            if (child->Name().ends_with("_dust")) EXPECT_EQ(child->LocalScale(), kOne) << child->Name();
        }
    }
    EXPECT_TRUE(player->Self().Find("fighter_dust") && mecha->Self().Find("mecha_dust"));
}

TEST_F(MechaTest, SeatsAFighterThatSpawnsOnIt) {
    Define("scenes", R"({"Hangar": {"extends": "drill_yard", "children": {"PlayerStart": {"extends": "mecha"}}}})");
    On(0).EnterOfflineRoom();
    Open("Hangar");
    Wait(0.5f);
    player = GameManager::LocalPlayerHealth();
    EXPECT_EQ(CurrentState(), "State_MC_Pilot");
    TouchDriver(*engine).Stick({1, 0}, 0.6f);
    EXPECT_GT(player->Position().x, 1);
}

TEST_F(MechaTest, TakesOnlyAFighterReleasesOnlyItsPilotAndRefusesWhenDead) {
    OpenYard();
    Park();
    const Ref<Health> post = Post({8, 0, 0});
    mecha->OnPlayerEnter(post->Self());
    EXPECT_FALSE(mecha->pilot);

    mecha->OnPlayerEnter(player->Self());
    mecha->ExitPlayer(post->netId);
    EXPECT_TRUE(mecha->pilot);

    mecha->Exit();
    life->currentHealth = 0;
    mecha->OnboardPlayer(player->netId, {1, 1, 1, 1});
    EXPECT_FALSE(mecha->pilot);
}

TEST_F(MechaTest, WalksToATapAndEndsAScriptedWalkByDistanceWithTheJoystickIdle) {
    OpenYard(2);
    Board();
    TouchDriver(*engine).Tap(Spot({-4, 0, 5}));
    Wait(2.5f);
    EXPECT_LT(Distance(mecha->Position(), {-4, 0, 5}), 0.6f);
    mecha->Get<State_Mecha_Move>()->GoTo(Vec3{2, 0, 0});
    Wait(3);
    EXPECT_LT(Distance(mecha->Position(), {2, 0, 0}), 0.6f);
    EXPECT_TRUE(life->stateMachine->IsIn(MechaStateId::IDLE));

    ControlsManager::SetMode(0);
    mecha->Get<State_Mecha_Move>()->GoTo(Vec3{-4, 0, 0});
    Wait(3);
    EXPECT_LT(Distance(mecha->Position(), {-4, 0, 0}), 0.6f) << "a joystick at rest leaves a scripted walk alone";
    EXPECT_TRUE(life->stateMachine->IsIn(MechaStateId::IDLE));
}

TEST_F(MechaTest, ATargetFromItsPilotStartsTheWalkWhateverStateItIsIn) {
    OpenYard(2);
    Board();
    life->stateMachine->Set("State_Mecha_Blocked");
    mecha->Get<State_Mecha_Move>()->SendToAll<&State_Mecha_Move::SetStateAndTarget>(Vec3{-4, 0, 4});
    EXPECT_TRUE(life->stateMachine->IsIn(MechaStateId::MOVE));
    Wait(2.5f);
    EXPECT_LT(Distance(mecha->Position(), {-4, 0, 4}), 0.6f);
}

TEST_F(MechaTest, HitsWhatIsPressedNearOrFarWithoutHurtingItself) {
    OpenYard();
    Board();
    for (const Vec3& place : {Vec3{7, 0, 6}, Vec3{-1.7f, 0, 4}}) {
        hits.clear();
        const Ref<Health> post = Post(place);
        TouchDriver(*engine).Hold(post->Self(), 1.5f);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().sourceId, player->netId);
    }
    EXPECT_EQ(life->currentHealth, life->startingHealth);
}

TEST_F(MechaTest, FiresNeitherWhileBlockedNorAfterThePilotHasLeft) {
    OpenYard();
    Board();
    gun->rotationSpeed = 2;
    TouchDriver touch(*engine);
    const int finger = touch.Press(Spot({6, 0, 4}));
    ASSERT_TRUE(WaitUntil([&] { return gun->pendingShoot; }, 2));
    ASSERT_EQ(shots, 0);
    life->stateMachine->Set("State_Mecha_Blocked");
    // Aiming by drag asks the state's leave too.
    gun->fireOnRotate = true;
    for (int frame = 0; frame < 20; ++frame) {
        touch.Move(finger, Spot({6.0f - 0.1f * static_cast<float>(frame), 0, 4}));
        Step();
    }
    Wait(2);
    life->ForceDamage(5);
    EXPECT_EQ(life->currentHealth, life->startingHealth);

    mecha->Exit();
    touch.ReleaseAll();
    mecha->OnPlayerEnter(player->Self());
    Wait(2);
    EXPECT_EQ(shots, 0) << "the shot that waited when the pilot left is gone with it";
}

TEST_F(MechaTest, OverheatsAtThirtyLosesOnePointAndHoldsFireUntilCold) {
    OpenYard();
    Board("mecha_sentry");
    TouchDriver touch(*engine);
    touch.Press(Spot({0, 0, 10}));
    ASSERT_TRUE(WaitUntil([&] { return gun->overHeat; }, 15));
    EXPECT_EQ(gun->curFireHeat, 30);
    const int fired = shots;
    Wait(14 * gun->decreaseHeatTimer);
    EXPECT_EQ(shots, fired);
    EXPECT_TRUE(mecha->mechaHUD->cooldown->overHeat);
    EXPECT_EQ(mecha->mechaHUD->curLife, life->startingHealth - 1);
    Wait(1);
    EXPECT_GT(shots, fired);
}

TEST_F(MechaTest, HeatBarFollowsTheHeatEvenBelowZero) {
    OpenYard();
    Board("mecha_sentry");
    // An odd limit, cooled by twos, ends its overheat at -1.
    gun->maxFireBeforeOverHeat = 3;
    const CooldownHUD& bar = *mecha->mechaHUD->cooldown;
    TouchDriver touch(*engine);
    touch.Press(Spot({0, 0, 10}));
    ASSERT_TRUE(WaitUntil([&] { return gun->overHeat; }, 5));
    touch.ReleaseAll();
    ASSERT_TRUE(WaitUntil([&] { return !gun->overHeat; }, 5));
    Step();
    ASSERT_EQ(gun->curFireHeat, -1);
    EXPECT_FLOAT_EQ(bar.lifeRect->LocalScale().x, -1.0f / 3);
    EXPECT_EQ(bar.barImg->color, (Color{-1.0f / 3, 4.0f / 3, 0, 1}));
}

TEST_F(MechaTest, DrawsTheCatsBlowsAndSharesItsPilotsHealing) {
    OpenYard();
    Board();
    const int pilotsLife = player->currentHealth;
    Network::Current().Instantiate(TemplateId("ranger"), {5, 0, 4}, kIdentity);
    ASSERT_TRUE(WaitUntil([&] { return life->currentHealth == life->startingHealth - 2; }));
    EXPECT_EQ(player->currentHealth, pilotsLife);
    player->AddHealthPoints(1);
    EXPECT_EQ(life->currentHealth, life->startingHealth - 1);
}

TEST_F(MechaTest, ExplodesOnceThrowingOutAndHurtingItsPilot) {
    OpenYard();
    Board();
    Post({2.5f, 0, 4});
    Post({-3.5f, 0, 4});
    const int pilotsLife = player->currentHealth;
    Hit pilotsBlow;
    player->Damaged.Add(nullptr, [&](const Hit& hit) { pilotsBlow = hit; });
    life->ForceDamage(100);
    Step(3);
    EXPECT_EQ(player->currentHealth, pilotsLife - 2);
    // The pilot's blow carries no point of its own; the cat's is where it stands.
    EXPECT_EQ(pilotsBlow.type, DamageType::GUN);
    EXPECT_EQ(pilotsBlow.point, kZero);
    Wait(4.2f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().type, DamageType::SUPER);
    EXPECT_NE(hits.front().point, kZero);
    EXPECT_FALSE(mecha);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_FALSE(Mecha_Interactible::Statics().mechaPiloting);
}

TEST_F(MechaTest, SeatsAndUnseatsThePilotOnTheOtherPeerToo) {
    OpenYardForTwo();
    Board();
    const int id = mecha->ViewId();
    const Ref<Mecha_Interactible> copy = CopyOn<Mecha_Interactible>(1, id);
    ASSERT_TRUE(copy->pilot);
    EXPECT_FALSE(copy->mechaHUD);
    On(0);
    mecha->Exit();
    Step(3);
    EXPECT_FALSE(CopyOn<Mecha_Interactible>(1, id)->pilot);
}

TEST_F(MechaTest, APeerCanNeitherBoardLeaveSteerNorFireAnotherPlayersMecha) {
    OpenYardForTwo();
    Park();
    const int id = mecha->ViewId();
    const Vec3 parked = mecha->Position();
    const int pilotsLife = player->currentHealth;
    // Peer 1 speaks for peer 0's fighter, and for the mecha that fighter sits in.
    const auto stranger = [&](const auto& send) {
        On(1);
        send(*CopyOn<Mecha_Interactible>(1, id), *CopyOn<State_Mecha_Move>(1, id), *CopyOn<State_Mecha_Shoot>(1, id),
             *CopyOn<State_Mecha_Explode>(1, id));
        Step(3);
        On(0);
    };
    stranger([&](Mecha_Interactible& seat, auto&, auto&, auto&) {
        seat.SendToAll<&Mecha_Interactible::OnboardPlayer>(player->netId, std::vector<float>{1, 1, 1, 1});
    });
    EXPECT_FALSE(mecha->pilot);
    EXPECT_FALSE(CopyOn<Mecha_Interactible>(1, id)->pilot);

    On(0);
    mecha->OnPlayerEnter(player->Self());
    Wait(0.6f);
    ASSERT_TRUE(mecha->pilot);
    ASSERT_TRUE(CopyOn<Mecha_Interactible>(1, id)->pilot);
    On(0);
    stranger(
        [&](Mecha_Interactible& seat, State_Mecha_Move& walk, State_Mecha_Shoot& turret, State_Mecha_Explode& wreck) {
            walk.SendToAll<&State_Mecha_Move::SetStateAndTarget>(parked + Vec3{5, 0, 0});
            turret.SendToAll<&State_Mecha_Shoot::RpcPlayShootAnim>();
            turret.SendToAll<&State_Mecha_Shoot::RpcMechaFire>(parked, kForward, id, parked, kIdentity,
                                                               std::string("forged"));
            wreck.SendToAll<&State_Mecha_Explode::MakeDamage>(parked);
            seat.SendToAll<&Mecha_Interactible::ExitPlayer>(player->netId);
        });
    Wait(1);
    EXPECT_TRUE(mecha->pilot);
    EXPECT_TRUE(CopyOn<Mecha_Interactible>(1, id)->pilot);
    On(0);
    EXPECT_LT(Distance(mecha->Position(), parked), 0.2f);
    EXPECT_TRUE(gun->gun->canFire);
    EXPECT_EQ(player->currentHealth, pilotsLife);
    EXPECT_EQ(life->currentHealth, life->startingHealth);

    // The pilot's own calls still steer, fire and leave.
    ControlsManager::SetMode(2);
    mecha->Get<State_Mecha_Move>()->SendToAll<&State_Mecha_Move::SetStateAndTarget>(parked + Vec3{3, 0, 0});
    gun->SendToAll<&State_Mecha_Shoot::RpcPlayShootAnim>();
    EXPECT_FALSE(gun->gun->canFire);
    Wait(2);
    EXPECT_GT(mecha->Position().x, parked.x + 1);
    mecha->Exit();
    Step(3);
    EXPECT_FALSE(mecha->pilot);
    EXPECT_FALSE(CopyOn<Mecha_Interactible>(1, id)->pilot);
}

}  // namespace
}  // namespace Tavrisk
