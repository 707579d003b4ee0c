/*
 * Grants gems up to five times a date, counting down in the shared state of DataManager. OnStart
 * loads that state before CheckStatus reads it; GetReward asks IsMaxReached first and then calls
 * OnAdComplete(true) directly, which pays, saves and signals.
 */
#include "game/meta/bonus/video_button_bonus.h"

#include "engine/ui/controls.h"
#include "game/core/calendar.h"
#include "game/core/data_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/rewards/gems.h"

namespace Tavrisk {
namespace {

const Register<VideoButtonBonus> types;

// A date's first grant refills the count after lowering it, so its five grants leave 5, 4, 3, 2 and 1. Saves hold
// these counts.
constexpr int kFullCount = 5;
constexpr int kLastOpenCount = 2;

}  // namespace

void VideoButtonBonus::Describe(Type<VideoButtonBonus>& type) {
    using T = VideoButtonBonus;
    type.Fields<&T::bonusToAdd, &T::moneyText, &T::cashInClip, &T::indicator, &T::onBonusUnlocked, &T::onMaxReached>()
        .Operations<&T::GetReward, &T::CheckStatus>();
}

void VideoButtonBonus::OnStart() {
    DataManager::Initialize();
    DataManager::LoadButtonBonus();
    CheckStatus();
}

// A test with a side effect: while the stored date is not today, each call sets the count back to
// 5 and answers false.
bool VideoButtonBonus::IsMaxReached() {
    DataManager::Shared& data = DataManager::Statics();
    if (Today() == data.lastBonusRewardTime) return data.bonusButtonCount < kLastOpenCount;
    data.bonusButtonCount = kFullCount;
    return false;
}

void VideoButtonBonus::CheckStatus() {
    if (!IsMaxReached()) return;
    Get<Image>()->color = kWhite;
    Utils::SetActive(indicator, false);
}

void VideoButtonBonus::GetReward() {
    if (IsMaxReached()) return onMaxReached();
    OnAdComplete(true);
}

void VideoButtonBonus::OnAdComplete(bool rewarded) {
    Get<Button>()->SetInteractable(true);
    if (!rewarded) return;
    DataManager::Shared& data = DataManager::Statics();
    --data.bonusButtonCount;
    // Must run before the date is stored: on a new date it lifts the count from 4 back to 5. With
    // the date stored earlier, the first grant would leave 4 and the date would allow four grants,
    // not five.
    CheckStatus();
    data.lastBonusRewardTime = Today();
    AddGemsAndSave(bonusToAdd);
    DataManager::SaveButtonBonus(true);
    PlayBeside(*this, cashInClip);
    ShowGems(moneyText);
    onBonusUnlocked();
}

}  // namespace Tavrisk
