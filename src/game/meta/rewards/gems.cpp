/*
 * Adds gems to the one balance in DataManager's shared data and writes that balance as text.
 * Paying does not redraw a label, so callers ask for that themselves.
 */
#include "game/meta/rewards/gems.h"

#include "engine/ui/graphics.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/analytics.h"

namespace Tavrisk {

int AddGemsAndSave(int amount) {
    // An amount of -50 leaves the balance alone and answers 0.
    const int paid = std::max(amount, 0);
    DataManager::Statics().money += paid;
    DataManager::SaveData();
    return paid;
}

void AddGemsFoundInLevel(int amount) {
    DataManager::Statics().money += amount;
    PerEngine<Analytics>().Send(AnalyticsEvents::DIAMOND_GAIN,
                                {{AnalyticsEvents::PARAM_LEVEL_INDEX, LevelManager::Statics().currentLevelId.Code()},
                                 {AnalyticsEvents::PARAM_DIAMOND_GAIN_VALUE, amount}});
}

void ShowGems(Ref<Text> text) {
    if (text) text->SetText(std::to_string(DataManager::Statics().money));
}

}  // namespace Tavrisk
