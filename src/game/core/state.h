#pragma once

#include "engine/net/net_component.h"
#include "game/core/state_machine.h"  // IWYU pragma: export

namespace Tavrisk {

class Health;

/// One behaviour of an actor: it names the states it may hand over to, and says itself when it wants to be entered.
class State : public NetComponent {
public:
    using AllowCallback = std::function<bool(const std::string&)>;

    /// The class name, unless `OnInit` replaces it.
    std::string id;
    /// Runs only on the owner of the object's view, or on the master client when the object has none.
    bool serverOnly = false;
    /// Both are found on the same object before `OnInit`.
    Ref<StateMachine> stateMachine;
    Ref<Health> health;

    /// The current state lists this one (and its predicate agrees), or does not list it and is this one.
    bool IsAllowed() const;
    bool IsCurrent() const;
    /// Switches the machine to this state without asking `IsAllowed`.
    void Set();
    /// When this state is current, returns the machine to its default state.
    void Exit();

    virtual bool IsDefault() const { return false; }
    /// Asked each frame while the current state allows this one; true enters it.
    virtual bool IsValid() { return false; }
    virtual bool IsPopable() const { return true; }
    virtual void OnEnter() {}
    /// Each frame while current, or beside a current state that allows it as parallel.
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    static void Describe(Type<State>& type);

protected:
    /// Runs `PreStart`, `OnInit`, the registration and `PostStart`: override those rather than this.
    void OnStart() override;
    virtual void PreStart() {}
    /// The place for `Allow`, a standard `id`, `serverOnly`, and finding components.
    virtual void OnInit() {}
    virtual void PostStart() {}

    /// The order of the calls is the priority of automatic switching. Only `IsAllowed` consults the predicate.
    void Allow(std::string_view stateId, AllowCallback allowCallback = {});
    /// `AllowEach({"State_MC_Hit", "State_MC_Death"})`.
    void AllowEach(std::initializer_list<std::string_view> stateIds);
    /// Allows a state whose `OnUpdate` also runs beside this one while it is not entered.
    void AllowParallel(std::string_view stateId);

    /// Turns the object at once to face `target`, staying upright. An absent target is skipped.
    void LookAtObject(Ref<Object> target);
    /// Turns towards `target` in steps 0.1 s apart, until within 5 degrees.
    void SmoothLookAt(Ref<Object> target, float rotationSpeed);
    void StopSmoothLookAt();

    // The searches look at the objects with the tag, then at the players of other teams.

    /// The nearest living candidate that is neither marked `skipFoe` nor knocked down.
    Ref<Object> GetClosestObject(std::string_view tag, bool skipDestructibleInBattle) const;
    /// The nearest candidate on screen that a gun may aim at. `maxDistance` is compared with squared distances.
    Ref<Health> GetClosestHealth(std::string_view tag, int teamIdPriority, float maxDistance,
                                 bool skipDestructibleInBattle) const;
    /// The next such candidate after `curHealth`, cyclically; `curHealth` when there is no other, and absent when
    /// `curHealth` is no candidate.
    Ref<Health> NextVisibleHealth(std::string_view tag, Ref<Health> curHealth, bool skipDestructibleInBattle) const;

private:
    friend class StateMachine;

    struct Allowed {
        std::string id;
        AllowCallback callback;
        bool parallel = false;
        /// Remembered by the machine's walk, to spare it a look-up every frame.
        Ref<State> state;
        /// How many states had registered at the last look-up; most ids that are missing stay so.
        std::size_t lookedAmong = 0;
    };

    const Allowed* FindAllowed(std::string_view stateId) const;
    Routine SmoothLookAtRoutine(Ref<Object> target, float rotationSpeed);
    std::vector<Ref<Health>> GetTaggedAndPlayerHealth(std::string_view tag) const;

    std::vector<Allowed> allowedStates;
};

}  // namespace Tavrisk
