#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

class State_MC_Move;

/// The base of every world object that the player taps: the fighter walks to it, and on arrival it acts.
/// Its collider lies on the layer "Interactible". A typical heir:
///
///     Ref<Object> OnClicked() override { return completed ? nullptr : AwaitArrivalAt(startObj); }
///     void OnIndicatorClicked() override { if (!completed) SendFighterTo(startObj); }
///     void OnLocationReached() override { if (AcceptArrival(Position(), 4)) Talk(); }
class ClickableElement : public NetComponent {
public:
    /// Asked once for each tap: the object to walk to, or none to refuse.
    virtual Ref<Object> OnClicked() = 0;
    /// Each frame of a walk towards the element, except the frame of arrival.
    virtual void UpdateClicker(Object& /*clicker*/) {}
    /// The marker of the `Indicator` beside it was tapped. The indicator calls this: an heir subscribes to nothing.
    virtual void OnIndicatorClicked() {}
    /// A walk begun by `AwaitArrivalAt` or `SendFighterTo` has ended, perhaps short of its goal.
    virtual void OnLocationReached() {}

protected:
    /// The walk state of the local fighter, or absent.
    static Ref<State_MC_Move> FighterWalk();
    /// On all three axes; infinite without a local fighter.
    static float FighterDistanceTo(Vec3 point);

    /// For `OnClicked`: waits for the end of the tap's walk and answers `spot`; none without a fighter that walks.
    Ref<Object> AwaitArrivalAt(Ref<Object> spot);
    /// For `OnIndicatorClicked`: starts a scripted walk to `spot` and waits for its end.
    void SendFighterTo(Ref<Object> spot);
    /// For `OnLocationReached`: when the fighter is within `reach` of `point`, stops waiting and answers true.
    bool AcceptArrival(Vec3 point, float reach);
    /// The same for a fighter that has to come nearer than `reach`.
    bool AcceptArrivalCloserThan(Vec3 point, float reach);
    void StopAwaitingArrival();

    // The marker of the `Indicator` beside it; both do nothing without one.
    void ShowMarker(bool shown) const;
    void RemoveMarker() const;
};

}  // namespace Tavrisk
