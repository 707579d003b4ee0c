/*
 * Lets the level camera follow a bare player at the origin and checks what it frames and how it
 * zooms, shakes, leaves for cinematics and sees through things. The fixture steps once so that the
 * camera has started before a test uses it. Most tests then change one thing, wait until the
 * movement is over and compare the pose with the framed point plus the camera's offset. The
 * player's state machine only records which state the camera asks for.
 */
#include "engine/render/camera.h"
#include "game/core/behaviours/scenery.h"
#include "game/core/health.h"
#include "game/core/state.h"
#include "game/player_gear/camera/camera_follow.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        player = Spawn(R"({"tag": "Player", "StateMachine": {}})");
        camera =
            Spawn(R"({"extends": "level_camera", "CameraFollow": {"enabled": true}, "ClearSight": {"enabled": true}})")
                ->Get<CameraFollow>();
        Step();
    }

    // The camera frames a point by standing at that point plus its offset, so zero means that the
    // point is framed exactly.
    float DistanceFromFraming(Vec3 point) const { return Distance(camera->Position(), point + camera->offset); }
    float FieldOfView() const { return Camera::Main()->fieldOfView; }
    /// The machine has no states, so it keeps what it was last asked for.
    std::string& AskedState() const { return player->Get<StateMachine>()->pendingStateId; }
    Ref<Object> Place(Vec3 position) { return Spawn("{}", position); }

    Ref<Object> player;
    Ref<CameraFollow> camera;
};

TEST_F(CameraTest, FramesThePlayerWithTheLivingTargetsNearby) {
    const Ref<Object> foe = Spawn(R"({"Health": {"isDestructible": true}})", {8, 0, 0});
    // At 14 this target is too far off to count, so the centre lies between the player at 0 and
    // the foe at 8, which is 4. Moved to 12 further down, it does count.
    const Ref<Object> far = Place({0, 0, 14});
    camera->AddTarget(foe);
    camera->AddTarget(far);
    Wait(2);
    EXPECT_LT(DistanceFromFraming({4, 0, 0}), 0.01f);

    // A foe without health drops out, which leaves the player at 0 and the other target at 12,
    // hence a centre at 6.
    foe->Get<Health>()->currentHealth = 0;
    far->SetPosition({0, 0, 12});
    EXPECT_TRUE(Near(camera->GetCenterPoint(), {0, 0, 6}));
    // With this starting health the foe counts again although its current health is still 0, and
    // the centre goes back to 4.
    foe->Get<Health>()->startingHealth = -1;
    far->Destroy();
    Step();
    EXPECT_TRUE(Near(camera->GetCenterPoint(), {4, 0, 0}));
    // Zooming in with true narrows the framing to the player alone, while the foe stays in the
    // list.
    camera->ZoomIn(true);
    EXPECT_TRUE(Near(camera->GetCenterPoint(), kZero));
}

TEST_F(CameraTest, StartUpAppendsThePlayerToTheTargetsItWasGiven) {
    const Ref<CameraFollow> late = Spawn(R"({"extends": "level_camera"})")->Get<CameraFollow>();
    const Ref<Object> given = Place({3, 0, 0});
    late->AddTarget(given);
    // Enabled only after a target was added, so start-up meets a list that is not empty. It must
    // keep that entry and put the player behind it.
    late->SetEnabled(true);
    Step();
    EXPECT_EQ(late->targets, (std::vector<Ref<Object>>{given, player}));
}

TEST_F(CameraTest, ZoomsBackToWhereItWas) {
    camera->ZoomIn(false);
    Wait(2);
    EXPECT_NEAR(FieldOfView(), camera->targetZoomInSize, 0.01f);
    camera->ZoomOut();
    Wait(2);
    EXPECT_NEAR(FieldOfView(), 30, 0.01f);

    // A zoom in that catches a zoom out half way returns to where that one had got.
    camera->ZoomIn(false);
    Wait(2);
    camera->ZoomOut();
    Wait(0.1f);
    const float halfWay = FieldOfView();
    // If the zoom were already back near 30, the last check could not tell the half-way value from
    // the usual one.
    ASSERT_LT(halfWay, 29);
    camera->ZoomIn(false);
    camera->ZoomOut();
    Wait(2);
    EXPECT_NEAR(FieldOfView(), halfWay, 0.01f);

    camera->allowZoom = false;
    camera->SetOrthoSize(40);
    Wait(0.2f);
    EXPECT_NEAR(FieldOfView(), halfWay, 0.01f);
}

