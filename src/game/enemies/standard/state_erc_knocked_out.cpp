/*
 * Holds a badly hurt enemy stunned for a few seconds and lets the local fighter finish it off.
 * Entry shows a marker and starts the timer. A click on the marker sends the fighter over, and an
 * arrival that is near enough starts the fighter's finisher state. Hits of the finisher type get
 * their own damage, pickups and combo bonus in `TakeDamage`. Leaving the state for whatever reason
 * takes back the listeners, the marker and the outline.
 */
#include "game/enemies/standard/state_erc_knocked_out.h"

#include "engine/render/renderer.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/utils.h"
#include "game/encounters/destructible_manager.h"
#include "game/enemies/shared/stun_look.h"
#include "game/levels/interaction/indicator.h"
#include "game/levels/level_manager.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

const Register<State_ERC_KnockedOut> types;

constexpr int kLimitPercent = 20;
/// Where the fighter is sent, in front of the enemy, and how near it must have come.
constexpr float kFinisherStand = 0.5f;
constexpr float kFinisherReach = 4;
constexpr int kFinisherDamage = 1000;
constexpr float kFinisherShake = 0.08f;
constexpr int kFinisherBonus = 3;
constexpr int kPickupsOfEachKind = 2;
/// From this level on the player has a super attack to charge.
constexpr LevelId kSuperLevel = LevelId::Of(1, 5);

}  // namespace

void State_ERC_KnockedOut::Describe(Type<State_ERC_KnockedOut>& type) {
    using T = State_ERC_KnockedOut;
    type.Base<DamageIntake>()
        .Fields<&T::duration, &T::renderer, &T::iconClickedAudio, &T::alreadyTriggered>()
        .OwnerRemotes<&T::RpcInstantiateDashHitKnockedOut, &T::RpcInstantiateGunHitKnockedOut>()
        .OwnerRemotes<&T::RpcSetOutlineColorKnocked>();
}

void State_ERC_KnockedOut::OnInit() {
    serverOnly = true;
    Allow(EnemyStateId::DEATH);
    indicator = Get<IndicatorTimer>();
    if (!indicator) return;
    indicator->show = false;
    indicator->SetEnabled(true);
}

bool State_ERC_KnockedOut::HealthLimitReached() const {
    if (alreadyTriggered || !health || !health->IsAlive()) return false;
    // Multiplying instead of dividing keeps integer rounding out of the limit. With a starting
    // health of 150, 29 is low enough (2900 < 3000) and 30 is not.
    return health->currentHealth * 100 < health->startingHealth * kLimitPercent;
}

void State_ERC_KnockedOut::OnEnter() {
    if (indicator) ShowMarker();
    // Nothing here clears this again, so `HealthLimitReached` refuses every later knock-out.
    alreadyTriggered = true;
    SendToAll<&State_ERC_KnockedOut::RpcInstantiateDashHitKnockedOut>(EffectPoint());
    Listen();
    stunTimer = duration;
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    EnableAgent(true);
    PlayAnimation("knocked_out");
    SendToAll<&State_ERC_KnockedOut::RpcSetOutlineColorKnocked>(Utils::GetArrayFromColor(kWhite), true);
}

void State_ERC_KnockedOut::OnUpdate() {
    stunTimer -= Clock::Delta();
    if (stunTimer <= 0) Exit();
}

void State_ERC_KnockedOut::OnExit() {
    EnableAgent(false);
    StopListening();
    StopAwaitingFighter();
    if (indicator) RemoveMarker();
    SendToAll<&State_ERC_KnockedOut::RpcSetOutlineColorKnocked>(Utils::GetArrayFromColor(kBlack), false);
}

void State_ERC_KnockedOut::RpcSetOutlineColorKnocked(const std::vector<float>& colorArr, bool /*on*/) {
    StunLook::Of(Self()).SetOutline(colorArr, renderer);
}

void State_ERC_KnockedOut::ShowMarker() {
    indicator->Clicked.Add(this, &State_ERC_KnockedOut::OnIndicatorClicked);
    indicator->Show();
    indicator->DisplayIndicator();
    // The marker gets the same duration as `stunTimer`, so it counts down the time that is left
    // for the finisher.
    indicator->StartTimer(duration);
}

void State_ERC_KnockedOut::RemoveMarker() {
    indicator->Clicked.RemoveAll(this);
    // The knock-out does not come twice, so the marker is not kept. Clearing the reference makes
    // the checks in `OnEnter` and `OnExit` skip it from then on.
    indicator->Destroy();
    indicator = nullptr;
}

void State_ERC_KnockedOut::OnIndicatorClicked() {
    PlayOneShot(iconClickedAudio);
    // This must come before `moveState` is replaced, as it works on the old one. Without it, a
    // second click could leave two listeners and have one arrival handled twice.
    StopAwaitingFighter();
    moveState = GameManager::LocalPlayer<State_MC_Move>();
    if (!moveState) return;
    moveState->GoTo(Position() + kFinisherStand * Forward());
    moveState->MoveToEnded.Add(this, &State_ERC_KnockedOut::OnLocationReached);
}

void State_ERC_KnockedOut::StopAwaitingFighter() {
    if (moveState) moveState->MoveToEnded.RemoveAll(this);
}

void State_ERC_KnockedOut::OnLocationReached() {
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    // A walk that ends more than 4 units away starts nothing, but the listener stays, so a later
    // walk that ends nearer still counts.
    if (!fighter || Distance(fighter->Position(), Position()) > kFinisherReach) return;
    StopAwaitingFighter();
    // The height difference is dropped, so the fighter turns towards the enemy without tilting.
    fighter->Self().SetForward(Flat(Position() - fighter->Position()));
    if (const Ref<State> finisher = fighter->stateMachine->Find("State_MC_Finisher")) finisher->Set();
}

void State_ERC_KnockedOut::TakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    // A finisher deals more than its hit may say, so `Suffer` is told the amount that was really
    // dealt.
    int dealt = hit.amount;
    if (hit.type == DamageType::FINISHER)
        dealt = TakeFinisher(hit);
    else
        LowerHealth(hit.amount);
    Suffer(hit, dealt);
}

int State_ERC_KnockedOut::TakeFinisher(const Hit& hit) {
    CameraFollow::ShakeMain(kFinisherShake);
    // The damage is never less than the health that is left: an enemy with 90 takes 1000, and one
    // with 1500 takes 1500.
    const int damage = std::max(health->currentHealth, kFinisherDamage);
    LowerHealth(damage);
    DropFinisherPickups();
    SendToAll<&State_ERC_KnockedOut::RpcInstantiateGunHitKnockedOut>(hit.point);
    ComboManager::Statics().battleBonus += kFinisherBonus;
    if (const Ref<DamageImage> flash = DamageImage::Find()) flash->Flash(kWhite);
    return damage;
}

void State_ERC_KnockedOut::DropFinisherPickups() {
    const Ref<DestructibleManager> manager = DestructibleManager::Find();
    if (!manager) return;
    const auto drop = [&](CollectibleType kind) {
        for (int count = 0; count < kPickupsOfEachKind; ++count) manager->Drop(kind, Self());
    };
    // Money drops in either case. During the tutorial, or once `kSuperLevel` is completed, two
    // super pickups come on top, which makes four in all; a player between those two points gets
    // just the two of money.
    if (!DataManager::Statics().isTutorialCompleted || LevelManager::IsLevelCompleted(kSuperLevel))
        drop(CollectibleType::SUPER);
    drop(CollectibleType::MONEY);
}

}  // namespace Tavrisk
