#include "game/player_gear/camera/camera_path.h"

#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// Waypoints 10 m apart along x, whose legs bulge upwards.
class CameraPathTest : public EngineTest {
protected:
    CameraPathTest() {
        camera = Spawn(R"({"Camera": {}, "Zorp_CameraPath": {}})");
        path = camera->Get<Zorp_CameraPath>();
        for (const float x : {0.0f, 10.0f, 20.0f, 30.0f, 40.0f}) {
            path->points.push_back({.position = {x, 0, 0}, .handleprev = {0, 4, 0}, .handlenext = {0, 4, 0}});
        }
        Step();
    }
    bool IsNear(Vec3 point, float tolerance = 0.5f) const { return Distance(camera->Position(), point) < tolerance; }

    Ref<Object> camera;
    Ref<Zorp_CameraPath> path;
};

TEST_F(CameraPathTest, ANeighbourIsReachedAlongItsLegAndAFartherWaypointInAStraightLine) {
    path->PlayGoTo(1);
    Wait(0.5f);
    EXPECT_TRUE(IsNear({5, 3, 0}));
    Wait(0.6f);
    EXPECT_TRUE(IsNear({10, 0, 0}, 0.001f));

    path->PlayGoTo(4);
    Wait(0.75f);
    EXPECT_TRUE(IsNear({25, 0, 0}));
    Wait(0.85f);
    path->PlayGoTo(3);
    Wait(0.75f);
    EXPECT_TRUE(IsNear({35, 3, 0}));
    Wait(0.85f);
    EXPECT_EQ(path->GetCurrentWayPoint(), 3);
    EXPECT_FALSE(path->IsPlaying());
}

TEST_F(CameraPathTest, AnOvershootingEasingHoldsThePositionAtTheLegsEnd) {
    path->points[0].curveTypePosition = Zorp_ECurveType::Custom;
    path->points[0].positionCurve = Curve::Linear(0, 0, 1, 2);
    path->PlayGoTo(1);
    Wait(0.75f);
    EXPECT_TRUE(IsNear({10, 0, 0}, 0.001f));
}

TEST_F(CameraPathTest, AMoveIsRedirectedWithoutAJumpAndRepeatedOrUnknownTargetsAreIgnored) {
    path->PlayGoTo(1);
    Wait(0.5f);
    const Vec3 before = camera->Position();
    path->PlayGoTo(2);
    EXPECT_TRUE(IsNear(before));
    Wait(1.1f);
    EXPECT_TRUE(IsNear({20, 0, 0}, 0.001f));
    for (const int waypoint : {2, 9, -4}) {
        path->PlayGoTo(waypoint);
        EXPECT_FALSE(path->IsPlaying());
    }
}

TEST_F(CameraPathTest, TheWholePathPausesAndEndsAsItsLoopSays) {
    path->PlayPath(1);
    Wait(0.4f);
    path->PausePath();
    const Vec3 held = camera->Position();
    Wait(1);
    EXPECT_TRUE(IsNear(held, 0.001f));
    path->ResumePath();
    Wait(0.8f);
    EXPECT_TRUE(IsNear({40, 0, 0}, 0.001f));

    path->looped = true;
    path->PlayPath(0);
    Step(20);
    EXPECT_TRUE(path->IsPlaying());
    path->afterLoop = Zorp_EAfterLoop::Stop;
    Step(6);
    EXPECT_FALSE(path->IsPlaying());
    EXPECT_TRUE(IsNear(kZero, 0.001f));
    // The loop stops one past its last waypoint, so a go-to to the last one runs the closing leg backwards.
    EXPECT_EQ(path->GetCurrentWayPoint(), 5);
    path->PlayGoTo(4);
    Wait(0.375f);
    EXPECT_GT(camera->Position().y, 2.5f);
    Wait(0.5f);
    EXPECT_TRUE(IsNear({40, 0, 0}, 0.001f));
    EXPECT_EQ(path->GetCurrentWayPoint(), 4);
}

}  // namespace
}  // namespace Tavrisk
