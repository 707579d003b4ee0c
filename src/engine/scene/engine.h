#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/scene/maths.h"
#include "engine/scene/random.h"

namespace Tavrisk {

class Content;
class Scene;

/// What the device gives the simulation. With the touches, these are all its inputs.
struct Device {
    std::uint64_t seed = 1;
    /// Where saves live; empty keeps everything in memory.
    std::string dataDir;
    /// Where settings live; empty uses the defaults.
    std::string configDir;
    /// The online server, "host" or "host:port".
    std::string server = "localhost";
    /// In pixels; the origin is the bottom-left corner.
    Vec2 screenSize{1280, 720};
    bool internetReachable = true;
    /// A person is using it: the keyring, notifications, sound device and browser may be reached.
    bool interactive = false;
    /// The date when the engine was made, in seconds since 1970; it then runs with unscaled time.
    double startDate = 1'800'000'000;
    /// When set, gives the date instead.
    std::function<double()> wallClock;
    /// Seconds that local time is ahead of UTC.
    int utcOffset = 0;
};

/// The points of a frame at which systems run, in order.
enum class Stage {
    Receive,  // network messages and service answers; a requested scene load follows
    Physics,  // once for each physics step, after the components' physics callbacks
    Input,    // pointer events and gestures; per-frame steps, routines and delayed calls follow
    Agents,   //
    Animate,  // late steps follow
    Present,  // particles, sounds and layout; destruction follows
    Send,     // outgoing messages
};

/// Per-engine state that takes part in the frame. It is made by its first `PerEngine<T>()`, and runs from then on.
class System {
public:
    virtual ~System() = default;
    virtual void OnStage(Stage stage) = 0;
};

/// One device: the scene, the clocks, the random source and every piece of state that outlives scenes.
class Engine {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    /// The new engine is current. `content` must outlive it.
    explicit Engine(const Content& content, Device device = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that this thread made, stepped or selected last.
    static Engine& Current() { return *current; }
    static bool HasCurrent() { return current != nullptr; }
    void MakeCurrent() { current = this; }

    /// Makes this engine current and runs one frame.
    void Step();

    /// Asks for a scene, which loads early in the next frame; the last request wins. An unknown name logs an error.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    const std::string& RequestedScene() const { return requestedScene; }
    /// True while objects are being destroyed because their scene, or the engine, goes away.
    bool IsUnloading() const { return unloading; }

    /// Starts the components that are waiting to start. The engine does so before each stage.
    void RunPendingStarts();
    /// Tells every component that the program goes to the background or comes back.
    void SetSuspended(bool suspended);
    /// Asks the program to end.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Gives every component its quit callback, once.
    void Quit();

    /// Seconds since 1970, UTC.
    double Date() const;
    const Content& GetContent() const { return content; }
    Scene& GetScene() { return *scene; }
    int ErrorCount() const { return errorCount; }

    template <class T>
    T& Shared() {
        static const std::size_t index = NextSharedIndex();
        if (index < shared.size() && shared[index]) return *static_cast<T*>(shared[index]);
        T* made = new T();
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, T>) system = made;
        Keep(index, made, system, [](void* state) { delete static_cast<T*>(state); });
        return *made;
    }

    Device device;
    RandomSource random;
    Event<LogLevel, const std::string&> logged;
    /// The old scene is gone and the new one is about to be made.
    Event<const std::string&> sceneLoading;
    /// The new scene is made and enabled, and has not started yet.
    Event<const std::string&> sceneLoaded;

private:
    friend class Entity;
    friend struct Clock;
    friend void Log(LogLevel level, const std::string& line);
    struct Parts;

    static std::size_t NextSharedIndex();
    void Keep(std::size_t index, void* state, System* system, void (*destroy)(void*));
    void RunStage(Stage stage);
    void RunPhysics();
    void LoadRequestedScene();

    static constinit thread_local Engine* current;

    const Content& content;
    std::unique_ptr<Parts> parts;
    std::unique_ptr<Scene> scene;
    std::vector<void*> shared;
    std::string sceneName;
    std::string requestedScene;
    int errorCount = 0;
    bool unloading = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

/// The current engine's one `T`, made on first use. A class's shared fields are such a struct:
///
///     struct Shared { int score = 0; };
///     static Shared& Statics() { return PerEngine<Shared>(); }
template <class T>
T& PerEngine() {
    return Engine::Current().Shared<T>();
}

/// The current engine's clocks, in seconds.
struct Clock {
    /// The game time that this frame covers; inside a physics step, that step.
    static float Delta();
    static constexpr float RealDelta() { return Engine::kFrameTime; }
    /// Game time since the engine was made.
    static float Time();
    static double ExactTime();
    static float TimeInScene();
    /// Unscaled time since the engine was made.
    static float RealTime();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);
    /// The game time of one physics step, 0.02 at first; at 0 physics stands still.
    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    static bool InPhysicsStep();
    /// How far game time has run past the last physics step, 0 to 1: the factor for drawing between steps.
    static float PhysicsBlend();
};

}  // namespace Tavrisk
