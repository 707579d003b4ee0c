/*
 * Holds an actor's current state and switches between registered states by id. Each frame it
 * updates the current state, then walks that state's allowed list and enters the first one that
 * reports itself valid. Every switch goes through Set, which exits, enters and then tells the
 * other peers; RpcSync takes over the result there without running either step. Ids requested too
 * early wait in pendingStateId until Register sees them.
 */
#include "game/core/state_machine.h"

#include "game/core/state.h"

namespace Tavrisk {
namespace {

const Register<StateMachine> types;

const std::string& IdOf(const Ref<State>& state) {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    return state ? state->id : none;
}

}  // namespace

void StateMachine::Describe(Type<StateMachine>& type) {
    using T = StateMachine;
    type.Fields<&T::clientOnly, &T::pendingStateId>()
        .Property<&T::CurrentStateId>("currentStateId")
        .Operation<static_cast<void (T::*)(std::string_view)>(&T::Set)>("Set")
        .Operations<&T::Pop>()
        .OwnerRemotes<&T::RpcSync>();
}

void StateMachine::Register(State& state, bool isDefault) {
    // On a duplicate id the first state stays in the map and the newcomer is only reported.
    if (!registeredStates.try_emplace(state.id, state).second)
        LogError("State with id '{}' already exist ! - {} (StateMachine)", state.id, Self().Name());
    if (isDefault) {
        defaultState = state;
        // A request that is already waiting, or a state already entered, takes precedence over the
        // default.
        if (pendingStateId.empty() && !currentState) Set(state.id);
    }
    if (pendingStateId == state.id) {
        Set(state.id);
        pendingStateId.clear();
    }
}

void StateMachine::Set(std::string_view id) {
    // The exit step may overwrite the text that `id` points into.
    const std::string wanted(id);
    if (CurrentRunsHere()) currentState->OnExit();
    previousState = currentState;
    if (const Ref<State> next = Find(wanted)) {
        currentState = next;
        // OnEnter may itself call Set. The sync below then reads the fields as that inner switch
        // left them.
        if (RunsHere(*next)) next->OnEnter();
    } else {
        // Only one request can wait: a second unknown id replaces the first.
        pendingStateId = wanted;
    }
    // A copy's first state is only its own start: mirrored, it would pull the owner out of whatever it is doing.
    if (!clientOnly && HasView() && (previousState || IsMine()))
        SendToOthers<&StateMachine::RpcSync>(IdOf(previousState), IdOf(currentState), pendingStateId);
}

void StateMachine::Set(const State& state) { Set(state.id); }

void StateMachine::Pop() {
    if (defaultState) Set(*defaultState);
}

const std::string& StateMachine::CurrentStateId() const { return IdOf(currentState); }

Ref<State> StateMachine::Find(std::string_view id) const {
    const auto found = registeredStates.find(id);
    return found == registeredStates.end() ? nullptr : found->second;
}

bool StateMachine::RunsHere(const State& state) const { return !state.serverOnly || IsMine(); }

bool StateMachine::CurrentRunsHere() const { return currentState && RunsHere(*currentState); }

void StateMachine::RpcSync(const std::string& prevId, const std::string& curId, const std::string& pendingId) {
    if (!prevId.empty()) previousState = Find(prevId);
    // An id that is not registered on this peer leaves the current state as it was.
    if (const Ref<State> mirrored = Find(curId)) currentState = mirrored;
    pendingStateId = pendingId;
}

void StateMachine::OnFrame() {
    if (CurrentRunsHere()) currentState->OnUpdate();
    // Reads currentState again, since OnUpdate may have switched it. The walk also happens when
    // the current state does not run on this peer, so that states which do run here can still be
    // entered.
    if (currentState) WalkAllowedStates(*currentState);
}

void StateMachine::WalkAllowedStates(State& from) {
    for (State::Allowed& allowed : from.allowedStates) {
        // Looks the id up only when the number of registered states has changed. With 4
        // registered, the first walk turns 0 into 4 and searches; later walks skip the search
        // until a fifth arrives.
        if (std::exchange(allowed.lookedAmong, registeredStates.size()) != registeredStates.size())
            allowed.state = Find(allowed.id);
        if (!allowed.state || !RunsHere(*allowed.state)) continue;
        if (allowed.state->IsValid()) {
            Set(allowed.id);
            // The remaining entries belong to a state that has just been left.
            return;
        }
        // A parallel step may have switched the machine: the state that is current now says what runs beside it.
        const State::Allowed* entry = currentState == &from ? &allowed : currentState->FindAllowed(allowed.id);
        if (entry && entry->parallel) allowed.state->OnUpdate();
    }
}

void StateMachine::OnTriggerEnter(Collider& other) {
    if (CurrentRunsHere()) TriggerEnter(other);
}

void StateMachine::OnTriggerExit(Collider& other) {
    if (CurrentRunsHere()) TriggerExit(other);
}

}  // namespace Tavrisk
