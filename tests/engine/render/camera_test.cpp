/*
 * Checks how world points map to the viewport and the screen and back, what counts as visible,
 * which camera is the main one and how the eye moves between physics steps. The fixture's camera
 * stands ten metres before the origin with a field of view of 90 degrees, so at z 0 it sees ten
 * metres up and down. Most expected numbers follow from that.
 */
#include "engine/render/camera.h"

#include "engine/render/model.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// Moves a metre along x in every physics step.
class PhysicsWalker : public Component {
    void OnPhysicsStep() override { Self().Move(kRight); }
};

class CameraTest : public EngineTest {
protected:
    Ref<Camera> camera = Spawn(R"({"position": [0, 0, -10], "Camera": {"fieldOfView": 90}})")->Get<Camera>();
};

TEST_F(CameraTest, ProjectsRightAndUpFromTheBottomLeft) {
    EXPECT_LT(Distance(camera->WorldToViewport(kZero), {0.5, 0.5, 10}), 1e-4);
    // Ten metres fill half of the 720 rows, which makes 36 pixels a metre: 640 + 360 is 1000 and
    // 360 + 360 is 720.
    EXPECT_LT(Distance(camera->WorldToScreen({10, 10, 0}), {1000, 720, 10}), 1e-2);
    EXPECT_TRUE(camera->Sees(Vec3(0, 9.9, 0)));
    EXPECT_FALSE(camera->Sees(Vec3(0, 10.1, 0)));
    EXPECT_FALSE(camera->Sees(Vec3(0, 0, -20)));
}

TEST_F(CameraTest, ARayThroughAPointsPixelMeetsIt) {
    camera->Self().SetRotation(FromEuler({30, 20, 0}));
    const Vec3 point(3, -4, 2);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 pixel = camera->WorldToScreen(point);
        const ViewRay ray = camera->ScreenRay(pixel);
        // Measuring from the ray's own origin suits both projections, as an orthographic ray need
        // not start at the eye.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3);
        EXPECT_LT(Distance(camera->ScreenToWorld(pixel), point), 1e-3);
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheSidesInView) {
    const float wide = camera->WorldToViewport({8, 0, 0}).x;
    engine->device.screenSize = {1024, 768};
    EXPECT_NEAR(camera->WorldToViewport({8, 0, 0}).x, wide, 1e-4);
}

TEST_F(CameraTest, TheTaggedLiveCameraIsTheMainOne) {
    const Ref<Object> tagged = Spawn(R"({"tag": "MainCamera", "Camera": {}})");
    EXPECT_EQ(Camera::Main(), tagged->Get<Camera>());
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, ARendererIsVisibleWhileAnyOfItShows) {
    // The wall reaches from y 9 to 19 and the view ends near 10, so just its foot shows. At y 17
    // it begins at 12, out of view.
    const Ref<Model> wall =
        Spawn(R"({"Model": {"shapes": [{"shape": "box", "size": [1, 10, 1]}]}})", {0, 14, 0})->Get<Model>();
    EXPECT_TRUE(wall->IsVisible());
    wall->SetEnabled(false);
    EXPECT_FALSE(wall->IsVisible());
    wall->SetEnabled(true);
    wall->Self().SetPosition({0, 17, 0});
    EXPECT_FALSE(wall->IsVisible());
}

TEST_F(CameraTest, MovingAtThePhysicsRateLooksEvenInEveryFrame) {
    camera->Self().Add<PhysicsWalker>();
    Step(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = camera->Eye().x;
        Step();
        // Some frames run no physics step, so the eye has to move by the frame's share of a step
        // instead of jumping a whole metre.
        EXPECT_NEAR(camera->Eye().x - before, Engine::kFrameTime / Clock::PhysicsStep(), 1e-3);
    }
}

}  // namespace
}  // namespace Tavrisk
