#pragma once

#include "engine/input/touch_driver.h"
#include "playtest/playthrough.h"

namespace Tavrisk {

class Health;

/// Unwinds whatever the pilot was doing when the scene under it changes.
struct SceneChanged {};

/// Plays levels as a player does: it reads the scene, but acts only through touches.
///
/// It goes through a level's rooms in order. In each it carries out the `RegisterTask` of every component that has
/// one, in content order, and then walks to the room's "Exit". Meanwhile `RegisterReflex`es answer what cannot wait.
/// All its operations run frames until they are done, and throw `PlaytestFailure` when it is stuck.
class Pilot {
public:
    explicit Pilot(Playthrough& game);
    ~Pilot();

    /// Plays through any number of scenes until `done`, which is asked once after each frame, for at most `seconds`.
    /// A later call takes up the room that this one had come to.
    void PlayUntil(std::function<bool()> done, float seconds);

    /// Lets the reflexes act, then runs one frame.
    void Step();
    void Wait(float seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Runs `attempt` until `condition` holds; after `tries` attempts the pilot is stuck on `what`.
    void Insist(const std::string& what, const std::function<bool()>& condition, const std::function<void()>& attempt,
                int tries = 6);

    /// Walks over the navigation mesh until within `near`. Where the way is not open yet, it waits for it.
    void WalkTo(Vec3 point, float near = 0.6f);
    /// Sets the thumb on the joystick for one frame of the way to `point`; false when no way leads nearer.
    bool SteerTowards(Vec3 point);
    /// Sets the thumb for a direction on the ground.
    void Steer(Vec3 direction);
    void Halt();
    /// Taps an interface element of that name or path, when one is showing and uncovered.
    bool TapButton(std::string_view name);
    /// Walks to within `near` of a world object and taps it.
    void GoAndTap(const Object& object, float near = 2.5f);
    [[noreturn]] void Stuck(const std::string& what) const;

    /// The local fighter; absent in menus and before it is spawned.
    static Ref<Health> Fighter();
    static Vec3 Position();
    /// On the ground plane.
    static float DistanceTo(Vec3 point) { return Length(Flat(point - Position())); }

    Playthrough& game;
    TouchDriver touch;
    /// Called once in each room, when the fighter is well inside it: the moment for a picture.
    std::function<void()> onView;

private:
    struct Finished {};

    void RunFrame();
    void RunReflexes();
    void PlayScene();
    void RunTasks(Object& room);

    Ref<Object> listener;
    Ref<Object> currentRoom;
    std::function<bool()> isDone;
    std::int64_t lastFrame = 0;
    std::int64_t viewFrame = -1;
    bool sceneChanged = false;
    /// Only reflexes more urgent than the one that is running may cut in.
    int urgency = 0;
};

/// Teaches the pilot to deal with a component that it finds in a room, or with one derived from it. The task is run
/// once; it returns when that is dealt with. At namespace scope: `const RegisterTask<Cage> cages(OpenCage);`
struct TaskEntry {
    const std::type_info* type;
    std::function<void(Pilot&, Component&)> run;
};
std::vector<TaskEntry>& Tasks();

template <class T>
struct RegisterTask {
    explicit RegisterTask(void (*task)(Pilot&, T&)) {
        Tasks().push_back(
            {&typeid(T), [task](Pilot& pilot, Component& found) { task(pilot, static_cast<T&>(found)); }});
    }
};

/// From least to most urgent.
enum class Urgency { Pickup = 1, Fight, SetPiece, Hazard, Dialog, Screen };

/// Adds something that the pilot looks for before every frame. It returns at once when there is nothing to do, and
/// otherwise runs frames until that is dealt with.
struct RegisterReflex {
    RegisterReflex(Urgency urgency, void (*reflex)(Pilot&));
};

}  // namespace Tavrisk
