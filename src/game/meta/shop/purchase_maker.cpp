/*
 * Shows one item's price, texts and lock state, and takes the player through the purchase.
 * SetPurchasable stores the item first, and the other methods read it from there.
 * ShowConfirmationDialog then checks the price against the player's money and opens the window,
 * from which Buy hands the item to the listeners. The panel itself neither takes money nor unlocks
 * anything.
 */
#include "game/meta/shop/purchase_maker.h"

#include "engine/animation/animator.h"
#include "game/core/data_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/shop/perk_badges.h"

namespace Tavrisk {
namespace {

const Register<PurchaseMaker> types;

constexpr Color kOfferedColor{1, 1, 1, 0.7f};
constexpr Color kWaitingColor{0.5f, 0.5f, 0.5f, 0.5f};

void Write(Ref<Text> label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void PurchaseMaker::Describe(Type<PurchaseMaker>& type) {
    using T = PurchaseMaker;
    type.Fields<&T::purchaseButton, &T::lockObj, &T::arrowObj, &T::confirmationWindow, &T::unlockPreviousWindow,
                &T::priceTextObj, &T::lockTextObj, &T::maxImage, &T::weaponPerkObj, &T::perkImages,
                &T::flashScreenAnimator, &T::textPrice, &T::textName, &T::textRichDesc, &T::textConfirmation,
                &T::minLevelObj, &T::minLevelTxt, &T::buyClickAudio, &T::buyConfirmationAudio, &T::buyCancelAudio,
                &T::buyDisabledClickAudio>()
        .Operations<&T::ShowConfirmationDialog, &T::Buy, &T::Cancel>();
}

void PurchaseMaker::SetPurchasable(const ItemPtr& item, const std::string& desc) {
    LogInfo("Purchasable ID = {}", item->id);
    // This has to precede the price text, because CanAfford reads the stored item and not the
    // parameter.
    purchasable = item;
    const std::string price = std::to_string(item->Price());
    Write(textPrice, CanAfford() ? price : "<color=red>" + price + "</color>");
    Write(textName, item->DisplayName());
    Write(textRichDesc, desc);
    Utils::SetActive(arrowObj, false);
    ShowAvailability();
    Utils::SetActive(maxImage, !item->canBuy);
    UpdateButtonState();
}

void PurchaseMaker::ShowAvailability() {
    Purchasable& item = *purchasable;
    const bool levelReached = item.IsMinLevelAvailable();
    if (!levelReached) {
        // This changes the item itself and not just the panel, so whoever reads showPrice later
        // sees it too.
        item.showPrice = false;
        Write(minLevelTxt, item.minLevelId.Code());
    }
    Utils::SetActive(minLevelObj, !levelReached);
    Utils::SetActive(priceTextObj, item.showPrice);
    Utils::SetActive(lockTextObj, !item.showPrice);
    // The lock picture needs both a hidden price and showLock, whereas the lock text follows the
    // hidden price alone.
    Utils::SetActive(lockObj, item.showLock && !item.showPrice);
}

void PurchaseMaker::UpdateButtonState() {
    // OnCreate comes here before an item is set. IsForSale is then false, so the button is hidden
    // and the item is not dereferenced below.
    const bool shown = IsForSale();
    purchaseButton->SetActive(shown);
    if (!shown) return;
    purchaseButton->Get<Image>()->color = purchasable->showPrice ? kOfferedColor : kWaitingColor;
    purchaseButton->Get<Animator>()->Play(purchasable->showPrice ? "LockLoop" : "Wait");
}

void PurchaseMaker::ShowConfirmationDialog() {
    // There are three outcomes. A hidden price opens the window about unlocking the previous item,
    // a shown price of 80 with 50 in hand gives just the disabled sound, and with 80 or more the
    // confirmation opens.
    const bool offered = purchasable->showPrice && CanAfford();
    PlayBeside(*this, offered ? buyClickAudio : buyDisabledClickAudio);
    if (!purchasable->showPrice) Utils::SetActive(unlockPreviousWindow, true);
    if (!offered) return;
    Write(textConfirmation, Localize("Character", "Confirm_Item", purchasable->DisplayName(), purchasable->Price()));
    confirmationWindow->SetActive(true);
}

void PurchaseMaker::Buy() {
    confirmationWindow->SetActive(false);
    if (OnPurchaseDone.IsEmpty()) return;
    PlayBeside(*this, buyConfirmationAudio);
    // The listener gets a copy of the pointer. If it calls SetPurchasable while it runs, its
    // argument still refers to the item that was bought.
    OnPurchaseDone(ItemPtr(purchasable));
    if (flashScreenAnimator) flashScreenAnimator->Replay("flash");
}

void PurchaseMaker::Cancel() { PlayBeside(*this, buyCancelAudio); }

bool PurchaseMaker::IsForSale() const {
    return purchasable && purchasable->locked && purchasable->canBuy && purchasable->IsMinLevelAvailable();
}

bool PurchaseMaker::CanAfford() const { return DataManager::Statics().money >= purchasable->Price(); }

}  // namespace Tavrisk
