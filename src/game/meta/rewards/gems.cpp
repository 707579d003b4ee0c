#include "game/meta/rewards/gems.h"

#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"

namespace Tavrisk {

int AddGemsAndSave(int amount) {
    const int paid = std::max(amount, 0);
    DataManager::Statics().money += paid;
    DataManager::SaveData();
    return paid;
}

void ShowGems(Ref<Text> text) {
    if (text) text->SetText(std::to_string(DataManager::Statics().money));
}

}  // namespace Tavrisk
