/*
 * Gathers the in-game HUD: damage numbers, warnings, ammo, rescue notices, pause pages, dialogs
 * and the mecha display. Other code calls its methods for single events, while ammo is read each
 * frame from the shared state. Widgets are assigned from outside, and most steps pass over one
 * that is absent. World-bound widgets go through `ShowOnWorldPoint`, and the rescue and poster
 * notices share `ShowRescue`.
 */
#include "game/core/hud_manager.h"
#include "game/core/capped_sum.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/music_keeper.h"
#include "game/core/state.h"
#include "game/core/time_manager.h"
#include "game/core/utils.h"
#include "game/encounters/waves/boss_hud.h"
#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/golems/challenge_dialog.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_title.h"
#include "game/levels/network/player_network.h"
#include "game/levels/pickups/score_manager.h"
#include "game/levels/puzzles/password_hud.h"
#include "game/meta/perks/perk_hud.h"
#include "game/player_gear/mecha/mecha_hud.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

const Register<HUDManager> types;

constexpr float kNumberHeight = 2;
constexpr float kFocusHeight = 0.5f;
// Seconds in which further hits on the player join the number already shown.
constexpr float kMergeWindow = 0.2f;
// From this damage on, a word stands in for the number.
constexpr int kKillingDamage = 1000;
constexpr Color kKilledColor{1, 0, 0, 1};
constexpr float kPayInterval = 0.03f;
constexpr float kPosterVolume = 0.8f;

// 999 is written as a number, 1000 as the word.
std::string DamageText(int damage) { return damage >= kKillingDamage ? "KILLED!" : std::to_string(damage); }

void Write(Ref<Text> label, std::string text) {
    if (label) label->text = std::move(text);
}

void Replay(Ref<Animator> animator, std::string_view state) {
    if (animator) animator->Replay(state);
}

// Pays one point at a time so that the score is seen to climb: the first at once, then one every
// 0.03 s, so 10 points take about 0.3 s. A count of 0 or less pays nothing.
Routine PayIntoScore(int count) {
    for (int paid = 0; paid < count; ++paid) {
        ++ScoreManager::Statics().score;
        co_await Seconds(kPayInterval);
    }
}

}  // namespace

void HUDManager::Describe(Type<HUDManager>& type) {
    using T = HUDManager;
    type.Fields<&T::damageCountTemplate, &T::warningIconTemplate, &T::warningClip, &T::damageParentTransform>()
        .Fields<&T::targetIcon, &T::cinematicAnimator, &T::ammoTxt, &T::ammoAnim, &T::ammoInfinite>()
        .Fields<&T::moneyBonusText, &T::moneyBonusAnim, &T::cageRescuerAnimator, &T::cageRescuerTitle>()
        .Fields<&T::cageRescuerText, &T::cageRescueBonusObj, &T::cageRescueAudio, &T::posterFoundAudio>()
        .Fields<&T::pausePanel, &T::pausePages, &T::pauseLevelTitle, &T::statusContainer, &T::mechaHUD>()
        .Fields<&T::perkHUD, &T::guiCamera, &T::dialog, &T::fadeAnim, &T::fadeImage, &T::gameOver, &T::revival>()
        .Fields<&T::audioGameOver, &T::timerText, &T::bossBar, &T::passwordHUD, &T::levelTitle, &T::messager>()
        .Fields<&T::challengeDialog, &T::challengeRewardDialog, &T::levelClearedScreen, &T::battleAnimator>()
        .Fields<&T::battleMoveLeftAnimator, &T::battleMoveRightAnimator, &T::hitText, &T::hitTextMsg>()
        .Fields<&T::staminaTxtObj>()
        .SharedFields<&Shared::gamePaused, &Shared::ammoCount>()
        .Operations<&T::DisplayDamage, &T::DisplayWarning, &T::ShowFocus, &T::SetCinematic, &T::AddMoneyBonus>()
        .Operations<&T::DisplayPosterFound, &T::DisplayCageRescue, &T::DisplayCageRescueUnique>()
        .Operations<&T::Pause, &T::ShowPausePage, &T::ExitMecha, &T::UseScreenSpaceMode>()
        .Operations<&T::CancelDialog, &T::CloseDialog, &T::ReplaceReviveScreen>();
}

void HUDManager::OnStart() {
    Utils::SetActive(gameOver, false);
    // The title stays empty without a current level and in scenes whose name starts with
    // "Survival".
    const bool named = LevelManager::Statics().currentLevel && !Engine::Current().SceneName().starts_with("Survival");
    Write(pauseLevelTitle, named ? LevelManager::GetCurrentLevelFullName() : "");
}

