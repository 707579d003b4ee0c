// How the reward box chooses and grants its reward.
#include <algorithm>

#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/customization_manager.h"
#include "game/meta/rewards/gems.h"
#include "game/meta/rewards/reward_manager.h"
#include "game/meta/shop/item_texts.h"
#include "game/meta/shop/perk_badges.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

constexpr const char* kTable = "RewardBox";

int RollPercent() { return Random().Range(0, 100); }

// Builds the title as "kind: name", for example "Dark;Blue" becomes "Dark Blue" after the kind's
// word. Tie colours show the kind's word alone.
std::string ItemTitle(ItemKind kind, std::string_view entry, const Purchasable& item) {
    if (kind == ItemKind::TieColor) return Localize(kTable, entry);
    std::string name = Localize(item.name);
    // Only the looks write a name's line breaks as blanks; the other kinds show the name as it is.
    if (kind == ItemKind::Color || kind == ItemKind::Cloth) std::ranges::replace(name, ';', ' ');
    return Localize(kTable, entry) + ": " + name;
}

}  // namespace

/// How the box presents one kind of item.
struct RewardManager::ItemPrize {
    ItemKind kind;
    const char* title;
    // Members are named by pointer, so one constant table serves any manager, and the scene
    // objects and colours are looked up on the instance at the time of use.
    Ref<Object> RewardManager::* orb;
    Color RewardManager::* rarity;
    Ref<Object> RewardManager::* view;
};

const RewardManager::ItemPrize& RewardManager::PrizeOf(ItemKind kind) {
    using T = RewardManager;
    static constexpr ItemPrize kPrizes[] = {
        {ItemKind::TieColor, "TieColor", &T::greenOrb, &T::colorUnCommon, &T::cameraTransform_TieColor},
        {ItemKind::Color, "Color", &T::greenOrb, &T::colorUnCommon, &T::cameraTransform_Color},
        {ItemKind::Cloth, "Cloth", &T::blueOrb, &T::colorRare, &T::cameraTransform_Cloth},
        {ItemKind::Mask, "Mask", &T::purpleOrb, &T::colorEpic, &T::cameraTransform_Mask},
        {ItemKind::Sword, "Sword", &T::purpleOrb, &T::colorEpic, &T::cameraTransform_Sword},
        {ItemKind::Gun, "Gun", &T::purpleOrb, &T::colorEpic, &T::cameraTransform_Gun},
        {ItemKind::Super, "Super_Attack", &T::orangeOrb, &T::colorLegendary, &T::cameraTransform_Upgrade},
        {ItemKind::Bracelet, "Bracelet", &T::purpleOrb, &T::colorLegendary, &T::cameraTransform_Bracelet},
    };
    // The result is used without a check, so each kind that the draw can pass to UnlockNext needs
    // a row above. Combo has none and is not drawn.
    return *std::ranges::find(kPrizes, kind, &ItemPrize::kind);
}

// The limits are cumulative, so a band's width is the difference to the limit before it: Cloth has
// 50 - 25 = 25 points, Sword 85 - 80 = 5. A roll of 58 passes the first three tests and gives the
// health upgrade. Changing one limit also changes the band after it.
void RewardManager::UnlockReward() {
    // The flag is raised before the roll, so a second call grants nothing.
    if (std::exchange(alreadyRewarded, true)) return;
    const int roll = RollPercent();
    if (roll < 15) return UnlockNext(ItemKind::TieColor);
    if (roll < 25) return UnlockNext(ItemKind::Color);
    if (roll < 50) return UnlockNext(ItemKind::Cloth);
    if (roll < 60) return UnlockUpgrade("health", "Upgrade_Life");
    if (roll < 70) return UnlockUpgrade("dash", "Upgrade_Stamina");
    if (roll < 80) return UnlockNext(ItemKind::Mask);
    if (roll < 85) return UnlockNext(ItemKind::Sword);
    if (roll < 90) return UnlockNext(ItemKind::Gun);
    if (roll < 95) return UnlockNext(ItemKind::Super);
    UnlockNext(ItemKind::Bracelet);
}

// Rolls afresh for a reward that could not be given. The fallbacks end here: gems need no item,
// and a look that has run out turns into gems instead of coming back to this draw.
void RewardManager::UnlockRewardCheap() {
    const int roll = RollPercent();
    if (roll < 25) return UnlockMoney();
    if (roll < 50) return UnlockNext(ItemKind::TieColor);
    if (roll < 75) return UnlockNext(ItemKind::Color);
    UnlockNext(ItemKind::Cloth);
}

// Goes by list order and stops at the first candidate. If the first item is owned, the second
// needs a higher level and the third is available, the answer is still null, not the third.
ItemPtr RewardManager::GetNextToUnlock(const ItemList& items, const IdList& unlockedIds) {
    for (const ItemPtr& item : items) {
        if (item->locked && !ContainsId(unlockedIds, item->id)) return item->IsMinLevelAvailable() ? item : nullptr;
    }
    return nullptr;
}

void RewardManager::UnlockMoney() {
    // The title's colour is not touched, so gems keep the common colour that OnStart has set, and
    // ShowRewardType names them accordingly.
    rewardTile->SetText(fmt::format("{} Gems", amountMoney));
    Utils::SetActive(diamond, true);
    cameraTargetTransform = cameraTransform_Upgrade;
    Grant(rewardButtonOk, [] { AddGemsAndSave(amountMoney); });
    PerEngine<Analytics>().Send(AnalyticsEvents::DIAMOND_GAIN,
                                {{AnalyticsEvents::PARAM_DIAMOND_GAIN_VALUE, amountMoney}});
}

