/*
 * Sells entry to a survival run. On start it fills in the gems, the best score and the price; a
 * request to play then either buzzes or takes the fee, saves it and opens the run's scene. The
 * balance stays in `DataManager` and is read afresh for each check and display.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/analytics.h"
#include "services/localization.h"

namespace Tavrisk {

/// The entry screen of the survival mode: it shows the best score and charges the fee.
class SurvivalManager : public Component {
public:
    /// In gems.
    int cost = 20;
    Ref<Animator> fadeAnim;
    Ref<Image> fadeImg;
    Ref<Text> moneyText;
    Ref<Text> scoreText;
    Ref<Text> priceText;
    Ref<Button> startButton;
    SoundId noMoneyBuzz;
    SoundId cashSpent;

    void LoadSurvival() {
        if (!CanAfford()) return PlaySound(noMoneyBuzz);
        Charge();
        // A tap during the fade would otherwise charge the fee a second time.
        startButton->SetInteractable(false);
        PlaySound(cashSpent);
        PerEngine<Analytics>().Send(AnalyticsEvents::SURVIVAL_START, {{AnalyticsEvents::PARAM_SURVIVAL_INDEX, "1"}});
        LevelManager::ResetLevelInfo();
        LevelManager::Statics().instance->OpenScene("Survival_01", fadeAnim, fadeImg, false);
    }

    // This changes the colour alone: the button stays usable, and a tap without enough gems gets
    // the buzz.
    void RefreshPrice() { priceText->color = CanAfford() ? kWhite : kUnaffordable; }

    static void Describe(Type<SurvivalManager>& type) {
        using T = SurvivalManager;
        type.Fields<&T::cost, &T::fadeAnim, &T::fadeImg, &T::moneyText, &T::scoreText, &T::priceText>()
            .Fields<&T::startButton, &T::noMoneyBuzz, &T::cashSpent>()
            .Operations<&T::LoadSurvival, &T::RefreshPrice>();
    }

private:
    static constexpr Color kUnaffordable{1, 0, 0, 1};

    void OnStart() override {
        ShowGems();
        scoreText->text =
            fmt::format("{}: {}", Localize("SurvivalChooser", "High_Score"), DataManager::Statics().survivalScore);
        priceText->text = std::to_string(cost);
        RefreshPrice();
    }

    // Exactly the price is enough: 20 gems at a cost of 20 leave 0.
    bool CanAfford() const { return DataManager::Statics().money >= cost; }
    void ShowGems() { moneyText->text = std::to_string(DataManager::Statics().money); }

    // The caller must have checked `CanAfford`, as nothing here stops the balance from going below
    // zero. The new balance is saved before the scene changes, so a run that is cut short stays
    // paid for.
    void Charge() {
        DataManager::Statics().money -= cost;
        PerEngine<Analytics>().Send(
            AnalyticsEvents::DIAMOND_SPEND,
            {{AnalyticsEvents::PARAM_LEVEL_INDEX, "Survival"}, {AnalyticsEvents::PARAM_DIAMOND_SPEND_VALUE, cost}});
        DataManager::SaveData();
        ShowGems();
    }
};

namespace {
const Register<SurvivalManager> types;
}

}  // namespace Tavrisk
