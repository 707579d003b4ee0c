#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

class State;

/// Runs the current state of an actor, switches between its states by id and mirrors each switch to the other peers.
class StateMachine : public NetComponent {
public:
    Ref<State> currentState;
    /// Where `Pop` returns to.
    Ref<State> defaultState;
    Ref<State> previousState;
    /// Switches are not mirrored.
    bool clientOnly = false;
    /// An id that was asked for before its state registered.
    std::string pendingStateId;
    std::map<std::string, Ref<State>, std::less<>> registeredStates;
    /// The object's trigger contacts, relayed while the current state runs on this peer.
    Event<Collider&> TriggerEnter;
    Event<Collider&> TriggerExit;

    void Register(State& state, bool isDefault);
    /// Exits the current state and enters `id`, also when they are the same. An id that has not registered waits as
    /// `pendingStateId`, and the exited state stays current meanwhile.
    void Set(std::string_view id);
    void Set(const State& state);
    /// Sets the default state, never the previous one.
    void Pop();

    Ref<State> GetCurrentState() const { return currentState; }
    /// "" before the first switch.
    const std::string& CurrentStateId() const;
    bool IsIn(std::string_view id) const { return currentState && CurrentStateId() == id; }
    /// The state registered under `id`, or absent.
    Ref<State> Find(std::string_view id) const;
    bool Has(std::string_view id) const { return registeredStates.contains(id); }
    /// Whether `state` is entered, stepped and exited on this peer.
    bool RunsHere(const State& state) const;

    /// Makes the sender's state current here, without `OnExit` or `OnEnter`.
    void RpcSync(const std::string& prevId, const std::string& curId, const std::string& pendingId);

    static void Describe(Type<StateMachine>& type);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool CurrentRunsHere() const;
    void WalkAllowedStates(State& from);
};

}  // namespace Tavrisk