void RewardManager::UnlockNext(ItemKind kind) {
    const ItemKindInfo& info = InfoOf(kind);
    // A reference into the current character's record: the effect below adds the id right there,
    // and Grant then saves it.
    IdList& owned = DataManager::CurrentCharacter().*info.ownedIds;
    rewardItem = GetNextToUnlock(info.items(*CustomizationManager::Statics().currentCharacter), owned);
    // Equipment falls back on the cheap draw, and the looks that the cheap draw gives fall back on gems.
    if (!rewardItem) return info.ordered ? UnlockRewardCheap() : UnlockMoney();

    const ItemPrize& prize = PrizeOf(kind);
    // Set only for an item that can be worn. Gems and upgrades leave it empty, which is how Equip
    // knows that there is nothing to put on.
    rewardKind = kind;
    Utils::SetActive(this->*prize.orb, true);
    // The preview comes before DescribeItem, which reads the stat lines and perks from the
    // fighter's model of this kind.
    Preview(kind);
    rewardTile->SetText(ItemTitle(kind, prize.title, *rewardItem));
    // Has to be set before DescribeItem, which copies it to the description. ShowRewardType later
    // finds the rarity by this colour.
    rewardTile->color = this->*prize.rarity;
    DescribeItem(kind);
    cameraTargetTransform = this->*prize.view;
    Grant(rewardButtonEquip, [&owned, id = rewardItem->id] { AddId(owned, id); });
}

void RewardManager::UnlockUpgrade(std::string_view trackId, std::string_view titleEntry) {
    const UpgradeTrack* track = FindUpgradeTrack(trackId);
    const auto upgrade = FindItem(customizationManager->upgrades, trackId);
    const CharacterInfo& character = *CustomizationManager::Statics().currentCharacter;
    // With a maximum of 5, a track at level 5 has nothing left to raise and the cheap draw takes
    // over. This is tested before any part of the scene changes.
    if (!upgrade || track->level() >= character.*track->maximum) return UnlockRewardCheap();

    rewardItem = upgrade;
    Utils::SetActive(blueOrb, true);
    customizationManager->SpawnUpgrade(upgrade->templateId, upgradeRoot);
    rewardTile->SetText(Localize(kTable, titleEntry));
    rewardTile->color = colorRare;
    cameraTargetTransform = cameraTransform_Upgrade;
    // Raises the current level too: saved alone, the upgrade would wait for the next customisation screen.
    Grant(rewardButtonOk, [track] { track->Raise(); });
}

void RewardManager::Preview(ItemKind kind) {
    CustomizationManager& fighter = *customizationManager;
    const Purchasable& item = *rewardItem;
    // Body and tie colours share one type, so the kind has to choose the layer to paint.
    if (const auto* paint = dynamic_cast<const CharColor*>(&item)) {
        const int layer = kind == ItemKind::Color ? CustomizationManager::kColorLayer : CustomizationManager::kTieLayer;
        fighter.ApplyColorTint(layer, paint->color, true);
    }
    if (const auto* cloth = dynamic_cast<const CharCloth*>(&item))
        fighter.ApplyTexture(CustomizationManager::kClothLayer, cloth->texture, true);
    if (kind == ItemKind::Sword) fighter.ApplyWeaponRight(item);
    if (kind == ItemKind::Gun) fighter.ApplyWeaponLeft(item);
    if (kind == ItemKind::Mask) fighter.ApplyMask(item);
    if (kind == ItemKind::Bracelet) fighter.ApplyBracelet(item);
    if (kind == ItemKind::Super) fighter.SpawnUpgrade(item.templateId, upgradeRoot);
}

// A super attack's figures come from the item itself, those of other equipment from the model. A
// kind that has neither leaves the description as it was.
void RewardManager::DescribeItem(ItemKind kind) {
    if (const auto* super = dynamic_cast<CharSuperAttack*>(rewardItem.get())) {
        rewardDesc->SetText(SuperStatLines(*super));
    } else if (const Ref<Object> model = customizationManager->ModelOf(kind)) {
        rewardDesc->SetText(WeaponStatLines(kTable, model));
        ShowPerkBadgesOf(perkImages, model);
    } else {
        return;
    }
    rewardDesc->color = rewardTile->color;
}

void RewardManager::Grant(Ref<Object> button, std::function<void()> effect) {
    // Although built as a callback, this runs before Grant returns. The reward is therefore
    // granted and saved while the scene starts, and leaving the box early does not lose it.
    onCompletedVideo = [this, button, effect = std::move(effect)] {
        PlayBeside(*this, rewardedClip);
        Utils::SetActive(button, true);
        // Runs before the save, so that the new id or level is part of what is written.
        effect();
        DataManager::SaveData();
    };
    OnAdComplete(true);
}

void RewardManager::OnAdComplete(bool rewarded) {
    Utils::SetActive(rewardedAdButton, !rewarded);
    // The callback is taken out before it is called, so a second completion finds nothing and
    // cannot grant the reward twice.
    if (rewarded && onCompletedVideo) std::exchange(onCompletedVideo, nullptr)();
}

}  // namespace Tavrisk