void HUDManager::OnFrame() {
    if (lastPlayerDamageTime > 0) lastPlayerDamageTime -= Clock::Delta();
    ShowAmmo();
}

void HUDManager::ShowAmmo() {
    const int ammoCount = Statics().ammoCount;
    // Kept on purpose every frame, not only on a change: back from infinite to the last count, the icon would stay.
    Utils::SetActive(ammoInfinite, ammoCount == INFINITE_AMMO);
    // While ammo is infinite, the last finite count and its text stay untouched. Coming back to
    // the same count therefore needs no rewrite.
    if (ammoCount == INFINITE_AMMO || ammoCount == prevAmmoCount) return;
    // Compared before `prevAmmoCount` is updated: the pop plays only on a gain, not on a shot.
    if (ammoCount > prevAmmoCount) Replay(ammoAnim, "Gun_Ammo_Pop");
    prevAmmoCount = ammoCount;
    Write(ammoTxt, std::to_string(ammoCount));
}

// Merges quick hits on the player into one number: 3 and then 4 in the same colour within 0.2 s
// show 7. The window runs from the first hit and merging doesn't renew it, so steady damage still
// brings up new numbers. Other targets get a number for each hit.
void HUDManager::DisplayDamage(Vec3 worldPosition, int damage, Color color, bool isPlayer) {
    if (isPlayer && lastPlayerDamageTime > 0 && color == lastPlayerDamageColor) {
        // The sum goes through `CappedSum` rather than a plain addition, as merged hits may be
        // very large.
        lastPlayerDamageCount = CappedSum(lastPlayerDamageCount, damage);
        Write(lastPlayerDamageTextAI, DamageText(lastPlayerDamageCount));
        return;
    }
    lastPlayerDamageColor = color;
    const Ref<Object> number = ShowOnWorldPoint(damageCountTemplate, worldPosition + kNumberHeight * kUp);
    const Ref<Text> label = number ? number->GetBelow<Text>() : nullptr;
    Write(label, DamageText(damage));
    if (label) label->color = damage >= kKillingDamage ? kKilledColor : color;
    // Only a player's number is remembered for merging.
    if (!isPlayer) return;
    lastPlayerDamageTime = kMergeWindow;
    lastPlayerDamageTextAI = label;
    lastPlayerDamageCount = damage;
}

// Hands the number to the network object of the player with this id; if none is found, nothing is
// shown.
void HUDManager::DisplayDamageNetwork(int playerNetId, Vec3 worldPosition, int damage, Color color, bool isPlayer) {
    if (const Ref<PlayerNetwork> network = GameManager::FindPlayerNetwork(playerNetId))
        network->DisplayDamage(worldPosition, damage, color, isPlayer);
}

void HUDManager::DisplayWarning(Vec3 worldPosition, float yOffset) {
    // The sound plays only if the icon could be made.
    if (ShowOnWorldPoint(warningIconTemplate, worldPosition + yOffset * kUp)) Play(warningClip);
}

// Falls back to the HUD itself as parent. The rect is placed at once, so the widget doesn't wait
// for a late frame to stand right; a `TextAnchor`, if it has one, then keeps it on the point.
// Returns null when nothing was made.
Ref<Object> HUDManager::ShowOnWorldPoint(const TemplateId& widget, Vec3 worldPoint) {
    const Ref<Object> made = InstantiateUnder(widget, damageParentTransform ? damageParentTransform : Self());
    if (!made) return nullptr;
    if (const Ref<Rect> rect = made->Get<Rect>()) rect->AnchorToWorld(worldPoint);
    if (const Ref<TextAnchor> anchor = made->Get<TextAnchor>()) anchor->worldPosition = worldPoint;
    return made;
}

// Places the widget by a point of the viewport, not of the world, so it gets no anchor to follow.
Ref<Object> HUDManager::InstantiateTemplate(const TemplateId& widget, Vec2 viewportPoint) {
    const Ref<Object> made = InstantiateUnder(widget, Self());
    if (const Ref<Rect> rect = made ? made->Get<Rect>() : nullptr) rect->SetAnchor(viewportPoint);
    return made;
}

void HUDManager::ShowFocus(Vec3 worldPosition, bool shown) {
    if (!targetIcon) return;
    // Must be read before `SetActive`, which would hide the change. Calling this every frame thus
    // moves the icon but plays its entrance only once.
    const bool appears = shown && !targetIcon->IsActiveSelf();
    targetIcon->SetActive(shown);
    if (appears) Replay(targetIcon->Get<Animator>(), "GunTargetShow");
    const Ref<Rect> rect = targetIcon->Get<Rect>();
    if (shown && rect) rect->AnchorToWorld(worldPosition + kFocusHeight * kUp);
}

