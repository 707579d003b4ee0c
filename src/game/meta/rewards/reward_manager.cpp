/*
 * Runs the reward box from its start to the next scene. The reward is drawn and saved first; the
 * reveal then hides the change of view behind a white fade. Equip, Skip and Validate are the
 * answers, and BeginLeaving lets only the first one through. They decide what is worn, not whether
 * the reward is owned, and lead either to a scene event or through a black fade to the next scene.
 */
#include "game/meta/rewards/reward_manager.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/core/data_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/shop/perk_badges.h"
#include "game/meta/texture_chooser.h"

namespace Tavrisk {
namespace {
const Register<RewardManager> types;
}

void RewardManager::Describe(Type<RewardManager>& type) {
    using T = RewardManager;
    type.Base<AdDisplayer>()
        .Fields<&T::whiteOrb, &T::greenOrb, &T::blueOrb, &T::purpleOrb, &T::orangeOrb, &T::customizationManager,
                &T::splashBG, &T::splashBGAnimator, &T::rewardPanel, &T::diamond, &T::rewardTile, &T::rewardDesc,
                &T::rewardType, &T::perkImages, &T::rewardButtonEquip, &T::rewardButtonOk, &T::rewardedAdButton>()
        .Fields<&T::cameraTransform_Sword, &T::cameraTransform_Gun, &T::cameraTransform_Color,
                &T::cameraTransform_TieColor, &T::cameraTransform_Mask, &T::cameraTransform_Bracelet,
                &T::cameraTransform_Cloth, &T::cameraTransform_Upgrade, &T::cameraTransform_Initial, &T::upgradeRoot>()
        .Fields<&T::flashBGSound, &T::equipSound, &T::skipSound, &T::rewardedClip, &T::colorCommon, &T::colorUnCommon,
                &T::colorRare, &T::colorEpic, &T::colorLegendary, &T::onEquiped, &T::onNotEquiped>()
        .SharedFields<&Shared::nextSceneName>()
        .Operations<&T::ShowReward, &T::ShowRewardType, &T::SetCameraTransform, &T::Equip, &T::Skip, &T::Validate>();
}

void RewardManager::OnStart() {
    LevelManager::InitLevels();
    // Hidden before the draw, because UnlockReward turns on the orb that fits the reward.
    for (const Ref<Object>& orb : {whiteOrb, greenOrb, blueOrb, purpleOrb, orangeOrb}) Utils::SetActive(orb, false);
    // The default has to be in place before the draw, which overwrites it for items and upgrades.
    rewardTile->color = colorCommon;
    UnlockReward();
    SetCameraTransform(cameraTransform_Initial);
    // The preview's build takes several frames, so this is still the look from before the draw.
    oldTexture = CustomizationManager::Statics().curTexture;
}

void RewardManager::SetCameraTransform(Ref<Object> view) {
    const Ref<Camera> camera = Camera::Main();
    // A missing view leaves the camera where it is, so optional views can be passed without a
    // test.
    if (!view || !camera) return;
    camera->Self().SetPosition(view->Position());
    camera->Self().SetRotation(view->Rotation());
}

void RewardManager::ShowReward() {
    PlayBeside(*this, flashBGSound);
    StartRoutine<&RewardManager::FadeToWhite>();
}

// Works back from the title's colour to the rarity. The exact comparison holds because the title
// is given a copy of one of these fields. If two rarities share a colour, the earlier row wins.
void RewardManager::ShowRewardType() {
    const std::pair<Color, const char*> rarities[] = {{colorCommon, "Type_Common"},
                                                      {colorUnCommon, "Type_Uncommon"},
                                                      {colorRare, "Type_Rare"},
                                                      {colorEpic, "Type_Epic"},
                                                      {colorLegendary, "Type_Legendary"}};
    for (const auto& [color, entry] : rarities) {
        if (rewardTile->color != color) continue;
        rewardType->SetText(Localize("RewardBox", entry));
        rewardType->color = color;
        break;
    }
    Utils::SetActive(rewardType, true);
}

void RewardManager::Equip() {
    if (!BeginLeaving(equipSound)) return;
    // Empty for gems and upgrades, which took effect when they were granted.
    if (rewardKind) {
        const ItemKindInfo& info = InfoOf(*rewardKind);
        // Both are needed: the record keeps the choice for later sessions, and setCurrent changes
        // the item in use now.
        DataManager::CurrentCharacter().*info.wornId = rewardItem->id;
        info.setCurrent(rewardItem);
    }
    DataManager::SaveData();
    Leave(onEquiped);
}

// Refuses to wear the item but does not give it back: its id was saved with the grant.
void RewardManager::Skip() {
    if (!BeginLeaving(skipSound)) return;
    // A preview that is still being built would replace the texture that is put back.
    if (customizationManager->textureChooser) customizationManager->textureChooser->AbandonBuild();
    CustomizationManager::Statics().curTexture = oldTexture;
    // Without a look from before the draw the preview would stay on: build the saved one.
    if (!oldTexture) customizationManager->ApplyInitialState(true);
    Leave(onNotEquiped);
}

// Confirms a reward without touching what is worn, yet raises the same event as Equip when the box
// stays in its scene.
void RewardManager::Validate() {
    if (BeginLeaving(skipSound)) Leave(onEquiped);
}

bool RewardManager::BeginLeaving(const SoundId& sound) {
    // Guards all three answers at once, so a double tap cannot start two ways out.
    if (std::exchange(leaving, true)) return false;
    Utils::SetActive(rewardButtonEquip, false);
    PlayBeside(*this, sound);
    return true;
}

void RewardManager::Leave(const SceneEvent& instead) {
    if (cameraTransform_Initial) return instead();
    // Both fades use the same image and animator. A white fade still running could play "FadeOut"
    // while the black one waits for full alpha.
    StopRoutine<&RewardManager::FadeToWhite>();
    StartRoutine<&RewardManager::FadeToBlack>();
}

Routine RewardManager::Fade(std::string state, float alpha) {
    // The animation moves the alpha and the loop only watches it. The comparison is exact, so each
    // state must end at precisely the alpha that is asked for, or the wait does not end.
    splashBGAnimator->Replay(state);
    while (splashBG->Alpha() != alpha) co_await NextFrame();
}

Routine RewardManager::FadeToWhite() {
    co_await Fade("FadeIn", 1);
    // Called at full alpha, so the panel's appearance and the camera's jump are covered.
    ShowRewardDescription();
    co_await Fade("FadeOut", 0);
}

void RewardManager::ShowRewardDescription() const {
    Utils::SetActive(rewardType, false);
    rewardPanel->SetActive(true);
    SetCameraTransform(cameraTargetTransform);
}

Routine RewardManager::FadeToBlack() {
    // Turns the splash black, and also clears an alpha of 1 left by an interrupted white fade,
    // which would end the wait below at once.
    splashBG->color = Color{0, 0, 0, 0};
    co_await Fade("FadeIn", 1);
    // Taken and cleared together, so a destination serves one visit. The next visit leads to the
    // world chooser unless a name is set again.
    const std::string next = std::exchange(Statics().nextSceneName, "");
    Engine::Current().LoadScene(next.empty() ? "WorldChooser" : next);
}

}  // namespace Tavrisk
