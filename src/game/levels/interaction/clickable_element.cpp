/*
 * Links a world object to the end of the local fighter's walk. An heir begins to wait through
 * `AwaitArrivalAt` or `SendFighterTo`, and its `OnLocationReached` ends the waiting through one of
 * the accepting methods. If the fighter stopped too far away the subscription stays, so the end of
 * a later walk is tested again.
 */
#include "game/levels/interaction/clickable_element.h"

#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/levels/interaction/indicator.h"
#include "game/player/movement/state_mc_move.h"

namespace Tavrisk {

Ref<State_MC_Move> ClickableElement::FighterWalk() { return GameManager::LocalPlayer<State_MC_Move>(); }

float ClickableElement::FighterDistanceTo(Vec3 point) {
    const Ref<Object> fighter = GameManager::LocalPlayerObject();
    // Infinity fails both tests of arrival for any finite reach.
    return fighter ? Distance(fighter->Position(), point) : kInfinity;
}

Ref<Object> ClickableElement::AwaitArrivalAt(Ref<Object> spot) {
    const Ref<State_MC_Move> walk = FighterWalk();
    if (!walk || !spot) return nullptr;
    // A refused walk leaves an earlier subscription in place, and one arrival must act once.
    StopAwaitingArrival();
    walk->MoveToEnded.Add(this, &ClickableElement::OnLocationReached);
    return spot;
}

void ClickableElement::SendFighterTo(Ref<Object> spot) {
    const Ref<State_MC_Move> walk = FighterWalk();
    if (!walk || !spot) return;
    // The waiting begins after this call, so an end that it might raise for an earlier walk is not
    // taken for this arrival.
    walk->GoTo(spot->Position());
    AwaitArrivalAt(spot);
}

bool ClickableElement::AcceptArrival(Vec3 point, float reach) {
    if (FighterDistanceTo(point) > reach) return false;
    StopAwaitingArrival();
    return true;
}

// Differs only at the limit: at a distance of 4 with a reach of 4 this refuses, while
// `AcceptArrival` accepts.
bool ClickableElement::AcceptArrivalCloserThan(Vec3 point, float reach) {
    if (FighterDistanceTo(point) >= reach) return false;
    StopAwaitingArrival();
    return true;
}

void ClickableElement::StopAwaitingArrival() {
    if (const Ref<State_MC_Move> walk = FighterWalk())
        walk->MoveToEnded.Remove(this, &ClickableElement::OnLocationReached);
}

void ClickableElement::ShowMarker(bool shown) const {
    if (const Ref<Indicator> indicator = Get<Indicator>()) Utils::SetActive(indicator->indicatorObj, shown);
}

// Destroys the `Indicator` itself, so `ShowMarker` cannot bring the marker back afterwards.
void ClickableElement::RemoveMarker() const {
    if (const Ref<Indicator> indicator = Get<Indicator>()) indicator->Destroy();
}

}  // namespace Tavrisk
