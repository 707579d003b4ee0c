/*
 * Runs the chain of screens that follows a level and then opens the next scene. Start-up collects
 * the items the finished level made available and enters the chain, at once or after the
 * customisation screen. `OnAdComplete` picks one screen per pass: the requested one first, then a
 * lent bonus or a new item, then a tip. Closing a screen usually starts another pass, so the flags
 * and the item queue must be updated before that pass or the same screen would open again. When
 * nothing is left to show, the chain ends at `nextScene`; the customisation and tutorial exits
 * leave it early.
 */
#include "game/core/flow/transition_screen_manager.h"

#include "engine/audio/audio_source.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/meta/bonus/tobrek_bonus_desc.h"
#include "game/meta/customization_manager.h"
#include "services/analytics.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

const Register<TransitionScreenManager> types;

constexpr const char* kChooser = "WorldChooser";

// The request is shared state that outlives this scene, so it is cleared on every way out.
// Otherwise the next chain would open with the old request.
void Leave(const std::string& scene) {
    TransitionScreenManager::Statics().transitionScreen = TransitionScreen::NONE;
    Engine::Current().LoadScene(scene);
}

void EndChain() {
    LevelManager::Statics().justCompletedLevelId = {};
    LevelManager::Statics().currentYorvBonus = nullptr;
    Leave(TransitionScreenManager::Statics().nextScene);
}

// `nextScene` is not used on this way out. The chooser is written as the next scene in both
// managers instead, and `origin` serves only the analytics event.
void LeaveForCustomization(const char* origin) {
    PerEngine<Analytics>().Send(AnalyticsEvents::OPEN_CUSTOMIZATION, {{AnalyticsEvents::PARAM_ORIGIN, origin}});
    IntroLoadingManager::Statics().nextLevel = kChooser;
    GameManager::Statics().nextLevel = kChooser;
    Leave("Character");
}

}  // namespace

void TransitionScreenManager::Describe(Type<TransitionScreenManager>& type) {
    using T = TransitionScreenManager;
    type.Fields<&T::customizationManager, &T::canvas, &T::loadingScreen, &T::dailyRewardScreen,
                &T::tutorialUpgradeScreen, &T::upgradeDeathScreen, &T::yorvBonusScreen, &T::unlockedWeaponScreen,
                &T::tipGunScreen, &T::tipSwordScreen, &T::tipFocusScreen>()
        .SharedFields<&Shared::nextScene, &Shared::transitionScreen>()
        .Operations<&T::OnCustomizationDone, &T::CloseDailyReward, &T::CloseTutorialUpgrade, &T::CloseUpgradeDeath,
                    &T::CloseYorvBonus, &T::CloseUnlockedWeapon, &T::CloseGunButton, &T::OpenCharacter,
                    &T::OpenCharacterUpgrade>();
}

void TransitionScreenManager::OnStart() {
    TimeManager::SetTimeScale(1);
    DataManager::Initialize();
    LogInfo("Transition Screen opened");
    // The queue has to be filled before the first pass looks at it. With no completed level the
    // search is skipped, as an item with an empty `minLevelId` would match the empty id.
    if (!LevelManager::Statics().justCompletedLevelId.IsNone()) LoadNewPurchasables();
    if (customizationManager)
        customizationManager->Self().SetActive(true);
    else
        OnCustomizationDone();
}

void TransitionScreenManager::LoadNewPurchasables() {
    // Taking the id out of the shared state means one completion is announced once, even if the
    // chain is left before all its items were shown.
    const LevelId completed = std::exchange(LevelManager::Statics().justCompletedLevelId, LevelId());
    for (const ItemBonus& bonus : ItemBonuses()) {
        // Only the next locked item of each bonus kind is considered, so a kind adds at most one
        // screen to the queue.
        const ItemPtr item = bonus.NextLocked();
        if (item && item->minLevelId == completed) newPurchasables.push_back(item);
    }
}

// The first kind that describes the item wins. A title key of "Blade" gives the description key
// "Blade_Desc". A null item, or one that no kind describes, gives a default bonus.
YorvBonus TransitionScreenManager::GetPurchasableBonus(const ItemPtr& purchasable) {
    for (const ItemBonus& bonus : ItemBonuses()) {
        if (!purchasable || !bonus.describes(*purchasable)) continue;
        return {.type = bonus.type, .titleKey = bonus.titleKey, .descKey = fmt::format("{}_Desc", bonus.titleKey)};
    }
    return {};
}

void TransitionScreenManager::OnCustomizationDone() {
    Utils::SetActive(loadingScreen, false);
    OnAdComplete(true);
}

