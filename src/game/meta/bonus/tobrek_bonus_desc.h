#pragma once

#include "game/meta/bonus/yorv_bonus.h"

namespace Tavrisk {

class PerkBonusButton;
class TobrekBonusButton;

/// The screen that describes a bonus, with the model, figures and perks of the item it stands for.
class TobrekBonusDesc : public Component {
public:
    Ref<Image> image;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Object> perkGroup;
    std::vector<Ref<PerkBonusButton>> perkButtons;
    /// The line of figures.
    Ref<Text> weaponDesc;
    // Where the model of each kind is placed.
    Ref<Object> swordRoot;
    Ref<Object> gunRoot;
    Ref<Object> maskRoot;
    Ref<Object> braceletRoot;

    /// Fills the screen and answers the item on show, if any. `button` may be absent.
    ItemPtr SetBonus(Ref<TobrekBonusButton> button, const YorvBonus& bonus);
    /// Claims through the button that opened the screen, and hides it.
    void Claim();
    static void SetLayerRecursively(Object& object, int layer);

    static void Describe(Type<TobrekBonusDesc>& type);

private:
    Ref<Object> RootOf(ItemKind kind) const;
    void ShowItem(const ItemBonus& bonus, const Purchasable& item);

    Ref<TobrekBonusButton> bonusButton;
    Ref<Object> weaponInstance;
};

}  // namespace Tavrisk
