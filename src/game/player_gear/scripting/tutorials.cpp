/*
 * Ties a gameplay event to a hint. OnStart calls the subclass's Listen, which subscribes through
 * ListenTo, and the first event that counts runs Complete. Complete and Cancel both end in Stop,
 * which hides the hint and unsubscribes.
 */
#include "game/player_gear/scripting/tutorials.h"

#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/mecha/state_mecha_shoot.h"

namespace Tavrisk {

const Register<TutorialSlash, TutorialMove, TutorialFire, TutorialDash, TutorialMechaFire> types;

void Tutorial::Describe(Type<Tutorial>& type) { type.Fields<&Tutorial::onCompleted>(); }

void Tutorial::OnStart() {
    // Cancel may come before the start; the hint then never shows.
    if (over) return;
    Listen();
    Utils::SetActive(hint, true);
}

// The body is defined in this file, so the tutorials that call it have to be here too.
template <class Source, class Action, class Handler>
void Tutorial::ListenTo(Ref<Source> source, Action Source::* event, Handler handler) {
    if (!source) return;
    (*source.*event).Add(this, handler);
    // Keeps the source and event in a closure, so Stop can unsubscribe without knowing their
    // types. The source is checked again because it may be gone by then.
    stopListening = [this, source, event] {
        if (source) (*source.*event).RemoveAll(this);
    };
}

void Tutorial::Complete() {
    // Stopping first means that listeners of onCompleted find IsOver true, and that further
    // actions can't complete it twice.
    Stop();
    onCompleted();
}

void Tutorial::Stop() {
    over = true;
    Utils::SetActive(hint, false);
    if (stopListening) stopListening();
}

void TutorialSlash::Describe(Type<TutorialSlash>& type) {
    type.Base<Tutorial>().Field<&Tutorial::hint>("slashTutoHUD").Fields<&TutorialSlash::gestureNameToTrack>();
}

void TutorialSlash::Listen() {
    ListenTo(GameManager::LocalPlayer<State_MC_Slash>(), &State_MC_Slash::OnSlash, [this](const std::string& stroke) {
        // Another stroke is ignored and the tutorial goes on listening.
        if (gestureNameToTrack.empty() || stroke == gestureNameToTrack) Complete();
    });
}

void TutorialMove::Describe(Type<TutorialMove>& type) { type.Base<Tutorial>().Field<&Tutorial::hint>("moveTutoHUD"); }

void TutorialMove::Listen() {
    ListenTo(GameManager::LocalPlayer<State_MC_Move>(), &State_MC_Move::OnMove, [this] { Complete(); });
}

void TutorialFire::Describe(Type<TutorialFire>& type) { type.Base<Tutorial>().Field<&Tutorial::hint>("moveTutoHUD"); }

void TutorialFire::Listen() {
    ListenTo(GameManager::LocalPlayer<State_MC_Shoot>(), &State_MC_Shoot::OnShoot, [this] { Complete(); });
}

void TutorialDash::Describe(Type<TutorialDash>& type) {
    type.Base<Tutorial>().Field<&Tutorial::hint>("dashTutoHUD").Operations<&TutorialDash::Cancel>();
}

void TutorialDash::Listen() {
    ListenTo(GameManager::LocalPlayer<State_MC_Dash>(), &State_MC_Dash::OnDash, [this] { Complete(); });
}

void TutorialMechaFire::Describe(Type<TutorialMechaFire>& type) {
    type.Base<Tutorial>().Field<&Tutorial::hint>("tutoHUD");
}

void TutorialMechaFire::Listen() {
    // Taken from this object, not from the local player as in the other tutorials.
    ListenTo(Get<State_Mecha_Shoot>(), &State_Mecha_Shoot::onShoot, [this] { Complete(); });
}

}  // namespace Tavrisk
