#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/items/items.h"

namespace Tavrisk {

class Animator;
class PerkBonusButton;

/// The price panel of the customisation screen: it shows one item and asks before it is bought.
class PurchaseMaker : public Component {
public:
    Ref<Object> purchaseButton;
    Ref<Object> lockObj;
    Ref<Object> arrowObj;
    Ref<Object> confirmationWindow;
    Ref<Object> unlockPreviousWindow;
    Ref<Object> priceTextObj;
    Ref<Object> lockTextObj;
    Ref<Object> maxImage;
    Ref<Object> weaponPerkObj;
    std::vector<Ref<PerkBonusButton>> perkImages;
    Ref<Animator> flashScreenAnimator;
    Ref<Text> textPrice;
    Ref<Text> textName;
    Ref<Text> textRichDesc;
    /// Repeats the name and the price in the confirmation window.
    Ref<Text> textConfirmation;
    Ref<Object> minLevelObj;
    Ref<Text> minLevelTxt;
    SoundId buyClickAudio;
    SoundId buyConfirmationAudio;
    SoundId buyCancelAudio;
    SoundId buyDisabledClickAudio;

    ItemPtr purchasable;
    /// The listener spends the gems; the panel has made sure that they suffice.
    Event<const ItemPtr&> OnPurchaseDone;

    void SetPurchasable(const ItemPtr& item, const std::string& desc);
    void ShowConfirmationDialog();
    void Buy();
    void Cancel();

    static void Describe(Type<PurchaseMaker>& type);

private:
    void OnCreate() override { UpdateButtonState(); }

    void ShowAvailability();
    void UpdateButtonState();
    bool IsForSale() const;
    bool CanAfford() const;
};

}  // namespace Tavrisk
