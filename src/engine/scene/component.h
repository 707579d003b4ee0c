#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace Tavrisk {

class Collider;
struct Collision;

/// A piece of behaviour or data on an object.
class Component : public Entity {
public:
    Object& Self() const { return *object; }
    const TypeInfo& GetType() const { return *type; }
    /// The pointer that `FieldInfo` and `OperationInfo` take.
    void* Erased() { return static_cast<Described*>(this); }

    /// Content sets it with "enabled".
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object, and past its enable hook.
    bool IsLive() const { return live; }
    bool HasStarted() const { return started; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    // Shorthands for the component's own object.
    template <class T>
    Ref<T> Get() const {
        return object->Get<T>();
    }
    template <class T>
    Ref<T> GetBelow(bool includeInactive = false) const {
        return object->GetBelow<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetAbove() const {
        return object->GetAbove<T>();
    }
    Vec3 Position() const { return object->Position(); }
    Quat Rotation() const { return object->Rotation(); }
    Vec3 Forward() const { return object->Forward(); }

    /// Runs `routine` to its first wait. It goes on while the component is disabled and ends when the object is
    /// deactivated; on an inactive object it does not start.
    void StartRoutine(Routine routine, std::string_view name = {});
    /// Starts a member routine under its own name: `StartRoutine<&Door::Slide>(2.0f)`.
    template <auto Member, class... Args>
    void StartRoutine(Args&&... args) {
        StartRoutine((AsOwnerOf<Member>().*Member)(std::forward<Args>(args)...), NameOf<Member>());
    }
    /// Stops every routine of that name. One that stops itself runs on to its next wait.
    void StopRoutine(std::string_view name);
    template <auto Member>
    void StopRoutine() {
        StopRoutine(NameOf<Member>());
    }
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Delayed calls stack, use game time, run also while the object is inactive, and die with it.
    /// With a `period` above 0 the call then repeats.
    void CallAfter(float seconds, std::function<void()> call, std::string_view name = {}, float period = 0);
    /// Calls a member under its own name: `CallAfter<&State::Exit>(0.4f)`.
    template <auto Member>
    void CallAfter(float seconds, float period = 0) {
        CallAfter(seconds, [this] { (AsOwnerOf<Member>().*Member)(); }, NameOf<Member>(), period);
    }
    /// Calls a described operation.
    void CallAfter(float seconds, std::string_view operation);
    void CancelCalls(std::string_view name);
    template <auto Member>
    void CancelCalls() {
        CancelCalls(NameOf<Member>());
    }
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Calls a described operation now; false when there is none with that many parameters.
    bool Call(std::string_view operation, Arguments arguments = {});
    /// Runs `step` under the engine's net: a failure is logged with this component's name, and the caller goes on.
    template <class Step>
    void Guarded(Step&& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            ReportFailure(failure);
        }
    }

    // Contacts, raised by physics.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    /// While the template is being put together, active or not: plain fields are set, references are not yet linked.
    /// The place to make child objects that content refers to, and to reject bad fields with `reader.Fail`.
    virtual void OnBuild(Reader& /*reader*/) {}
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or contact.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`.
    virtual void OnDestroy() {}
    virtual void OnSuspend(bool /*suspended*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;
    friend class Builder;
    friend class Scheduler;

    // A component that overrides none of these leaves that step's list at its first turn.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    template <auto Member>
    auto& AsOwnerOf() {
        return static_cast<typename detail::Callable<decltype(Member)>::Class&>(*this);
    }
    void ReportFailure(const std::exception& failure) const;

    Object* object = nullptr;
    const TypeInfo* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool startQueued = false;
    bool started = false;
    bool dying = false;
    bool stepUnused = false;
    bool hasRoutines = false;
    bool hasCalls = false;
};

}  // namespace Tavrisk
