/*
 * Walks agents over small floors and checks where they end up, how long they take and what stops
 * them. The fixture builds the level and the character; a test then gives a destination or writes
 * a position, steps frames and compares places worked out from the layout. Many of the expected
 * numbers contain the capsule's radius of 0.4, since an agent's centre keeps that far from walls
 * and floor edges. Others rest on its speed of 6 units per second, so changing either in the
 * fixture shifts them.
 */
#include "navigation_fixture.h"

namespace Tavrisk {
namespace {

TEST_F(NavigationTest, AnAgentWalksRoundAWallAtItsSpeedAndArrivesExactly) {
    Floor(kZero, 30, 30);
    Wall(kZero, 12, 0.05f);
    const auto agent = Character({1, 0, -5});
    ASSERT_TRUE(agent->SetDestination({1, 0, 5}));
    const float length = agent->RemainingDistance();
    // The wall ends at x = 6 and the agent rounds it at about 6.4, which makes two legs of roughly
    // 7.4 each.
    EXPECT_NEAR(length, 15.2f, 0.7f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(Clock::Time(), length / 6, 0.2f);
    EXPECT_LT(Distance(agent->Position(), {1, 0, 5}), 0.002f);
    // The last leg runs back from x = 6.4 to 1, so the agent must end up facing towards negative
    // x.
    EXPECT_LT(agent->Forward().x, -0.5f);
}

TEST_F(NavigationTest, AnUnreachableTargetGivesAPathToTheNearestEdge) {
    Floor(kZero, 40, 10);
    // This isle starts at z = 9 while the main floor ends at 5, so no path spans the gap.
    Floor({8, 0, 12}, 6, 6);
    const auto agent = Character({-15, 0, 0});
    agent->SetDestination({8, 0, 12});
    EXPECT_TRUE(agent->IsPathPartial());
    ASSERT_TRUE(Arrives(agent));
    // The floor's edge at 5 less the radius of 0.4. Arriving here means reaching the end of the
    // partial path, not the target.
    EXPECT_LT(Distance(agent->Position(), {8, 0, 4.6f}), 0.25f);
}

TEST_F(NavigationTest, StopKeepsThePathWhileDisablingClearsItAndEnablingSnaps) {
    Floor(kZero, 20, 20);
    const auto agent = Character(kZero);
    agent->SetDestination({5, 0, 0});
    agent->Stop();
    Step(10);
    EXPECT_NEAR(agent->RemainingDistance(), 5, 1e-3f);

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    agent->Move(kRight);
    EXPECT_EQ(agent->Position().x, 0);
    // Off the floor in both x and height. A disabled agent leaves the position exactly as written;
    // enabling it pulls it to the nearest walkable point, the edge at 10 less 0.4.
    agent->Self().SetPosition({12, 3, 0});
    Step(10);
    EXPECT_EQ(agent->Position(), Vec3(12, 3, 0));
    agent->SetEnabled(true);
    EXPECT_LT(Distance(agent->Position(), {9.6f, 0, 0}), 0.25f);
    EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavigationTest, NoKindOfMoveCrossesAThinWallOrLeavesTheFloor) {
    Floor(kZero, 12, 12);
    // As wide as the floor, so there is no way round it. A move of one whole unit per frame is
    // twenty times its thickness, and a check of the end point alone would let it through.
    Wall({0, 0, 2}, 12, 0.05f);
    const auto agent = Character(kZero);
    const auto body = agent->Get<Body>();
    const std::function<void(Vec3)> moves[] = {
        [&](Vec3 way) { agent->Move(way * 0.2f); },
        [&](Vec3 way) { agent->Self().Move(way); },
        [&](Vec3 way) { body->velocity = way * 40.0f; },
        [&](Vec3 way) {
            // Has to stay the last move: nothing turns the agent on again, and the others are
            // meant to run with it on.
            agent->SetEnabled(false);
            body->velocity = way * 40.0f;
        },
    };
    for (const auto& move : moves) {
        body->Stop();
        agent->Warp(kZero);
        for (int frame = 0; frame < 60; ++frame) {
            move(Normalized(Vec3(1, 0, 1)));
            Step();
        }
        // Moving diagonally, the agent slides along what it meets into the corner between the
        // floor's edge, 6 - 0.4, and the wall. The pointer difference gives the index of the move
        // that failed.
        EXPECT_LT(Distance(agent->Position(), {5.6f, 0, 1.5f}), 0.35f) << "move " << &move - moves;
    }
}

TEST_F(NavigationTest, AFarWriteIsAJumpAndAManualMoveShowsAtOnce) {
    Floor(kZero, 6, 6);
    Floor({40, 5, 0}, 6, 6);
    const auto agent = Character(kZero);
    Step();
    // Taken as a walk, this write would end at the edge of the first floor. As a jump it moves the
    // agent to the second, where the 0.3 of extra height is gone after the next move.
    agent->Self().SetPosition({40, 5.3f, 0});
    Step();
    agent->Move({0.1f, 0, 0});
    EXPECT_LT(Distance(agent->Position(), {40.1f, 5, 0}), 1e-3f);
    // No Step in between: a manual move has to show in both positions at once.
    EXPECT_EQ(agent->NextPosition(), agent->Position());
}

TEST_F(NavigationTest, AChargeWithTheAgentOffStopsAtAWallAndNeverFalls) {
    Floor(kZero, 20, 20);
    Wall({0, 0, 4}, 10, 1);
    const auto agent = Character(kZero);
    agent->SetEnabled(false);
    // Sixty moves of 0.2 would reach z = 12. The wall's near face is at 3.5, so the centre stops
    // at 3.1.
    for (int frame = 0; frame < 60; ++frame) {
        agent->Self().Move({0, 0, 0.2f});
        Step();
    }
    // Even without its collider the character must keep its height for a second, as the distance
    // below includes y.
    agent->Get<Collider>()->SetEnabled(false);
    Wait(1);
    EXPECT_LT(Distance(agent->Position(), {0, 0, 3.1f}), 0.02f);
}

TEST_F(NavigationTest, ARiderGoesUpWithALiftAndWalksOffAtTheTop) {
    Floor({0, 0, -6}, 8, 8);
    Floor({0, 5, 6}, 8, 8);
    const auto lift = Floor(kZero, 4, 4);
    const auto rider = Character({0, 0, -6});
    rider->SetDestination(kZero);
    ASSERT_TRUE(Arrives(rider));
    rider->Self().SetParent(lift);
    // With the agent on, it would hold its own place on the mesh; switched off, it is carried by
    // its parent. The check in the loop follows the write directly, so the rider may not lag by a
    // frame.
    rider->SetEnabled(false);
    while (lift->Position().y < 5) {
        Step();
        lift->SetPosition(MoveTowards(lift->Position(), {0, 5, 0}, 0.11f));
        ASSERT_LT(Distance(rider->Position(), lift->Position()), 0.002f);
    }
    rider->Self().SetParent({});
    rider->SetEnabled(true);
    EXPECT_NEAR(rider->Position().y, 5, 0.002f);
    // Asked without a Step after the lift has stopped, so the mesh must already join the lift's
    // top to the upper floor.
    rider->SetDestination({0, 5, 8});
    EXPECT_FALSE(rider->IsPathPartial());
}

TEST_F(NavigationTest, ALinkWaitsForItsWalkerWhoMayLeaveTheMeshOnIt) {
    Floor(kZero, 8, 8);
    Floor({0, 2, -11}, 8, 8);
    // The link is laid from the upper floor down, and the agent crosses it the other way. That is
    // why the end it reports below is the link's own start.
    Link({0, 2, -7.5f}, {0, 0, -3.5f});
    const auto agent = Character({2, 0, 2});
    agent->crossesLinks = false;
    agent->SetDestination({0, 2, -12});
    ASSERT_TRUE(WaitUntil([&] { return agent->IsOnLink(); }));
    for (int frame = 0; frame < 20; ++frame) {
        // The target flips between x = -2 and x = 2 every frame, and a new path must not throw the
        // agent off the link. The last frame, 19, leaves it at 2, where the agent arrives in the
        // end.
        agent->SetDestination({frame % 2 * 4 - 2, 2, -12});
        ASSERT_TRUE(agent->IsOnLink());
        Step();
    }
    EXPECT_EQ(agent->CurrentLink().tag, "Jump_block_2");
    EXPECT_LT(Distance(agent->CurrentLink().end, {0, 2, -7.5f}), 0.2f);
    // About 4.5 for the link itself and 4.9 from its far end to the target; without the link's
    // length the sum would stay below 9.
    EXPECT_GT(agent->RemainingDistance(), 9);

    // In the air between the floors. While it is on a link, the agent is not pulled back to the
    // mesh, so a jump can be animated by hand until CompleteLink sets it down at the far end.
    agent->Self().SetPosition({0, 3, -5});
    Step(5);
    EXPECT_EQ(agent->Position(), Vec3(0, 3, -5));
    agent->CompleteLink();
    EXPECT_LT(Distance(agent->Position(), {0, 2, -7.5f}), 0.2f);
    ASSERT_TRUE(Arrives(agent));
    EXPECT_LT(Distance(agent->Position(), {2, 2, -12}), 0.01f);
}

TEST_F(NavigationTest, ALinkSwitchedOffReleasesWhoeverWaitsAtIt) {
    Floor(kZero, 8, 8);
    Floor({0, 0, 11}, 8, 8);
    const auto link = Link({0, 0, 3.5f}, {0, 0, 7.5f});
    const auto agent = Character(kZero);
    agent->crossesLinks = false;
    agent->SetDestination({0, 0, 12});
    ASSERT_TRUE(WaitUntil([&] { return agent->IsOnLink(); }));
    link->SetEnabled(false);
    Step();
    EXPECT_FALSE(agent->IsOnLink());
    EXPECT_TRUE(agent->IsPathPartial());

    // No new destination is given: the agent keeps its goal and plans again once the link is back.
    link->SetEnabled(true);
    agent->crossesLinks = true;
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent->Position().z, 12, 0.01f);
}

TEST_F(NavigationTest, AgentsMeetingHeadOnPassEachOtherButADashGoesStraightThrough) {
    Floor(kZero, 20, 20);
    const auto first = Character({-5, 0, 1});
    const auto second = Character({5, 0, 1});
    first->SetDestination({5, 0, 1});
    second->SetDestination({-5, 0, 1});
    for (int frame = 0; frame < 140; ++frame) {
        Step();
        // Two radii make 0.8, so the agents must pass with some air between them although they
        // start on the same line.
        ASSERT_GT(Distance(first->Position(), second->Position()), 0.95f);
    }
    EXPECT_EQ(first->RemainingDistance() + second->RemainingDistance(), 0);

    // From x = 5, sixty steps of -0.2 lead to -7, right through the other agent at -5, which must
    // not be pushed aside.
    first->Stop();
    for (int frame = 0; frame < 60; ++frame) {
        first->Self().Move({-0.2f, 0, 0});
        Step();
    }
    EXPECT_LT(Distance(first->Position(), {-7, 0, 1}), 0.01f);
    EXPECT_LT(Distance(second->Position(), {-5, 0, 1}), 0.01f);
}

TEST_F(NavigationTest, ACrowdGathersWithoutOverlapOrJitterAndTheSameWayEveryTime) {
    const auto gather = [&] {
        Restart();
        Floor(kZero, 36, 36);
        const auto hero = Character(kZero);
        hero->weight = 4;
        std::vector<Ref<NavAgent>> crowd;
        for (int index = 0; index < 60; ++index) {
            // Integer division puts agents in pairs on the very same spot, the hardest start for
            // keeping them apart: 0 and 1 share an angle of 0 degrees, 2 and 3 one of 37.
            crowd.push_back(Character(AroundAxis(kUp, static_cast<float>(index / 2) * 37) * Vec3(0, 0, 12)));
            crowd.back()->SetDestination(kZero);
        }
        Wait(8);
        std::vector<Vec3> places;
        for (const auto& agent : crowd) {
            EXPECT_LT(Length(agent->Position()), 6);
            EXPECT_LT(Length(agent->Velocity()), 0.6f);
            for (const Vec3& other : places) EXPECT_GT(Distance(agent->Position(), other), 0.9f);
            places.push_back(agent->Position());
        }
        EXPECT_LT(Length(hero->Position()), 0.5f);
        return places;
    };
    // Compares the floats exactly. Restart at the head of each run is what gives both the same
    // start.
    EXPECT_EQ(gather(), gather());
}

}  // namespace
}  // namespace Tavrisk
