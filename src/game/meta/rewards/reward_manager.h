#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "game/meta/ads/ad_displayer.h"
#include "game/meta/items/item_kinds.h"

namespace Tavrisk {

class Animator;
class CustomizationManager;
class PerkBonusButton;

/// The reward box: it draws and grants one reward as it starts, then reveals it and lets the player wear it.
class RewardManager : public AdDisplayer {
public:
    struct Shared {
        bool firstReward = false;
        /// Where the box leads; "" is the world chooser.
        std::string nextSceneName;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Object> whiteOrb;
    Ref<Object> greenOrb;
    Ref<Object> blueOrb;
    Ref<Object> purpleOrb;
    Ref<Object> orangeOrb;
    Ref<CustomizationManager> customizationManager;
    Ref<Image> splashBG;
    Ref<Animator> splashBGAnimator;
    Ref<Object> rewardPanel;
    Ref<Object> diamond;
    /// The title; its colour is the reward's rarity.
    Ref<Text> rewardTile;
    Ref<Text> rewardDesc;
    Ref<Text> rewardType;
    std::vector<Ref<PerkBonusButton>> perkImages;
    Ref<Object> rewardButtonEquip;
    Ref<Object> rewardButtonOk;
    Ref<Object> cameraTransform_Sword;
    Ref<Object> cameraTransform_Gun;
    Ref<Object> cameraTransform_Color;
    Ref<Object> cameraTransform_TieColor;
    Ref<Object> cameraTransform_Mask;
    Ref<Object> cameraTransform_Bracelet;
    Ref<Object> cameraTransform_Cloth;
    Ref<Object> cameraTransform_Upgrade;
    /// When set, `onEquiped` and `onNotEquiped` take the place of leaving.
    Ref<Object> cameraTransform_Initial;
    Ref<Object> upgradeRoot;
    SoundId flashBGSound;
    SoundId equipSound;
    SoundId skipSound;
    SoundId rewardedClip;
    Color colorCommon{0.5f, 0.5f, 0.5f, 1};
    Color colorUnCommon{0, 1, 0, 1};
    Color colorRare{0, 0, 1, 1};
    Color colorEpic{0.3f, 0, 1, 1};
    Color colorLegendary{1, 0.5f, 0, 1};
    SceneEvent onEquiped;
    SceneEvent onNotEquiped;
    Ref<Object> rewardedAdButton;

    /// The won item or upgrade; none for gems.
    ItemPtr rewardItem;

    /// Draws and grants, once in the scene's life.
    void UnlockReward();
    /// The first item that is locked and not owned; none when there is none, or when it waits for a level.
    static ItemPtr GetNextToUnlock(const ItemList& items, const IdList& unlockedIds);

    void ShowReward();
    void ShowRewardType();
    static void SetCameraTransform(Ref<Object> view);
    void Equip();
    void Skip();
    void Validate();

    static void Describe(Type<RewardManager>& type);

private:
    /// The gems of the currency reward.
    static constexpr int amountMoney = 200;

    struct ItemPrize;
    static const ItemPrize& PrizeOf(ItemKind kind);

    void OnStart() override;
    void OnAdComplete(bool rewarded) override;

    void UnlockRewardCheap();
    void UnlockMoney();
    void UnlockNext(ItemKind kind);
    void UnlockUpgrade(std::string_view trackId, std::string_view titleEntry);
    void Preview(ItemKind kind);
    void DescribeItem(ItemKind kind);
    /// Runs `effect` as the reward of a video that nobody has to watch, and shows the button that answers it.
    void Grant(Ref<Object> button, std::function<void()> effect);

    /// False when an answer has been given already.
    bool BeginLeaving(const SoundId& sound);
    void Leave(const SceneEvent& instead);
    Routine Fade(std::string state, float alpha);
    Routine FadeToWhite();
    void ShowRewardDescription() const;
    Routine FadeToBlack();

    std::optional<ItemKind> rewardKind;
    Ref<Object> cameraTargetTransform;
    std::function<void()> onCompletedVideo;
    std::shared_ptr<const Texture> oldTexture;
    bool alreadyRewarded = false;
    bool leaving = false;
};

}  // namespace Tavrisk
