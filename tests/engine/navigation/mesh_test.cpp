/*
 * Checks the navigation mesh built from floors, walls, obstacles and links: which ground it
 * covers, how it follows changes in the scene, and whether agents get through it without sticking.
 * Tests place objects through the fixture and then query Navigation directly or send a character
 * across. Changes are often followed at once by a query, so the mesh has to catch up by itself.
 * The last two tests use large or random levels, turned away from the axes, to reach cases small
 * ones miss.
 */
#include <random>

#include "navigation_fixture.h"

namespace Tavrisk {
namespace {

TEST_F(NavigationTest, FeetFollowARampBetweenTwoHeights) {
    Floor({0, 0, -5}, 6, 10);
    Floor({0, 3, 13}, 6, 10);
    // Spans z from 0 to 8 while rising by 3, so its length is the hypotenuse, about 8.54. The slab
    // turns about the centre of its top, which therefore meets both floors.
    Floor({0, 1.5f, 4}, 3, std::hypot(8.0f, 3.0f))->SetForward({0, 3, 8});
    const auto agent = Character({2, 0, -8});
    agent->SetDestination({-2, 3, 16});
    ASSERT_FALSE(agent->IsPathPartial());
    EXPECT_TRUE(WaitUntil([&] {
        const Vec3 at = agent->Position();
        // Checked at each poll, not just on arrival. The expected height is 0 before the ramp, 3
        // behind it and in proportion on it: z = 4 gives 1.5.
        EXPECT_NEAR(at.y, Clamp01(at.z / 8) * 3, 0.01f) << at.z;
        return agent->RemainingDistance() == 0;
    }));
}

TEST_F(NavigationTest, AnEndlessFloorIsReportedAndTheRestStillWorks) {
    ExpectError("left out of the navigation mesh");
    Floor(kZero, 10, 20);
    // Only this slab may be left out; the path asked for below lies on the first floor.
    Floor({0, 0, 30}, 2e9f, 4);
    EXPECT_TRUE(Navigation::FindPath({3, 0, -5}, {3, 0, 5}).complete);
}

TEST_F(NavigationTest, ADoorwayOpensAndClosesWithWhateverStandsInIt) {
    Floor(kZero, 10, 20);
    Wall({-3, 0, 0}, 4, 1);
    Wall({3, 0, 0}, 4, 1);
    const auto isOpen = [] { return Navigation::FindPath({3, 0, -5}, {3, 0, 5}).complete; };
    // The gap runs from x = -1 to 1. The boxes fill it, while the round obstacle leaves 0.1 on
    // either side, too little to pass.
    for (const char* door : {R"({"NavObstacle": {"size": [2, 2, 0.2]}})", R"({"NavObstacle": {"radius": 0.9}})",
                             R"({"BoxCollider": {"size": [2, 2, 0.2]}})"}) {
        SCOPED_TRACE(door);
        EXPECT_TRUE(isOpen());
        const auto object = Spawn(door, kZero);
        EXPECT_FALSE(isOpen());
        object->SetActive(false);
        EXPECT_TRUE(isOpen());
        object->SetActive(true);
        EXPECT_FALSE(isOpen());
        // Sinking the door clears the way for the next one in the list. Unlike switching it on or
        // off, a move is given up to 0.1 s to show in the mesh.
        object->Move({0, -3, 0});
        EXPECT_TRUE(WaitUntil(isOpen, 0.1f));
    }
}

TEST_F(NavigationTest, AWalkerPlansAgainWhenItsWayIsCutAndIsNotLeftInsideTheCut) {
    Floor(kZero, 20, 20);
    const auto agent = Character({0, 0, -8});
    agent->SetDestination({0, 0, 8});
    Wait(0.5f);
    // Centred 1 ahead and 3 thick, the crate reaches 0.5 behind the agent and so lands on top of
    // it. One step later the agent must be outside.
    const auto crate = Wall(agent->Position() + kForward, 6, 3);
    Step();
    // Tested at a height of 1, as the feet lie on the crate's bottom face.
    EXPECT_FALSE(crate->Get<Collider>()->Contains(agent->Position() + kUp));
    ASSERT_TRUE(Arrives(agent));
    EXPECT_NEAR(agent->Position().z, 8, 0.01f);
}

TEST_F(NavigationTest, ASliverOfFloorAtATilesEdgeLeavesNoUnseenWall) {
    // The waist between the two isles lies just past x = 12.8, where two tiles meet.
    const char* const isle = R"({"layer": "Floor", "CylinderCollider": {"height": 1, "center": [0, -0.5, 0]}})";
    Spawn(isle, {11.4f, 0, 111})->Get<Collider>()->radius = 2.5f;
    Spawn(isle, {14.8f, 0, 112.2f})->Get<Collider>()->radius = 3;
    Wall({15.4f, 0, 113}, 1.4f, 1.4f);
    // Along z = 111 the first isle reaches to x = 13.9 and the second begins near 12.05, so the
    // ground is unbroken and a refusal would come from the mesh alone.
    EXPECT_TRUE(Navigation::IsStraightWalk({11.4f, 0, 111}, {15, 0, 111}));
}

TEST_F(NavigationTest, RolesDecideWhatIsGround) {
    Floor(kZero, 20, 20);
    Wall({5, 0, 5}, 6, 6);
    Wall({-5, 0, 5}, 6, 6)->Get<Collider>()->navigation = NavRole::Ignored;
    Floor({0, 0, -14}, 4, 8)->Get<Collider>()->navigation = NavRole::WalkableOnly;
    Spawn(R"({"NavAgent": {}, "CapsuleCollider": {}})", {0, 0, -5});

    EXPECT_FALSE(Navigation::Sample({5, 0, 5}));
    // The wall's top, at 3, does not count as ground either.
    EXPECT_FALSE(Navigation::Sample({5, 3, 5}));
    EXPECT_TRUE(Navigation::Sample({-5, 0, 5}, 0.01f));
    // Leads through the standing agent at z = -5, which must not cut the mesh, and on to the
    // second floor, which joins the first at z = -10.
    EXPECT_TRUE(Navigation::IsStraightWalk({0, 0, 0}, {0, 0, -16}));
    EXPECT_FALSE(Navigation::IsStraightWalk({5, 0, 0}, {5, 0, 9}));
    // Ground that is only walkable exists for navigation but not for rays.
    EXPECT_FALSE(Physics::CastRay({0, 5, -16}, -kUp));
}

TEST_F(NavigationTest, APathNamesItsLinksAndHonoursOneWayOnes) {
    Floor({0, 4, 0}, 8, 8);
    Floor({0, 0, 16}, 8, 8);
    const auto link = Link({0, 4, 3.9f}, {0, 0, 13.5f});
    link->bothWays = false;
    const NavPath down = Navigation::FindPath({2, 4, 0}, {0, 0, 18});
    ASSERT_TRUE(down.complete);
    // About 4.4 to the link, 10.4 along it and 4.5 from its end to the target.
    EXPECT_NEAR(down.Length(), 19.3f, 0.3f);
    // Corner 0 is the start, so corner 1 is the place where the link is entered.
    EXPECT_EQ(down.corners[1].link, link);
    EXPECT_FALSE(Navigation::FindPath({0, 0, 18}, {2, 4, 0}).complete);
}

TEST_F(NavigationTest, AnAgentWithoutAFloorStaysPutUntilOneAppears) {
    const auto agent = Character({0, 1, 0});
    EXPECT_FALSE(agent->SetDestination(kForward));
    Step(5);
    EXPECT_EQ(agent->Position(), Vec3(0, 1, 0));
    Floor(kZero, 6, 6);
    Step();
    // One step after a floor appears, the agent is set down on it from a height of 1 without being
    // told.
    EXPECT_NEAR(agent->Position().y, 0, 1e-3f);
}

TEST_F(NavigationTest, ALongWindingLevelIsWalkedFromEndToEnd) {
    const auto level = CreateObject("Level");
    for (int room = 0; room < 10; ++room) {
        const float z = static_cast<float>(room) * 25;
        Floor({0, 0, z}, 18, 25)->SetParent(level);
        // The wall leaves a gap of 2.4 at the right side in even rooms and at the left in odd
        // ones, so the path has to zigzag through all ten.
        Wall({room % 2 == 0 ? -1.2f : 1.2f, 0, z + 12}, 15.6f, 1)->SetParent(level);
        for (int post = -1; post <= 1; ++post)
            Wall({post * 5, 0, z + static_cast<float>(post) * 3}, 1, 1)->SetParent(level);
    }
    level->SetRotation(FromEuler({0, 217, 0}));
    const auto agent = Character(level->ToWorld({0, 0, -10}));
    const Vec3 goal = level->ToWorld({0, 0, 233});
    agent->SetDestination(goal);
    ASSERT_FALSE(agent->IsPathPartial());
    // At a speed of 6 this allows about 312 units for a level 243 long from start to goal, enough
    // for the detours but not for getting stuck.
    ASSERT_TRUE(Arrives(agent, 52));
    EXPECT_LT(Distance(agent->Position(), goal), 0.01f);
}

// These layouts lead paths exactly along polygon edges and through tile corners.
TEST_F(NavigationTest, AWalkerNeverCatchesOnTheSeamsOfAClutteredRoom) {
    for (const unsigned seed : {20, 33, 67, 79, 152, 227}) {
        Restart();
        std::mt19937 source(seed);
        const auto any = [&](float low, float high) { return std::uniform_real_distribution(low, high)(source); };
        const auto level = CreateObject("Level");
        Floor(kZero, 30, 30);
        Floor({0, 3, 33}, 20, 20);
        Floor({0, 1.5f, 19}, 4, std::hypot(8.0f, 3.0f))->SetForward({0, 3, 8});
        for (int stair = 0; stair < 8; ++stair) Floor({7, 0.33f * (stair + 1), 15.5f + stair}, 3, 1);
        for (int wall = 0; wall < 14; ++wall) {
            // Draws inside braces are made from left to right; as plain function arguments their
            // order would be open, and a seed would not name one layout.
            const Vec3 foot{any(-11, 11), 0, any(-11, 10)};
            const Vec2 size{any(0.3f, 4), any(0.1f, 2)};
            Wall(foot, size.x, size.y)->SetRotation(FromEuler({0, any(0, 180), 0}));
        }
        // Gathers what has been built so far under the level, so that it turns and shifts as one.
        // The agent is created afterwards and stays outside.
        for (const auto& part : RootObjects())
            if (part != level) part->SetParent(level);
        // Even seeds keep the level along the axes and draw no angle; odd ones turn it.
        level->SetRotation(FromEuler({0, seed % 2 == 1 ? any(0, 360) : 0, 0}));
        level->SetPosition({any(-200, 200), any(-20, 20), any(-200, 200)});

        const auto agent = Character(level->ToWorld({0, 0, -14}));
        for (int trip = 0; trip < 10; ++trip) {
            const bool upstairs = trip % 2 == 1;
            agent->SetDestination(
                level->ToWorld(upstairs ? Vec3{any(-9, 9), 3, any(25, 42)} : Vec3{any(-15, 15), 0, any(-15, 15)}));
            ASSERT_FALSE(agent->IsPathPartial());
            // The time allowed is that of the path at full speed plus 0.3 s, so even a short catch
            // on a seam fails the trip.
            ASSERT_TRUE(Arrives(agent, agent->RemainingDistance() / agent->speed + 0.3f)) << "seed " << seed;
            agent->ResetPath();
            const Vec3 stroll = AroundAxis(kUp, any(0, 360)) * kForward;
            // A hundred moves without a Step push the agent up to 10 units in one direction, so
            // the next trip often starts pressed against a wall or an edge.
            for (int step = 0; step < 100; ++step) agent->Move(stroll * 0.1f);
        }
    }
}

}  // namespace
}  // namespace Tavrisk
