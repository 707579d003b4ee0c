/*
 * Works the mechanisms that open or carry a way through a room: switches with their gates,
 * breakable doors, bridges, links and elevators. A test enters a room, triggers the mechanism by a
 * hit, a tap or a direct call, then asks the navigation whether the exit can be reached or looks
 * where the rider ended up. The battle flag is shared static state that blocks switches and links,
 * so tests set and clear it themselves. Waits are placed just before and just after the moment at
 * which something should change.
 */
#include "game/levels/battles/battle_manager.h"
#include "game/levels/mechanisms/bridge.h"
#include "game/levels/mechanisms/door.h"
#include "game/levels/mechanisms/elevator.h"
#include "game/mechanisms/mechanism_fixture.h"

namespace Tavrisk {
namespace {

class SwitchTest : public MechanismFixture {
protected:
    // A switch judges a hit by its source, so the hit has to carry the player's network id.
    Hit PlayersHit() const { return {.amount = 1, .sourceId = player->netId}; }
};

TEST_F(SwitchTest, OnlyAPlayersHitOutsideABattleOpensTheGate) {
    Enter("switch_gate");
    const Ref<Switch> post = room->GetBelow<Switch>();
    const Ref<Health> health = post->Get<Health>();
    // Neither number is the id of a player, so these hits must not count even though no battle is
    // on.
    for (const int stranger : {-1, 4242}) health->TakeDamage({.amount = 1, .sourceId = stranger});
    BattleManager::Statics().battleInProgress = true;
    health->TakeDamage(PlayersHit());
    EXPECT_FALSE(post->activated);
    EXPECT_FALSE(WayIsOpen());

    BattleManager::Statics().battleInProgress = false;
    health->TakeDamage(PlayersHit());
    // The gate follows the hit after a pause: it still rests at 0.45 seconds and moves at 0.55.
    Wait(0.45f);
    EXPECT_FALSE(room->GetBelow<Door>()->IsMoving());
    Wait(0.1f);
    EXPECT_TRUE(room->GetBelow<Door>()->IsMoving());
    EXPECT_TRUE(WaitUntil([&] { return WayIsOpen(); }, 2));
    EXPECT_FALSE(post->OnClicked());
}

TEST_F(SwitchTest, AMissedTimedGateCanBeOpenedAgainByTouch) {
    Enter("timed_gate", R"({"seconds": 3})", /*controlMode=*/2);
    const Ref<Switch> post = room->GetBelow<Switch>();
    // The second round shows that the post is ready for use again once its time has run out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapFrom(post->Position() + Vec3(-3, 0, -1), post->Self());
        ASSERT_TRUE(WaitUntil([&] { return post->activated; }, 3));
        Wait(2);
        EXPECT_TRUE(WayIsOpen());
        // This hit falls about 2 seconds into the 3. The check comes at about 3.1, when the first
        // timer has ended but one restarted by the hit would have run on to 5.
        post->Get<Health>()->TakeDamage(PlayersHit());
        Wait(1.1f);
        EXPECT_FALSE(post->activated) << "a second hit must not restart the timer";
        EXPECT_FALSE(post->Get<Health>()->isDead);
        EXPECT_FALSE(WayIsOpen());
    }
}

TEST_F(SwitchTest, OfTwoSwitchesWithOnePathTheFirstStays) {
    OpenYard();
    // The error has to be announced before the second switch is spawned. Both get the path
    // "/switch", and the map keeps the entry that is already there.
    ExpectError("already exists");
    const Ref<Object> first = Spawn("switch", Vec3(4, 0, 0));
    Spawn("switch", Vec3(8, 0, 0));
    Step();
    EXPECT_EQ(GameManager::Statics().switches.at("/switch"), first->Get<Switch>());
}

TEST_F(SwitchTest, OnlyTheForemostBashDoorIsHarmed) {
    Enter("bash_doors", R"({"doors": ["bash_door_down", "bash_door_down"]})");
    // The list is copied, so an index means the same door whatever the repeater does with its own
    // list later.
    const std::vector<Ref<Object>> doors = room->GetBelow<BashDoorRepeater>()->doorInstances;
    // Deals far more damage than a door needs and tells whether it died, so false means that the
    // door was shielded and not that it was merely tough.
    const auto breaks = [&](int index) {
        doors[index]->Get<Health>()->TakeDamage({.amount = 99, .type = DamageType::SWORD, .info = "Vertical"});
        Step(5);
        return !doors[index]->Get<Health>()->IsAlive();
    };
    EXPECT_FALSE(breaks(1));
    EXPECT_TRUE(breaks(0));
    EXPECT_FALSE(WayIsOpen());
    EXPECT_TRUE(breaks(1));
    EXPECT_TRUE(WayIsOpen());
}

TEST_F(SwitchTest, ABridgeCarriesOnlyFromItsLastStoneUntilItFalls) {
    Enter("bridge");
    const Ref<Bridge> bridge = room->GetBelow<Bridge>();
    bridge->Spawn();
    // Stones rise one per delay. Stopping at half a delay keeps clear of the borders: at 10.5
    // stone 10 is rising and stone 11 is not, and at 11.5 the way is open.
    Wait(bridge->delay * 10.5f);
    EXPECT_TRUE(bridge->blocks[10]->IsIn("Rise"));
    EXPECT_FALSE(bridge->blocks[11]->IsIn("Rise"));
    EXPECT_FALSE(WayIsOpen());
    Wait(bridge->delay);
    EXPECT_TRUE(WayIsOpen());

    // The bridge is gone by the end, so its last stone has to be fetched while the bridge can
    // still be asked.
    const Ref<Animator> lastStone = bridge->blocks.back();
    bridge->Unspawn();
    Step(2);
    EXPECT_FALSE(WayIsOpen());
    // A Ref turns false once its object is destroyed, so this waits for the bridge itself to go.
    EXPECT_TRUE(WaitUntil([&] { return !bridge; }, 3.1f));
    EXPECT_TRUE(lastStone->IsIn("Fall"));
}

using LinkTest = MechanismFixture;

TEST_F(LinkTest, AFighterFacingABeamIsWalkedOverItOnceTheBattleIsOver) {
    OpenYard();
    BattleManager::Statics().battleInProgress = true;
    const Ref<Object> beam = Spawn("link_walk", Vec3(0, 0, 0.5f));
    Wait(0.5f);
    EXPECT_FALSE(beam->Get<NavLink>()->IsEnabled());
    EXPECT_NEAR(player->Position().z, 0, 0.1f);

    BattleManager::Statics().battleInProgress = false;
    // No input is given: facing the beam is enough for the fighter to set off once the battle no
    // longer disables the link.
    Wait(3);
    EXPECT_NEAR(player->Position().z, beam->Get<NavLink>()->EndPoint().z, 0.3f);
}

TEST_F(LinkTest, OnTheJoystickEveryCrossingTakesAFighterWhoFacesOverItNearEitherEnd) {
    OpenYard();
    // Places the fighter relative to a fresh link and tells whether he came within 0.5 of its far
    // end. The end is read before the link is destroyed, and the fighter is sent back to the
    // origin so that each case starts alike.
    const auto crosses = [&](const char* kind, Vec3 from, Vec3 facing) {
        const Ref<Object> link = Spawn(kind, Vec3(0, 0, 0.5f));
        The<NavAgent>().Warp(link->Position() + from);
        player->Self().SetForward(facing);
        Wait(2.5f);
        const Vec3 end = link->Get<NavLink>()->EndPoint();
        const bool over = glm::distance(Flat(player->Position()), Flat(end)) < 0.5f;
        link->Destroy();
        The<NavAgent>().Warp(kZero);
        Step(2);
        return over;
    };
    for (const char* kind : {"link_walk", "link_gap", "link_leap"}) {
        EXPECT_TRUE(crosses(kind, Vec3(0.5f, 0, -0.3f), kForward)) << kind;
        EXPECT_FALSE(crosses(kind, Vec3(0.5f, 0, -0.3f), -kForward)) << kind << " seen from behind";
        EXPECT_FALSE(crosses(kind, Vec3(1.5f, 0, 0), kForward)) << kind << " a step to the side";
    }
}

class ElevatorTest : public MechanismFixture {
protected:
    void EnterShaft() {
        Enter("elevator");
        lift = room->GetBelow<Elevator>();
    }
    // The start is awaited first because the fighter may still be walking to the switch; a
    // platform at rest would otherwise pass for a finished ride.
    [[nodiscard]] bool RideEnds() {
        return WaitUntil([&] { return lift->isOn; }, 3) && WaitUntil([&] { return !lift->isOn; }, 3);
    }

