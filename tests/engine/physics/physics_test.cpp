/*
 * Drives the physics through small scenes and compares the contact lines that a ContactLog writes
 * for its object. Most tests put objects in place, let a physics step pass with Settle, move
 * something, and then check which lines came and in what order. The rest look at ray and overlap
 * queries, containment, forces and resting bodies. Positions are chosen so that the expected
 * result follows from sizes and distances, so changing a size in one of the shared definitions
 * shifts the expectations of several tests.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using Lines = std::vector<std::string>;

/// Writes down the contacts of its object.
class ContactLog : public Component {
public:
    Lines lines;
    std::function<void()> onEnter;

    Lines Take() { return std::exchange(lines, {}); }
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.Self().Name());
        // Runs after the line is added, so the callback already finds this contact in lines. It
        // may destroy the object.
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Self().Name()); }
    void OnCollisionEnter(const Collision& hit) override { lines.push_back("hit " + hit.other.Self().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr const char* kZone = R"({"BoxCollider": {"size": [2, 2, 2], "isTrigger": true}})";
    static constexpr const char* kBall = R"({"SphereCollider": {}})";
    static constexpr const char* kSheet = R"({"layer": "Wall", "BoxCollider": {"size": [9, 9, 0.02]}})";
    static constexpr const char* kBullet =
        R"({"Body": {"useGravity": false}, "SphereCollider": {"radius": 0.05, "isTrigger": true}})";

    Ref<Object> Put(const std::string& name, const std::string& definition, Vec3 position = kZero) {
        return Spawn(definition, {.position = position, .name = name});
    }
    Ref<Object> PutFloor() {
        return Put("Floor", R"({"layer": "Floor", "BoxCollider": {"size": [80, 0.2, 80], "center": [0, -0.1, 0]}})");
    }
    /// Two frames hold at least one physics step.
    void Settle() { Step(2); }
};

TEST_F(PhysicsTest, BothSidesHearOfEnteringAndLeaving) {
    const auto zone = Put("Zone", kZone)->Add<ContactLog>();
    const auto ball = Put("Ball", kBall, {2, 0, 0})->Add<ContactLog>();
    Settle();
    // The zone reaches 1 from its center and the ball has a radius of 0.5, so they touch below a
    // distance of 1.5: 1.4 is inside and 1.6 is outside. The ten frames in between show that
    // staying inside adds no lines.
    ball->Self().SetPosition({1.4f, 0, 0});
    Step(10);
    ball->Self().SetPosition({1.6f, 0, 0});
    Settle();
    EXPECT_EQ(zone->lines, (Lines{"enter Ball", "exit Ball"}));
    EXPECT_EQ(ball->lines, (Lines{"enter Zone", "exit Zone"}));
}

TEST_F(PhysicsTest, SwitchingATriggerOffAndOnEntersAgainAndNeverExits) {
    const auto zone = Put("Zone", kZone)->Add<ContactLog>();
    const auto ball = Put("Ball", kBall);
    Settle();
    // Off and on again between two steps makes the zone forget its contact, so the ball enters a
    // second time without an exit. Destroying the ball raises no exit either.
    zone->Get<Collider>()->SetEnabled(false);
    zone->Get<Collider>()->SetEnabled(true);
    Settle();
    ball->Destroy();
    Step(5);
    EXPECT_EQ(zone->lines, (Lines{"enter Ball", "enter Ball"}));
}

TEST_F(PhysicsTest, AFastBulletMeetsThinThingsInOrderAndNothingAfterItsEnd) {
    Put("Far", kSheet, {0, 0, 3});
    Put("Near", kSheet, {0, 0, 2});
    const auto piercing = Put("Piercing", kBullet, {1, 0, 0})->Add<ContactLog>();
    const auto plain = Put("Plain", kBullet)->Add<ContactLog>();
    Lines plainLines;
    plain->onEnter = [&] {
        // The log goes away with its object, so the lines are copied before the destruction.
        plainLines = plain->lines;
        plain->Self().Destroy();
    };
    // At 600 units a second both sheets, at 2 and 3, are passed within 0.005 seconds, so the
    // contacts have to be found along the path and not at the positions where steps end.
    for (const auto& bullet : {piercing, plain}) bullet->Get<Body>()->velocity = {0, 0, 600};
    Step(5);
    EXPECT_EQ(plainLines, (Lines{"enter Near"}));
    EXPECT_EQ(piercing->lines, (Lines{"enter Near", "enter Far", "exit Far", "exit Near"}));
}

TEST_F(PhysicsTest, ASwordSwungInOneFrameHitsWhatLiesInItsArcButNeverItsBearer) {
    const auto bearer = Put("Bearer", R"({"Body": {"isKinematic": true}, "CapsuleCollider": {}, "children": {
        "Sword": {"rotation": [0, -40, 0],
                  "BoxCollider": {"size": [0.1, 0.1, 2.4], "center": [0, 0, 1], "isTrigger": true}}}})");
    const auto sword = bearer->Find("Sword")->Add<ContactLog>();
    Put("Ahead", R"({"CapsuleCollider": {"radius": 0.2}})", {0, 0, 2});
    Put("Behind", kBall, {0, 0, -1.5f});
    Settle();
    EXPECT_EQ(sword->Take(), Lines{});
    // The blade reaches 2.2 from the bearer, beyond the target at 2. At 40 degrees to either side
    // its line passes about 1.29 from the target's center, well over the radius of 0.2, so only
    // the sweep between the two poses can hit. The blade also lies inside its bearer's capsule,
    // which must raise nothing.
    sword->Self().SetLocalRotation(FromEuler({0, 40, 0}));
    Step(4);
    EXPECT_EQ(sword->Take(), (Lines{"enter Ahead", "exit Ahead"}));
}

TEST_F(PhysicsTest, ATeleportTouchesNothingOnTheWayAndReparentingRaisesNothing) {
    const auto zone = Put("Zone", kZone)->Add<ContactLog>();
    const auto ball = Put("Ball", kBall, {-20, 0, 0});
    Settle();
    // The straight line from -20 to 20 leads through the zone, but setting a position is a jump
    // and sweeps nothing.
    ball->SetPosition({20, 0, 0});
    Settle();
    EXPECT_EQ(zone->Take(), Lines{});
    ball->SetPosition(kZero);
    Settle();
    // The ball comes under another body while it is in the zone. That must bring neither an exit
    // nor a second enter.
    ball->SetParent(Put("Cart", R"({"Body": {"isKinematic": true}})", {5, 0, 0}));
    Settle();
    EXPECT_EQ(zone->Take(), (Lines{"enter Ball"}));
}

TEST_F(PhysicsTest, AZoneIgnoresTheFloorItStandsInButFindsWallsOnceItMoves) {
    Put("Wall", kSheet, {0, 0, 2});
    const auto floor = PutFloor();
    const auto zone = Put("Zone", kZone)->Add<ContactLog>();
    Settle();
    EXPECT_EQ(zone->Take(), Lines{});
    floor->Destroy();
    Step();
    // The zone's front moves from z = 1 to 2.5, past the sheet at 2. The floor was destroyed
    // first, so the wall is all that is left to meet.
    zone->Self().Move({0, 0, 1.5f});
    Settle();
    EXPECT_EQ(zone->Take(), (Lines{"enter Wall"}));
}

TEST_F(PhysicsTest, LayersKeptApartByContentNeverTouch) {
    const auto pickup = Put("Orb", R"({"layer": "Pickup", "SphereCollider": {"isTrigger": true}})")->Add<ContactLog>();
    // All three objects lie at the same point, so only the layers decide who touches whom.
    Put("Cat", R"({"layer": "Foe", "SphereCollider": {}})");
    Put("Hero", R"({"layer": "Player", "SphereCollider": {}})");
    Settle();
    EXPECT_EQ(pickup->lines, (Lines{"enter Hero"}));
}

TEST_F(PhysicsTest, AForceIsTheSameImpulseInSlowMotionAndAStepOfZeroFreezesEverything) {
    const auto bullet = Put("Bullet", kBullet)->Add<ContactLog>();
    Clock::SetScale(0.05f);
    Clock::SetPhysicsStep(0.001f);
    bullet->Get<Body>()->AddForce({0, 0, 500});
    Wait(1);
    // The speed of 10 is 500 times 0.02, although the physics step was set to 0.001: the impulse
    // of a force does not shrink with the step. At a time scale of 0.05, one second of waiting is
    // 0.05 seconds of motion, which at speed 10 gives the 0.5 below.
    EXPECT_FLOAT_EQ(bullet->Get<Body>()->velocity.z, 10);
    EXPECT_NEAR(bullet->Position().z, 0.5f, 0.02f);

    Clock::SetPhysicsStep(0);
    const Vec3 frozenAt = bullet->Position();
    // The ball is put right on the frozen bullet, yet no contact is raised as no step runs. The
    // ray below still finds it, so queries do not depend on steps.
    Put("Ball", kBall, frozenAt);
    Step(30);
    EXPECT_EQ(bullet->Position(), frozenAt);
    EXPECT_EQ(bullet->lines, Lines{});
    EXPECT_TRUE(Physics::CastRay(frozenAt + kUp * 3.0f, -kUp));
}

TEST_F(PhysicsTest, AThrowLandsWhereItWasAimedAndComesToRest) {
    PutFloor();
    for (const char* shape :
         {R"("SphereCollider": {})", R"("BoxCollider": {})", R"("CapsuleCollider": {"height": 1})"}) {
        SCOPED_TRACE(shape);
        const auto thing =
            Put("Thing", std::string(R"({"Body": {}, )") + shape + "}", {0, 0.55f, 0})->Add<ContactLog>();
        // Going up at half of gravity's strength, the thing is back at its starting height after
        // one second, and at a sideways speed of 4 it has then covered 4 units. It starts 0.05
        // above its resting height, which the tolerance of 0.2 covers.
        thing->Get<Body>()->velocity = {4, -Physics::kGravity.y / 2, 0};
        ASSERT_TRUE(WaitUntil([&] { return !thing->lines.empty(); }));
        EXPECT_NEAR(thing->Position().x, 4, 0.2f);
        Wait(2);
        const Vec3 rest = thing->Position();
        Wait(1);
        EXPECT_LT(Distance(thing->Position(), rest), 1e-3f);
        EXPECT_NEAR(rest.y, 0.5f, 0.01f);
        EXPECT_EQ(thing->lines, (Lines{"hit Floor"}));
        thing->Self().Destroy();
        Step();
    }
}

TEST_F(PhysicsTest, AGrenadesTriggerSeesEachBounceHoweverFastItFalls) {
    PutFloor();
    for (int frame = 0; frame < 6; ++frame) {
        const auto grenade = Put("Grenade", R"({"Body": {"bounciness": 0.4, "velocity": [0, -40, 0]},
            "SphereCollider": {"radius": 0.2}, "SphereCollider#2": {"radius": 0.22, "isTrigger": true}})",
                                 {frame * 2, 3, 0})
                                 ->Add<ContactLog>();
        // The trigger stands out only 0.02 beyond the solid sphere, a distance crossed in 0.0005
        // seconds at a speed of 40. The contact must still be noticed, and exactly once. A height
        // above 1 shows that the grenade has risen again.
        Step(13);
        EXPECT_EQ(std::ranges::count(grenade->lines, "enter Floor"), 1);
        EXPECT_GT(grenade->Position().y, 1);
    }
}

TEST_F(PhysicsTest, RaysSkipTheirStartSortByDistanceAndObeyMasks) {
    Put("Wall", kSheet, {0, 0, 9});
    Put("Self", kBall);
    const auto post = Put("Post", R"({"CylinderCollider": {"radius": 1}})", {0, 0, 50});
    Put("Sign", R"({"layer": "Interactible", "BoxCollider": {"isTrigger": true}})", {0, 0, 2});
    Put("Ghost", R"({"layer": "IgnoreRays", "BoxCollider": {}})", {0, 0, 3});
    Settle();
    // Moved after the last step and queried at once, so rays have to use the present position and
    // not the one from that step.
    post->SetPosition({0, 0, 5});

    // The direction's length of 7 does not scale the distances: the post's surface is at 5 - 1 = 4
    // and the wall's at 9 - 0.01 = 8.99. "Self" surrounds the start and is skipped, and "Sign" and
    // "Ghost" are absent without a mask.
    const std::vector<RayHit> hits = Physics::CastRayAll(kZero, {0, 0, 7});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].object, post);
    EXPECT_NEAR(hits[0].distance, 4, 1e-3f);
    EXPECT_TRUE(Near(hits[0].normal, -kForward));
    EXPECT_NEAR(hits[1].point.z, 8.99f, 1e-3f);
    EXPECT_FALSE(Physics::CastRay(kZero, kForward, 3.9f));
    EXPECT_FALSE(Physics::CastRay(kZero, kZero));
    EXPECT_EQ(Physics::CastRay(kZero, kForward, 99, LayerMask::Of({"Wall", "Interactible"}))->object->Name(), "Sign");
    // The sphere spans z from -0.1 to 4.1, so it meets "Self" and just touches into the post,
    // which begins at 4. "Sign" and "Ghost" lie inside it but are not counted.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 2.1f).size(), 2U);
}

TEST_F(PhysicsTest, ContainmentFollowsTurnAndScale) {
    const auto box = Put("Box", R"({"rotation": [0, 45, 0], "scale": [1, 1, 4], "BoxCollider": {}})")->Get<Collider>();
    // The turned box is 2 long to each side and 0.5 wide. Both points are about 1.84 from its
    // center, the first along its length and the second across it. The upright bounds reach about
    // 1.77 on x and z, so they hold the second point too.
    EXPECT_TRUE(box->Contains({1.3f, 0, 1.3f}));
    EXPECT_FALSE(box->Contains({1.3f, 0, -1.3f}));
    EXPECT_TRUE(box->WorldBounds().Contains({1.3f, 0, -1.3f}));
    // A scale of zero leaves a box that contains nothing, and a step beside an overlapping zone
    // has to cope with it.
    box->Self().SetLocalScale(kZero);
    Put("Zone", kZone);
    Settle();
    EXPECT_FALSE(box->Contains({0.1f, 0, 0}));
}

}  // namespace
}  // namespace Tavrisk
