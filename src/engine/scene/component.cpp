/*
 * Passes a component's requests on to the current scene: enabling and removal to the scene itself,
 * routines and delayed calls to its scheduler. Operations are found by name and parameter count in
 * the component's `TypeInfo` and invoked through the erased pointer.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

Scheduler& CurrentScheduler() { return Scene::Current().scheduler; }

}  // namespace

void Component::SetEnabled(bool value) {
    // Set first, because `Refresh` receives only the component and learns the new state from it.
    enabled = value;
    Scene::Current().Refresh(*this);
}

void Component::Remove() { Scene::Current().Doom(*this); }

void Component::StartRoutine(Routine routine, std::string_view name) {
    CurrentScheduler().Start(*this, std::move(routine), name);
}

void Component::StopRoutine(std::string_view name) { CurrentScheduler().Stop(*this, name); }
void Component::StopAllRoutines() { CurrentScheduler().Stop(*this); }
bool Component::IsRoutineRunning(std::string_view name) const { return CurrentScheduler().IsRunning(*this, name); }

void Component::CallAfter(float seconds, std::function<void()> call, std::string_view name, float period) {
    CurrentScheduler().Delay(*this, seconds, std::move(call), name, period);
}

void Component::CallAfter(float seconds, std::string_view operation) {
    // Looked up at once, so a wrong name is logged here and not when the delay ends.
    const OperationInfo* found = type->FindOperation(operation, 0);
    if (!found) return LogError("{} {}: no operation \"{}\" to call later", object->Path(), type->name, operation);
    // Captures `found` because the text behind `operation` may be gone by then.
    CallAfter(seconds, [this, found] { Call(found->name); }, operation);
}

void Component::CancelCalls(std::string_view name) { CurrentScheduler().Cancel(*this, name); }
void Component::CancelAllCalls() { CurrentScheduler().Cancel(*this); }
bool Component::IsCallPending(std::string_view name) const { return CurrentScheduler().IsPending(*this, name); }

bool Component::Call(std::string_view operation, Arguments arguments) {
    // False means only that the lookup failed; an exception from the operation reaches the caller.
    const OperationInfo* found = type->FindOperation(operation, arguments.size());
    if (!found) return false;
    Reader reader(object);
    found->invoke(Erased(), arguments, reader);
    return true;
}

// Reaching this body shows that nothing overrides it. One flag serves all three steps, so it must
// be read before the next one runs.
void Component::OnPhysicsStep() { stepUnused = true; }
void Component::OnFrame() { stepUnused = true; }
void Component::OnLateFrame() { stepUnused = true; }

void Component::ReportFailure(const std::exception& failure) const {
    LogError("{} {}: {}", object->Path(), type->name, failure.what());
}

}  // namespace Tavrisk
