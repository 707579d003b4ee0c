#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

// The yardstick for the game's frame cost: the libraries alone, moving capsules that crowd after one target.
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr unsigned short kSide = 100;
constexpr float kMiddle = kSide / 2.0f;
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2;
constexpr int kWarmUpFrames = 300;
constexpr int kFramesBetweenPlans = 15;

/// A navigation mesh of one square.
void MakeSquare(dtNavMesh& mesh) {
    constexpr unsigned short kNoNeighbour = 0xffff;
    const unsigned short corners[] = {0, 0, 0, 0, 0, kSide, kSide, 0, kSide, kSide, 0, 0};
    const unsigned short polygon[] = {0, 1, 2, 3, kNoNeighbour, kNoNeighbour, kNoNeighbour, kNoNeighbour};
    const unsigned short flags = 1;
    const unsigned char area = 0;
    dtNavMeshCreateParams params{.verts = corners,
                                 .vertCount = 4,
                                 .polys = polygon,
                                 .polyFlags = &flags,
                                 .polyAreas = &area,
                                 .polyCount = 1,
                                 .nvp = 4,
                                 .bmax = {kSide, 1, kSide},
                                 .walkableHeight = kHeight,
                                 .walkableRadius = kRadius,
                                 .cs = 1,
                                 .ch = 1};
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA)))
        throw std::runtime_error("the square mesh could not be made");
}

/// A Detour crowd whose agents each carry a Bullet capsule.
class BareCrowd {
public:
    explicit BareCrowd(int count) {
        MakeSquare(mesh);
        crowd.init(count, kRadius, &mesh);
        floor.getWorldTransform().setOrigin({kMiddle, -1, kMiddle});
        world.addRigidBody(&floor);
        for (int index = 0; index < count; ++index) AddCapsule(index);
    }

    void Step() {
        if (frame++ % kFramesBetweenPlans == 0) Retarget();
        crowd.update(kFrameTime, nullptr);
        for (int index = 0; index < std::ssize(bodies); ++index) {
            const float* at = crowd.getAgent(index)->npos;
            bodies[index]->getWorldTransform().setOrigin({at[0], at[1] + kHeight / 2, at[2]});
        }
        world.stepSimulation(kFrameTime, 0);
    }

    int Contacts() const { return dispatcher.getNumManifolds(); }

private:
    void AddCapsule(int index) {
        constexpr float kGoldenAngle = 2.4f;
        const float angle = kGoldenAngle * static_cast<float>(index);
        const float distance = std::sqrt(static_cast<float>(index + 1));
        const float at[] = {kMiddle + distance * std::cos(angle), 0, kMiddle + distance * std::sin(angle)};
        const dtCrowdAgentParams params{
            .radius = kRadius,
            .height = kHeight,
            .maxAcceleration = 8,
            .maxSpeed = 3.5f,
            .collisionQueryRange = 8 * kRadius,
            .pathOptimizationRange = 30 * kRadius,
            .separationWeight = 2,
            .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE};
        crowd.addAgent(at, &params);
        btRigidBody& body = *bodies.emplace_back(std::make_unique<btRigidBody>(1, nullptr, &capsule));
        body.getWorldTransform().setOrigin({at[0], kHeight / 2, at[2]});
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }

    void Retarget() {
        const float angle = static_cast<float>(frame) * kFrameTime / 2;
        const float wanted[] = {kMiddle + 4 * std::cos(angle), 0, kMiddle + 4 * std::sin(angle)};
        dtPolyRef polygon = 0;
        float target[3];
        crowd.getNavMeshQuery()->findNearestPoly(wanted, crowd.getQueryExtents(), crowd.getFilter(0), &polygon, target);
        for (int index = 0; index < std::ssize(bodies); ++index) crowd.requestMoveTarget(index, polygon, target);
    }

    dtNavMesh mesh;
    dtCrowd crowd;
    btBoxShape slab{{kMiddle, 1, kMiddle}};
    btCapsuleShape capsule{kRadius, kHeight - 2 * kRadius};
    btRigidBody floor{0, nullptr, &slab};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    int frame = 0;
};

void Floor(benchmark::State& state) {
    BareCrowd crowd(static_cast<int>(state.range(0)));
    for (int frame = 0; frame < kWarmUpFrames; ++frame) crowd.Step();
    for ([[maybe_unused]] auto frame : state) crowd.Step();
    state.counters["contacts"] = crowd.Contacts();
}
BENCHMARK(Floor)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
