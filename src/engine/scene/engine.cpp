/*
 * Runs the frame of one engine and owns the state that outlives its scenes. `Step` advances the
 * clocks and then takes stages, scene steps, physics, the scheduler and destruction in a fixed
 * order. `Entity` and `Clock` reach the same `Parts` through the thread's current engine, so the
 * right engine must be current whenever they are used.
 */
#include "engine/scene/engine.h"

#include <atomic>
#include <deque>

#include "engine/content/builder.h"
#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

/// Beyond this many physics steps in one frame the rest of the time is dropped.
constexpr int kMaxPhysicsSteps = 20;

}  // namespace

constinit thread_local Engine* Engine::current = nullptr;

struct Engine::Parts {
    // A piece made by `Shared`, in order of making; `system` is null when its type is no `System`.
    struct Owned {
        std::size_t index;
        System* system;
        void (*destroy)(void*);
    };

    /// One generation counter for each living entity, at an address that never changes.
    std::deque<std::uint32_t> slots;
    std::vector<std::uint32_t*> freeSlots;
    std::vector<Owned> owned;
    std::vector<System*> systems;

    std::int64_t frame = 0;
    double time = 0;
    double sceneStart = 0;
    // Game time not yet covered by physics steps.
    double unsimulated = 0;
    float delta = kFrameTime;
    float scale = 1;
    float physicsStep = 0.02f;
    bool inPhysicsStep = false;
};

Entity::Entity() {
    Engine::Parts& parts = *Engine::Current().parts;
    // A deque does not move its elements when it grows at the end, so slot addresses held by
    // entities stay valid.
    if (parts.freeSlots.empty()) parts.freeSlots.push_back(&parts.slots.emplace_back(0));
    slot = parts.freeSlots.back();
    parts.freeSlots.pop_back();
    generation = *slot;
}

Entity::~Entity() {
    // The first entity in a slot has generation 0; its end makes the counter 1, which the next one
    // takes, so a remembered 0 no longer matches. The slot goes to the current engine, which must
    // be the one that gave it.
    ++*slot;
    Engine::Current().parts->freeSlots.push_back(slot);
}

Engine::Engine(const Content& content, Device device)
    : device(std::move(device)),
      random(this->device.seed),
      content(content),
      parts(std::make_unique<Parts>()),
      scene(std::make_unique<Scene>()) {
    // Runs after the members are made, so the `Scene` constructor does not yet see this engine as
    // current.
    MakeCurrent();
}

Engine::~Engine() {
    // Destructors of entities and shared pieces look up the current engine, so it must be this one
    // until the end.
    Engine* previous = std::exchange(current, this);
    unloading = true;
    scene->Unload(true);
    // Newest first; a destructor that brings another piece back to life has it destroyed in turn.
    while (!parts->owned.empty()) {
        const Parts::Owned last = parts->owned.back();
        parts->owned.pop_back();
        std::erase(parts->systems, last.system);
        // The pointer stays in `shared` during the call, so a destructor that asks for its own
        // piece finds it instead of making a second.
        last.destroy(shared[last.index]);
        shared[last.index] = nullptr;
    }
    scene.reset();
    current = previous == this ? nullptr : previous;
}

