/*
 * Boards a fighter onto the mecha and lets it off again, in step on the peers. A click, an arrival
 * or the automatic boarding leads to OnPlayerEnter, which sends OnboardPlayer; Exit sends
 * ExitPlayer in the same way. Each peer checks the sender, then changes its own copy: Seat and
 * Unseat swap parent, team and healing, while the controls and the HUD change hands just on the
 * pilot's device. The pilot field is the shared state that the mecha's other components read to
 * know whether, and by whom, it is driven.
 */
#include "game/player_gear/mecha/mecha_interactible.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/net/net_view.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/customization_manager.h"
#include "game/meta/texture_chooser.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/scripted/scripted_states.h"
#include "game/player_gear/controls/cooldown_hud.h"
#include "game/player_gear/mecha/mecha_hud.h"
#include "game/player_gear/mecha/state_mecha_move.h"
#include "game/player_gear/mecha/state_mecha_shoot.h"

namespace Tavrisk {
namespace {

const Register<Mecha_Interactible> types;

/// Enemies leave actors of negative teams alone.
constexpr int kSeatedTeam = -2;

template <class T>
void Enable(const Object& object, bool on) {
    // An object without the component is left as it is, so callers need no check of their own.
    if (const Ref<T> part = object.Get<T>()) part->SetEnabled(on);
}

/// A seated fighter is moved by its seat alone.
void SetSelfPropelled(const Object& fighter, bool on) {
    // A kinematic body ignores forces; the agent and the NetTransform go off with it, since each
    // would write a position of its own over the seat's.
    if (const Ref<Body> body = fighter.Get<Body>()) body->isKinematic = !on;
    Enable<NavAgent>(fighter, on);
    Enable<NetTransform>(fighter, on);
}

}  // namespace

void Mecha_Interactible::Describe(Type<Mecha_Interactible>& type) {
    using T = Mecha_Interactible;
    type.Fields<&T::minDistanceBeforeEntry, &T::seatTransform, &T::smokeFX, &T::maxHealthForSmoke>()
        .Fields<&T::mediumLifeLevel, &T::hideExitButton, &T::hasCooldown, &T::startClip, &T::exitClip>()
        .Fields<&T::autoOnboardPlayer, &T::onPlayerStart, &T::pilot>()
        .SharedFields<&Shared::mechaPiloting, &Shared::mechaPilotingStatic>()
        .Operations<&T::Exit, &T::ShowExitButton>()
        .MemberRemotes<&T::OnboardPlayer, &T::ExitPlayer>();
}

// Not at the start: a fighter that spawns in the seat may board before that.
void Mecha_Interactible::OnCreate() {
    mechaHealth = Get<Health>();
    // Read before anyone boards, because Seat overwrites the mecha's team and Unseat needs this
    // value to restore it.
    defaultTeamId = mechaHealth->teamId;
}

void Mecha_Interactible::OnStart() {
    if (smokeFX) smokeFX->Stop();
}

void Mecha_Interactible::OnFrame() {
    const int life = mechaHealth->currentHealth;
    if (pilot && mechaHUD && mechaHUD->curLife != life) mechaHUD->SetText(static_cast<float>(life));
    const Ref<Object> player = autoOnboardPlayer ? GameManager::LocalPlayerObject() : nullptr;
    // Until the remote call has set the pilot, this asks again each frame; OnboardPlayer drops the
    // surplus requests, since the mecha is no longer free by then.
    if (player && !pilot) OnPlayerEnter(*player);
    if (smokeFX) UpdateSmoke();
}

void Mecha_Interactible::UpdateSmoke() {
    const int life = mechaHealth->currentHealth;
    // At exactly the limit the smoke stays as it is. With 10, a fall to 9 starts it, a rise to 11
    // stops it, and 0 stops it too.
    if (life == maxHealthForSmoke) return;
    const bool smokes = life > 0 && life < maxHealthForSmoke;
    // Acting on a change alone keeps running smoke from being restarted each frame.
    if (smokes == smokeFX->IsPlaying()) return;
    smokes ? smokeFX->Play() : smokeFX->Stop();
}

bool Mecha_Interactible::IsFree() const { return !pilot && mechaHealth->IsAlive(); }

bool Mecha_Interactible::HasLocalPilot() const {
    // Without a pilot there is no view, so the answer is false and not a failure.
    const Ref<NetView> view = pilot ? pilot->Get<NetView>() : nullptr;
    return view && view->IsMine();
}

bool Mecha_Interactible::SentByPilot() const {
    const Ref<NetView> view = pilot ? pilot->Get<NetView>() : nullptr;
    return view && Sender() == view->Owner();
}

bool Mecha_Interactible::SentByOwnerOf(const Health& fighter) {
    const Ref<NetView> view = fighter.View();
    return view && Sender() == view->Owner();
}

// A mecha without a network view has no owner to compare with, so the master takes that part.
bool Mecha_Interactible::SentByOwnerOfMecha() const { return HasView() ? Sender() == View()->Owner() : SentByMaster(); }

Ref<Object> Mecha_Interactible::OnClicked() { return mechaHealth->IsAlive() ? AwaitArrivalAt(Self()) : nullptr; }

void Mecha_Interactible::UpdateClicker(Object& clicker) {
    if (!pilot && Distance(clicker.Position(), Position()) <= minDistanceBeforeEntry) OnPlayerEnter(clicker);
}

void Mecha_Interactible::OnIndicatorClicked() {
    const Ref<State_MC_Move> walk = FighterWalk();
    if (walk && walk->IsAllowed()) walk->ForceClick(Self());
}

// A fighter that already stands against the mecha arrives without a single step.
void Mecha_Interactible::OnLocationReached() {
    StopAwaitingArrival();
    if (const Ref<Object> player = GameManager::LocalPlayerObject()) UpdateClicker(*player);
}

void Mecha_Interactible::OnPlayerEnter(Object& playerObj) {
    const Ref<NetView> view = playerObj.Get<NetView>();
    if (!view) return;
    const std::shared_ptr<CharColor>& chosen = CustomizationManager::Statics().curColor;
    // The colour is this device's own choice, so it travels with the request for the other peers
    // to paint the mecha alike; without a choice it is white.
    SendToAll<&Mecha_Interactible::OnboardPlayer>(view->Id(),
                                                  Utils::GetArrayFromColor(chosen ? chosen->color : kWhite));
    RemoveMarker();
    if (!std::exchange(eventTriggered, true)) onPlayerStart();
}

void Mecha_Interactible::OnboardPlayer(int viewId, const std::vector<float>& color) {
    const Ref<Health> fighter = GameManager::FindHealth(viewId);
    // Only a fighter's own player may seat it. A wreck seats nobody: its pilot would go down with it when it is
    // removed.
    if (!IsFree() || !fighter || !fighter->Get<State_MC_Pilot>() || !SentByOwnerOf(*fighter)) return;
    // Seat comes first because HandOverControls reads the pilot that it sets.
    Seat(*fighter);
    if (const Ref<NavAgent> agent = Get<NavAgent>(); agent && IsMine()) {
        agent->SetEnabled(true);
        // OFF allows IDLE, which is valid now that there is a pilot, so the mecha can switch on
        // from here.
        Get<StateMachine>()->Set(MechaStateId::OFF);
    }
    if (fighter->IsMine()) HandOverControls(*fighter);
    PlayBeside(*this, startClip);
    Paint(Utils::GetColorFromArray(color).value_or(kWhite));
}

void Mecha_Interactible::Seat(Health& fighter) {
    // An obstacle would block the very spot the mecha's own agent has to walk from, so it goes
    // before OnboardPlayer enables that agent.
    Enable<NavObstacle>(Self(), false);
    SetSelfPropelled(fighter.Self(), false);
    if (const Ref<State_Mecha_Shoot> shoot = Get<State_Mecha_Shoot>()) shoot->ForceResetRotation();
    // Without a seat transform the fighter sits at the mecha's own origin.
    Object& seat = seatTransform ? *seatTransform : Self();
    fighter.Self().SetPosition(seat.Position());
    fighter.Self().SetRotation(seat.Rotation());
    fighter.Self().SetParent(seat);
    // The mecha fights for its pilot's team. With a fighter of team 1 and a mecha of team 0, the
    // mecha becomes 1 and the fighter -2; Unseat gives back 1 and 0.
    mechaHealth->teamId = std::exchange(fighter.teamId, kSeatedTeam);
    // Healing that the pilot receives goes to the mecha as well; the health pointer is the key by
    // which Unseat removes this handler.
    fighter.Healed.Add(mechaHealth.Pointer(), &Health::AddHealthPoints);
    pilot = fighter.Self();
    Statics().mechaPiloting = true;
}

void Mecha_Interactible::HandOverControls(Health& fighter) {
    // By id, since the states of a fighter that spawns in the seat have not started.
    fighter.Get<StateMachine>()->Set("State_MC_Pilot");
    fighter.Get<State_MC_Pilot>()->mecha = this;
    if (const Ref<State_Mecha_Move> move = Get<State_Mecha_Move>()) move->RegisterToPlayerGestures(*pilot);
    if (const Ref<State_Mecha_Shoot> shoot = Get<State_Mecha_Shoot>()) shoot->RegisterToPlayerGestures(*pilot);
    if (hasCooldown) Statics().mechaPilotingStatic = true;

    const Ref<HUDManager> hud = HUDManager::Find();
    // Without a HUD the pilot still has the controls, and just the display is skipped.
    mechaHUD = hud ? hud->ActivateMechaMode(true, this) : nullptr;
    if (!mechaHUD) return;
    mechaHUD->lifeMinRed = maxHealthForSmoke;
    mechaHUD->lifeMinOrange = mediumLifeLevel;
    Utils::SetActive(mechaHUD->exitButton, !hideExitButton);
    Utils::SetActive(mechaHUD->cooldown, hasCooldown);
    mechaHUD->SetText(static_cast<float>(mechaHealth->currentHealth));
}

void Mecha_Interactible::Exit() {
    if (pilot) SendToAll<&Mecha_Interactible::ExitPlayer>(pilot->Get<NetView>()->Id());
}

void Mecha_Interactible::ExitPlayer(int viewId) {
    const Ref<Health> fighter = GameManager::FindHealth(viewId);
    // A late or repeated call names a fighter that is no longer the pilot and is dropped here.
    if (!fighter || !pilot || pilot != &fighter->Self()) return;
    // The pilot's player leaves, and the mecha's owner ejects it when it blows up; nobody else unseats anyone.
    if (!SentByOwnerOf(*fighter) && !SentByOwnerOfMecha()) return;
    // This has to run before Unseat, which clears the pilot whose gestures are unregistered.
    if (fighter->IsMine()) TakeBackControls(*fighter);
    if (IsMine()) {
        // A destroyed mecha is left in its current state, since switching to OFF would cut into
        // the explosion that ejected the pilot.
        if (mechaHealth->IsAlive()) Get<StateMachine>()->Set(MechaStateId::OFF);
        Enable<NavAgent>(Self(), false);
    }
    PlayBeside(*this, exitClip);
    Unseat(*fighter);
    Paint(kWhite);
}

void Mecha_Interactible::TakeBackControls(Health& fighter) {
    // First, or leaving the pilot's state would call back here.
    fighter.Get<State_MC_Pilot>()->mecha = nullptr;
    if (hasCooldown) {
        if (mechaHUD) Utils::SetActive(mechaHUD->cooldown, false);
        Statics().mechaPilotingStatic = false;
    }
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->ActivateMechaMode(false, nullptr);
    if (const Ref<State_Mecha_Move> move = Get<State_Mecha_Move>()) move->UnregisterFromPlayerGestures(*pilot);
    if (const Ref<State_Mecha_Shoot> shoot = Get<State_Mecha_Shoot>()) shoot->UnregisterFromPlayerGestures(*pilot);
    fighter.Get<StateMachine>()->Set("State_MC_Idle");
}

void Mecha_Interactible::Unseat(Health& fighter) {
    Object& leaver = fighter.Self();
    leaver.SetParent(Self().Parent());
    leaver.SetForward(Flat(Forward()));
    leaver.SetPosition(Position());
    // The agent has to be enabled again before it can be told to move.
    SetSelfPropelled(leaver, true);
    // It steps down in front, along the mesh, so that it never lands beyond a wall or a ledge.
    if (const Ref<NavAgent> agent = leaver.Get<NavAgent>()) agent->Move(Forward() * minDistanceBeforeEntry);
    // The obstacle returns once the leaver has been moved off the mecha's spot.
    Enable<NavObstacle>(Self(), true);
    pilot = nullptr;
    Statics().mechaPiloting = false;
    // The reverse of the swap in Seat: the fighter takes back the team that the mecha carried.
    fighter.teamId = std::exchange(mechaHealth->teamId, defaultTeamId);
    fighter.Healed.RemoveAll(mechaHealth.Pointer());
}

void Mecha_Interactible::Paint(Color color) {
    const Ref<TextureChooser> body = Get<TextureChooser>();
    TextureLayer* layer = body ? body->LayerAt(0) : nullptr;
    if (!layer) return;
    layer->tintColor = color;
    // The new tint shows once the texture is built again.
    body->Build();
}

void Mecha_Interactible::ShowExitButton(bool show) {
    // Where no HUD was handed over, the call ends here and hideExitButton keeps its value;
    // otherwise the choice is kept for the next boarding.
    if (!mechaHUD || !mechaHUD->exitButton) return;
    mechaHUD->exitButton->SetActive(show);
    hideExitButton = !show;
}

}  // namespace Tavrisk