    Ref<Elevator> lift;
};

TEST_F(ElevatorTest, APlatformThatLeftEmptyIsCalledBackAndRidden) {
    EnterShaft();
    lift->TurnOn();
    EXPECT_TRUE(lift->blockerBottom->IsActive() && lift->blockerTop->IsActive());
    ASSERT_TRUE(RideEnds());

    // The platform is up and empty, so the first tap only brings it down and the fighter stays on
    // the ground. The second tap finds it below and takes him up to 4.
    TapFrom({0, 0, 6}, lift->switchBottom->Self());
    ASSERT_TRUE(RideEnds());
    EXPECT_FALSE(lift->onTop);
    EXPECT_NEAR(player->Position().y, 0, 0.1f);

    TapFrom({1, 0, 6}, lift->switchBottom->Self());
    ASSERT_TRUE(RideEnds());
    Step(2);
    EXPECT_NEAR(player->Position().y, 4, 0.1f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_TRUE(WayIsOpen());
}

TEST_F(ElevatorTest, AFallenRiderStaysDown) {
    EnterShaft();
    The<NavAgent>().Warp(lift->Position());
    Step(3);
    player->ForceDamage(99);
    ASSERT_TRUE(WaitUntil([&] { return CurrentState() == "State_MC_Death"; }, 1));
    // A living rider is put into State_MC_Blocked when a ride starts. A dead one must keep his
    // state.
    lift->TurnOn();
    Step(2);
    EXPECT_EQ(CurrentState(), "State_MC_Death");
}

TEST_F(ElevatorTest, AnEnemySteppingOffLeavesTheRiderOnThePlatform) {
    EnterShaft();
    const Ref<Health> enemy = Post(lift->Position() + kForward);
    Step(3);
    The<NavAgent>().Warp(lift->Position() - kForward * 0.5f);
    Step(3);
    // The enemy entered first and leaves after the fighter has stepped on. If any exit cleared the
    // rider, the fighter would be left behind by the ride.
    enemy->Get<NavAgent>()->Warp(kZero);
    Step(3);
    EXPECT_EQ(lift->player, Ref<Object>(player->Self()));
    lift->TurnOn();
    Wait(0.5f);
    EXPECT_EQ(CurrentState(), "State_MC_Blocked");
    ASSERT_TRUE(RideEnds());
    EXPECT_NEAR(player->Position().y, 4, 0.1f);
}

TEST_F(ElevatorTest, ATaggedRiderWithoutAnAgentIsCarriedToo) {
    EnterShaft();
    const Ref<Object> crate = Spawn("crate", lift->Position() + Vec3(0, 0.2f, 0));
    Step(3);
    ASSERT_EQ(lift->player, crate);
    lift->TurnOn();
    Wait(0.5f);
    // With no agent to move, the crate is made a child of the platform for the ride. It starts 0.2
    // above a floor that rises by 4, hence 4.2, and is let go at the top.
    EXPECT_EQ(crate->Parent(), Ref<Object>(lift->Self()));
    ASSERT_TRUE(RideEnds());
    EXPECT_NEAR(crate->Position().y, 4.2f, 0.1f);
    EXPECT_FALSE(crate->Parent());
}

// A mend: a second call during the ride would take the platform for the rider's parent and keep it there.
TEST_F(ElevatorTest, ASecondCallDuringARideLeavesTheRiderItsParent) {
    EnterShaft();
    The<NavAgent>().Warp(lift->Position());
    Step(3);
    lift->TurnOn();
    Wait(0.5f);
    EXPECT_EQ(CurrentState(), "State_MC_Blocked");
    lift->TurnOn();
    ASSERT_TRUE(RideEnds());
    EXPECT_NEAR(player->Position().y, 4, 0.1f);
    EXPECT_FALSE(player->Self().Parent());
}

}  // namespace
}  // namespace Tavrisk