void TransitionScreenManager::OnAdComplete(bool /*rewarded*/) {
    // Read before `alreadyOpened` is set, so a tip can come up only in the first pass, and only if
    // that pass finds nothing else to show.
    const bool tipAllowed = !showedTips && !alreadyOpened;
    alreadyOpened = true;
    if (ShowRequestedScreen() || ShowItemScreen() || (tipAllowed && ShowTip())) return;
    EndChain();
}

bool TransitionScreenManager::ShowRequestedScreen() {
    DataManager::Shared& data = DataManager::Statics();
    // The request stays set during the whole chain, so every pass sees it again. The `showed`
    // flags keep a served request from reopening; the tutorial upgrade needs none because closing
    // it leaves the scene.
    const TransitionScreen requested = Statics().transitionScreen;
    const bool firstDaily = data.allowDailyRewards && data.firstTimeDailyRewards;
    if (requested == TransitionScreen::DAILY_REWARD && !showedDailyReward && firstDaily) {
        Show(dailyRewardScreen);
        data.firstTimeDailyRewards = false;
        DataManager::SaveFirstDailyReward(true);
    } else if (requested == TransitionScreen::TUTORIAL_UPGRADE) {
        canvas->space = CanvasSpace::Overlay;
        data.showTutorialUpgrade = true;
        Show(tutorialUpgradeScreen);
    } else if (requested == TransitionScreen::UPGRADE_DEATH && !showedDeathUpgrade) {
        Show(upgradeDeathScreen);
    } else {
        // Reached with no request, with `TIPS`, and with a request already served or not allowed.
        // The pass then goes on to the items.
        return false;
    }
    return true;
}

bool TransitionScreenManager::ShowItemScreen() {
    // The lent bonus goes before the items and is taken out of the shared state here. With a bonus
    // and two new items, the passes show the bonus, the first item and the second item, and the
    // fourth ends the chain.
    const auto lent = std::exchange(LevelManager::Statics().currentYorvBonus, nullptr);
    const bool showLent = lent && !showedYorvBonus;
    if (!showLent && newPurchasables.empty()) return false;
    const Ref<Object> screen = showLent ? yorvBonusScreen : unlockedWeaponScreen;
    // The item is only read here. It stays at the front of the queue until `CloseUnlockedWeapon`
    // removes it.
    const YorvBonus bonus = showLent ? *lent : GetPurchasableBonus(newPurchasables.front());
    currentPurchasable = screen->Get<TobrekBonusDesc>()->SetBonus(nullptr, bonus);
    Show(screen);
    return true;
}

// Shows the first tip whose preference is not 1. If the gun tip is already marked and the sword
// tip is not, the sword screen opens and its key becomes 1.
bool TransitionScreenManager::ShowTip() {
    const std::pair<const char*, Ref<Object>> tips[] = {{"Tips_gun_screen", tipGunScreen},
                                                        {"Tips_sword_screen", tipSwordScreen},
                                                        {"Tips_focus_screen", tipFocusScreen}};
    Preferences& preferences = PerEngine<Preferences>();
    for (const auto& [key, screen] : tips) {
        if (preferences.GetInt(key) == 1) continue;
        Show(screen);
        preferences.SetInt(key, 1);
        preferences.Flush();
        return true;
    }
    // Logged as an error on purpose, though the chain ends as usual.
    LogError("Tips are all over");
    return false;
}

void TransitionScreenManager::Show(Ref<Object> screen) {
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->Play();
    screen->SetActive(true);
}

void TransitionScreenManager::Close(Ref<Object> screen, bool& showed) {
    screen->SetActive(false);
    // The flag is a member passed by reference. It must be set before the next pass, which reads
    // it to decide whether this screen may open again.
    showed = true;
    OnAdComplete(true);
}

void TransitionScreenManager::CloseUnlockedWeapon() {
    unlockedWeaponScreen->SetActive(false);
    // There is no `showed` flag here, since the screen opens once per queued item. Dropping the
    // front item is what moves the chain on.
    if (!newPurchasables.empty()) newPurchasables.erase(newPurchasables.begin());
    OnAdComplete(true);
}

// One handler serves all three tips, so it hides each of them without asking which was open.
void TransitionScreenManager::CloseGunButton() {
    tipSwordScreen->SetActive(false);
    tipFocusScreen->SetActive(false);
    Close(tipGunScreen, showedTips);
}

void TransitionScreenManager::CloseTutorialUpgrade() { Leave(kChooser); }

void TransitionScreenManager::OpenCharacter() { LeaveForCustomization("game_over_optional_prompt"); }

void TransitionScreenManager::OpenCharacterUpgrade() {
    // Without an item on show, the focus set earlier is left as it is.
    if (currentPurchasable) CustomizationManager::Statics().currentFocusedItem = currentPurchasable;
    LeaveForCustomization("item_suggestion_optional_prompt");
}

}  // namespace Tavrisk
