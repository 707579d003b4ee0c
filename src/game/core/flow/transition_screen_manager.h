#pragma once

#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Canvas;
class CustomizationManager;
struct Purchasable;
struct YorvBonus;

enum class TransitionScreen { NONE, DAILY_REWARD, TUTORIAL_UPGRADE, UPGRADE_DEATH, TIPS };

/// The chain of screens between two levels. It shows no video: `OnAdComplete` is the step of its chain.
class TransitionScreenManager : public AdDisplayer {
public:
    static constexpr const char* kSceneName = "TransitionScreen";

    struct Shared {
        /// Opened at the end of the chain.
        std::string nextScene = "WorldChooser";
        /// The first screen of the next chain.
        TransitionScreen transitionScreen = TransitionScreen::NONE;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// When set, it is shown first and the chain waits for `OnCustomizationDone`.
    Ref<CustomizationManager> customizationManager;
    Ref<Canvas> canvas;
    Ref<Object> loadingScreen;
    Ref<Object> dailyRewardScreen;
    Ref<Object> tutorialUpgradeScreen;
    Ref<Object> upgradeDeathScreen;
    Ref<Object> yorvBonusScreen;
    Ref<Object> unlockedWeaponScreen;
    Ref<Object> tipGunScreen;
    Ref<Object> tipSwordScreen;
    Ref<Object> tipFocusScreen;

    /// The items that the level just completed has made available.
    std::vector<std::shared_ptr<Purchasable>> newPurchasables;
    /// The item on show.
    std::shared_ptr<Purchasable> currentPurchasable;

    void OnCustomizationDone();
    void LoadNewPurchasables();
    static YorvBonus GetPurchasableBonus(const std::shared_ptr<Purchasable>& purchasable);

    void CloseDailyReward() { Close(dailyRewardScreen, showedDailyReward); }
    void CloseUpgradeDeath() { Close(upgradeDeathScreen, showedDeathUpgrade); }
    void CloseYorvBonus() { Close(yorvBonusScreen, showedYorvBonus); }
    void CloseUnlockedWeapon();
    /// Closes any of the three tips.
    void CloseGunButton();
    void CloseTutorialUpgrade();
    void OpenCharacter();
    /// Opens the customisation screen on the item on show.
    void OpenCharacterUpgrade();

    static void Describe(Type<TransitionScreenManager>& type);

private:
    void OnStart() override;
    void OnAdComplete(bool rewarded) override;

    bool ShowRequestedScreen();
    bool ShowItemScreen();
    bool ShowTip();
    void Show(Ref<Object> screen);
    void Close(Ref<Object> screen, bool& showed);

    bool showedDailyReward = false;
    bool showedDeathUpgrade = false;
    bool showedYorvBonus = false;
    bool showedTips = false;
    bool alreadyOpened = false;
};

}  // namespace Tavrisk