std::size_t Engine::NextSharedIndex() {
    // Indices belong to types and are common to all engines, which may run on different threads.
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Engine::Keep(std::size_t index, void* state, System* system, void (*destroy)(void*)) {
    // An engine may meet types in another order: index 5 in a list of 2 leaves null at 2 to 4.
    shared.resize(std::max(shared.size(), index + 1));
    shared[index] = state;
    parts->owned.push_back({index, system, destroy});
    if (system) parts->systems.push_back(system);
}

void Engine::Step() {
    MakeCurrent();
    ++parts->frame;
    parts->delta = kFrameTime * parts->scale;
    parts->time += parts->delta;

    RunStage(Stage::Receive);
    // Follows `Receive`, so a scene requested there loads in this same frame.
    LoadRequestedScene();
    RunPhysics();
    RunStage(Stage::Input);
    scene->Run(Scene::Step::Frame);
    RunPendingStarts();
    scene->scheduler.Run();
    RunStage(Stage::Agents);
    RunStage(Stage::Animate);
    scene->Run(Scene::Step::Late);
    RunStage(Stage::Present);
    scene->DestroyDoomed();
    RunStage(Stage::Send);
}

void Engine::RunStage(Stage stage) {
    RunPendingStarts();
    // A system may bring another to life, so the list can grow here.
    for (std::size_t i = 0; i < parts->systems.size(); ++i) {
        // Caught inside the loop, so a failing system loses only its own turn.
        try {
            parts->systems[i]->OnStage(stage);
        } catch (const std::exception& failure) {
            LogError("{}", failure.what());
        }
    }
}

void Engine::RunPhysics() {
    RunPendingStarts();
    if (parts->physicsStep <= 0) return;
    const float frameDelta = parts->delta;
    parts->unsimulated += frameDelta;
    // At 1/60 s a frame and 0.02 s a step, the first frame takes no step, the second takes one and
    // about 0.013 s stays over. The step is checked again each time because a callback may set it
    // to 0.
    for (int steps = 0; parts->physicsStep > 0 && parts->unsimulated >= parts->physicsStep; ++steps) {
        if (steps == kMaxPhysicsSteps) {
            parts->unsimulated = 0;
            break;
        }
        parts->delta = parts->physicsStep;
        parts->unsimulated -= parts->physicsStep;
        parts->inPhysicsStep = true;
        scene->Run(Scene::Step::Physics);
        RunStage(Stage::Physics);
        parts->inPhysicsStep = false;
    }
    // Later stages must see the frame's time again, not the step's.
    parts->delta = frameDelta;
}

void Engine::LoadScene(const std::string& name) {
    if (!content.HasScene(name)) return LogError("There is no scene \"{}\"", name);
    requestedScene = name;
}

void Engine::LoadRequestedScene() {
    if (requestedScene.empty()) return;
    // Cleared before building, so a request made during the load survives for the next frame.
    const std::string name = std::exchange(requestedScene, {});
    unloading = true;
    scene->Unload(false);
    unloading = false;
    sceneName = name;
    parts->sceneStart = parts->time;
    try {
        sceneLoading(name);
        Builder::BuildScene(name);
        sceneLoaded(name);
    } catch (const std::exception& failure) {
        // After a failed build `sceneLoaded` is not raised, and the frame goes on.
        LogError("{}", failure.what());
    }
}

void Engine::RunPendingStarts() { scene->RunPendingStarts(); }

void Engine::SetSuspended(bool suspended) {
    MakeCurrent();
    scene->Suspend(suspended);
}

void Engine::Quit() {
    MakeCurrent();
    // The flag is set before the callbacks, so a callback that calls `Quit` again does nothing.
    if (!std::exchange(hasQuit, true)) scene->Quit();
}

double Engine::Date() const {
    // Without a wall clock the date follows the frame count: frame 120 is 2 seconds after
    // `startDate`.
    return device.wallClock ? device.wallClock() : device.startDate + static_cast<double>(parts->frame) / 60;
}

float Clock::Delta() { return Engine::Current().parts->delta; }
float Clock::Time() { return static_cast<float>(ExactTime()); }
double Clock::ExactTime() { return Engine::Current().parts->time; }
float Clock::TimeInScene() { return static_cast<float>(ExactTime() - Engine::Current().parts->sceneStart); }
float Clock::RealTime() { return static_cast<float>(static_cast<double>(Frame()) / 60); }
std::int64_t Clock::Frame() { return Engine::Current().parts->frame; }
float Clock::Scale() { return Engine::Current().parts->scale; }
void Clock::SetScale(float scale) { Engine::Current().parts->scale = std::max(scale, 0.0f); }
float Clock::PhysicsStep() { return Engine::Current().parts->physicsStep; }
bool Clock::InPhysicsStep() { return Engine::Current().parts->inPhysicsStep; }

void Clock::SetPhysicsStep(float seconds) {
    Engine::Parts& parts = *Engine::Current().parts;
    // The unsimulated part of a step stays the same part, so a change of pace makes no burst of steps.
    if (!parts.inPhysicsStep) parts.unsimulated = parts.physicsStep > 0 ? PhysicsBlend() * std::max(seconds, 0.0f) : 0;
    parts.physicsStep = std::max(seconds, 0.0f);
}

float Clock::PhysicsBlend() {
    const Engine::Parts& parts = *Engine::Current().parts;
    return Progress(static_cast<float>(parts.unsimulated), parts.physicsStep);
}

}  // namespace Tavrisk