TEST_F(CameraTest, AShakeIgnoresOthersAndLeavesTheAngleAsItWas) {
    const Quat steady = camera->Rotation();
    camera->Shake(0);
    // Comes while the first shake is still running, so it must not change the intensity.
    camera->Shake(0.5f);
    EXPECT_FLOAT_EQ(camera->shake_intensity, 0.008f);
    Step(2);
    EXPECT_NE(camera->Rotation(), steady);
    Step(3);
    EXPECT_EQ(camera->shake_intensity, 0);
    // Compared exactly: the angle is put back, not merely brought close.
    EXPECT_EQ(camera->Rotation(), steady);
}

TEST_F(CameraTest, EachCinematicBlocksAndReleasesThePlayerInItsOwnWay) {
    // The four ways of leaving share a signature, so a member pointer can pick one per row. The
    // row that does not return stays last, because it leaves playingCinematic set for whatever
    // follows.
    const struct {
        void (CameraFollow::*leave)(Ref<Object>);
        const char* during;
        const char* after;
        bool returns;
    } cases[] = {{&CameraFollow::GoTo, "State_MC_Blocked", "State_MC_Idle", true},
                 {&CameraFollow::GoToLock, "State_MC_Blocked", "State_MC_Blocked", true},
                 {&CameraFollow::GoToNoLock, "", "", true},
                 {&CameraFollow::GoToLockCam, "State_MC_Blocked", "State_MC_Blocked", false}};
    const Ref<Object> place = Place({20, 0, 0});
    for (const auto& [leave, during, after, returns] : cases) {
        // The machine keeps its last request, which would otherwise pass from one case to the
        // next.
        AskedState().clear();
        (*camera.*leave)(place);
        Wait(2);
        EXPECT_LT(DistanceFromFraming(place->Position()), 0.1f);
        EXPECT_EQ(AskedState(), during);
        Wait(3);
        EXPECT_EQ(AskedState(), after);
        EXPECT_EQ(CameraFollow::Statics().playingCinematic, !returns);
        EXPECT_EQ(DistanceFromFraming(kZero) < 0.1f, returns);
    }
}

TEST_F(CameraTest, PinningAndSwingingEndInTheFollowingPose) {
    const Quat steady = camera->Rotation();
    camera->ForceTransform(Place({10, 2, 0}));
    Wait(0.2f);
    // From (10, 2, 0) this direction points at the origin, where the player stands.
    EXPECT_LT(Angle(camera->Forward(), Vec3(-10, -2, 0)), 0.1f);
    // Following never turns the camera: it keeps the pinned angle until something swings it back.
    camera->ResetTransform();
    Wait(0.2f);
    EXPECT_LT(Angle(camera->Forward(), Vec3(-10, -2, 0)), 0.1f);

    camera->GoToLerp({0, 5, -5}, kIdentity);
    Step(17);
    EXPECT_LT(Distance(camera->Position(), {0, 5, -5}), 0.01f);
    // Brings back the angle as well as the position, unlike ResetTransform above.
    camera->ResetLerp();
    Wait(0.4f);
    EXPECT_LT(DistanceFromFraming(kZero), 0.01f);
    EXPECT_LT(Angle(camera->Rotation(), steady), 0.1f);
}

TEST_F(CameraTest, SeesThroughTaggedThingsUpToTheFirstSolidOne) {
    // Places a box part of the way from the player at 0 to the camera at 1. Seen from the camera,
    // the crown at 0.8 comes first, the solid box at 0.5 next and the hidden one at 0.2 last, so
    // the solid one ends the search.
    const auto block = [&](const char* tag, float along) {
        const Ref<Object> made =
            Spawn(R"({"BoxCollider": {}, "Model": {"shapes": [{"shape": "box"}]}})", camera->offset * along);
        made->SetTag(tag);
        return made;
    };
    const Ref<Object> crown = block("Transparent", 0.8f);
    block("Untagged", 0.5f);
    const Ref<Object> hidden = block("Transparent", 0.2f);
    Step(2);
    EXPECT_TRUE(crown->Get<AutoTransparent>());
    EXPECT_FALSE(hidden->Get<AutoTransparent>());
}

}  // namespace
}  // namespace Tavrisk
