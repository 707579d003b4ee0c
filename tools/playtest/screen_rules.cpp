#include "game/core/flow/home_state_manager.h"
#include "game/levels/menus/world_manager.h"
#include "game/meta/bonus/tobrek_support_dialog.h"
#include "game/meta/rewards/daily_rewards.h"
#include "game/meta/shop/purchase_maker.h"
#include "playtest/content_rules.h"

// What the game's code takes for granted about the screens between levels: the customisation screen and its shop, the
// daily rewards, the chooser and Tobrek's offer as a level begins.
namespace Tavrisk {
namespace {

constexpr std::string_view kCustomisationScene = "Character";
/// One for each value of the customisation screen's state.
constexpr std::size_t kHomeSections = 14;
constexpr std::size_t kRewardDays = 4;
constexpr std::size_t kLevelsOnAPage = 10;
/// The four of the campaign, and the one to come.
constexpr std::size_t kWorlds = 5;
/// Tobrek shows three, and these are never used up or locked.
constexpr std::size_t kOffered = 3;
constexpr std::array kLastingBonuses{YorvBonusType::HEALTH, YorvBonusType::STAMINA, YorvBonusType::ARMOR,
                                     YorvBonusType::MONEY, YorvBonusType::SPEED_PERK};

/// The scene that each level of the campaign opens with.
std::set<std::string> FirstScenes(const Content& content) {
    std::set<std::string> scenes;
    for (const std::string& world : content.Names("campaign")) {
        const Value* levels = content.Definition("campaign", world).Find("levels");
        for (const Value& level : levels ? levels->Items() : Value::List{}) {
            if (const Value* scene = level.Find("scene")) scenes.insert(scene->Text());
        }
    }
    return scenes;
}

class ScreenExaminer : public RuleBook {
public:
    using RuleBook::RuleBook;

    void Examine(const Object& root, bool isCustomisation, bool isFirstScene) {
        if (isCustomisation) ExamineCustomisation(root);
        for (const Ref<PurchaseMaker>& shop : root.GetAllBelow<PurchaseMaker>(true)) ExamineShop(*shop);
        for (const Ref<DailyRewardManager>& daily : root.GetAllBelow<DailyRewardManager>(true)) {
            // The fourth day opens the reward box instead of paying.
            const bool lastIsBox = daily->rewards.size() == kRewardDays && daily->rewards.back() &&
                                   daily->rewards.back()->rewardAmount == 0;
            if (!lastIsBox) Fault(daily->Self(), "the daily rewards are {} tiles, the last of 0 gems", kRewardDays);
        }
        for (const Ref<WorldManager>& chooser : root.GetAllBelow<WorldManager>(true)) {
            if (chooser->levelButtons.size() != kLevelsOnAPage || chooser->worldObjects.size() != kWorlds)
                Fault(chooser->Self(), "the chooser needs {} level buttons and {} worlds", kLevelsOnAPage, kWorlds);
        }
        for (const Ref<TobrekSupportDialog>& offer : root.GetAllBelow<TobrekSupportDialog>(true))
            ExamineOffer(*offer, isFirstScene);
    }

private:
    /// The customisation screen walks through a section for each of its states, and its shop follows.
    void ExamineCustomisation(const Object& root) {
        const Ref<HomeStateManager> home = root.GetBelow<HomeStateManager>(true);
        if (!home) return Fault(root, "the customisation screen needs its HomeStateManager");
        if (home->homeStates.size() != kHomeSections) Fault(home->Self(), "needs {} sections", kHomeSections);
        if (home->observers.empty()) Fault(home->Self(), "tells no screen of its sections");
    }

    /// The price, the lock and its text go and come with the button.
    void ExamineShop(const PurchaseMaker& shop) {
        if (!shop.purchaseButton) return Fault(shop.Self(), "the shop needs its purchase button");
        for (const Ref<Object>& part : {shop.lockObj, shop.priceTextObj, shop.lockTextObj}) {
            if (part && !IsWithin(*part, *shop.purchaseButton)) Fault(*part, "must lie under the purchase button");
        }
    }

    /// Tobrek offers help as a level begins, from a list that never runs dry; a part scene after a checkpoint would
    /// offer it again.
    void ExamineOffer(const TobrekSupportDialog& offer, bool isFirstScene) {
        if (offer.openOnLaunch && !isFirstScene) Fault("Tobrek's offer opens only in a level's first scene");
        const auto lasts = [](const YorvBonus& bonus) { return std::ranges::count(kLastingBonuses, bonus.type) > 0; };
        if (static_cast<std::size_t>(std::ranges::count_if(offer.bonuses, lasts)) < kOffered)
            Fault("Tobrek needs {} bonuses that never run out", kOffered);
        if (std::ranges::count(offer.bonuses, YorvBonusType::NEW_COMBO, &YorvBonus::type) > 0)
            Fault("Tobrek cannot lend a combo");
    }
};

void CheckScreens(const Content& content, std::vector<std::string>& faults) {
    if (!IsTheGame(content)) return;
    ScreenExaminer examiner(faults);
    const std::set<std::string> firstScenes = FirstScenes(content);
    ForEachScene(content, [&](const std::string& name, const std::string& origin, const Object& root) {
        examiner.where = origin;
        examiner.Examine(root, name == kCustomisationScene, firstScenes.contains(name));
    });
}

const RegisterCheck screens(CheckScreens);

}  // namespace
}  // namespace Tavrisk