void HUDManager::SetCinematic(bool on) {
    if (cinematicAnimator) cinematicAnimator->Play(on ? "Start" : "End");
}

// The text shows the full count at once, while the score catches up point by point in the routine.
void HUDManager::AddMoneyBonus(int count, const std::string& text) {
    Write(moneyBonusText, fmt::format("{}  ( {} )", count, text));
    Replay(moneyBonusAnim, "newBonus");
    StartRoutine(PayIntoScore(count));
}

void HUDManager::DisplayPosterFound() {
    const std::size_t found = DataManager::Statics().unlockedWantedPosters.size();
    ShowRescue(posterFoundAudio, kPosterVolume, "Posters", std::to_string(found), true);
}

void HUDManager::DisplayCageRescue() {
    // The total of 3 is fixed: two rescued cages read "2/3".
    ShowRescue(cageRescueAudio, 1, "Saved_Rabbits", fmt::format("{}/3", LevelManager::Statics().rescuedCages), false);
}

void HUDManager::DisplayCageRescueUnique() { ShowRescue(cageRescueAudio, 1, "Saved_Rabbits", "Tobrek", false); }

// Common course of the notices: music, sound, title, text, then the animation last, when the texts
// are already in place.
void HUDManager::ShowRescue(const SoundId& sound, float volume, std::string_view titleEntry, const std::string& text,
                            bool showBonus) {
    if (const Ref<MusicKeeper> music = FindWithTag<MusicKeeper>("MusicManager")) music->FadeIn();
    Play(sound, volume);
    Write(cageRescuerTitle, Localize("GameHUD", titleEntry));
    Write(cageRescuerText, text);
    Utils::SetActive(cageRescueBonusObj, showBonus);
    Replay(cageRescuerAnimator, "Rescue");
}

void HUDManager::Play(const SoundId& sound, float volume) {
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->PlayOneShot(sound, volume);
}

void HUDManager::Pause() {
    // A reference to the shared flag, so the toggle is seen by everything that reads it.
    bool& paused = Statics().gamePaused;
    paused = !paused;
    // Resuming sets the scale to 1, whatever it was before the pause.
    TimeManager::SetTimeScale(paused ? 0 : 1);
    Utils::SetActive(pausePanel, paused);
    // Each pause opens on the first page, whichever was shown last.
    if (paused) ShowPausePage(0);
}

// Hides all pages first, so at most one is visible. An index out of range, such as -1, leaves
// none.
void HUDManager::ShowPausePage(int index) {
    for (const Ref<Object>& page : pausePages) Utils::SetActive(page, false);
    if (index >= 0 && index < std::ssize(pausePages)) Utils::SetActive(pausePages[index], true);
}

// Looks up the player's parts once and keeps them; registering another player replaces them all.
void HUDManager::RegisterPlayer(Object& localPlayer) {
    player = localPlayer;
    playerHealth = localPlayer.Get<Health>();
    playerStateMachine = localPlayer.Get<StateMachine>();
    playerStateSuperCharge = localPlayer.GetNamed("State_MC_Super_Charge").As<State>();
}

// Swaps the fighter's status and perks for the mecha display, or back. `mecha` is stored in both
// cases, so what is passed on leaving decides whether `ExitMecha` still has a target. The returned
// display may be absent.
Ref<MechaHUD> HUDManager::ActivateMechaMode(bool activate, Ref<Mecha_Interactible> mecha) {
    currentMecha = mecha;
    Utils::SetActive(statusContainer, !activate);
    Utils::SetActive(perkHUD, !activate);
    Utils::SetActive(mechaHUD, activate);
    return mechaHUD;
}

void HUDManager::ExitMecha() {
    if (currentMecha) currentMecha->Exit();
}

void HUDManager::UseScreenSpaceMode(bool on) {
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!canvas) return;
    canvas->camera = guiCamera;
    // Camera space needs a camera to draw through, so without `guiCamera` the canvas stays an
    // overlay even when `on` is true.
    canvas->space = on && guiCamera ? CanvasSpace::Camera : CanvasSpace::Overlay;
}

void HUDManager::CancelDialog() {
    if (dialog) dialog->Cancel();
}

void HUDManager::CloseDialog() {
    if (dialog) dialog->Close();
}

}  // namespace Tavrisk
