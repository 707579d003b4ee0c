#pragma once

#include <array>

#include "game/meta/items/item_kinds.h"

namespace Tavrisk {

class TextureChooser;

/// Dresses the character on show, and keeps what it wears for the levels that follow.
class CustomizationManager : public Component {
public:
    /// The layers of the body texture.
    static constexpr int kColorLayer = 0;
    static constexpr int kTieLayer = 1;
    static constexpr int kClothLayer = 2;

    struct Shared {
        std::string nextLevelToLoad = "IntroLoading";
        /// An item that another screen asks this one to open on.
        ItemPtr currentFocusedItem;
        /// The catalogue of the screen that started last.
        ListOf<CharacterInfo> staticCharacters;
        std::shared_ptr<CharacterInfo> currentCharacter;

        int curHealthLevel = 0;
        int curDashLevel = 0;
        int curSpeedLevel = 0;
        int curShieldLevel = 0;

        // Worn, or on show while a screen is open.
        std::shared_ptr<CharColor> curColor;
        std::shared_ptr<CharColor> curTieColor;
        std::shared_ptr<CharCloth> curCloth;
        std::shared_ptr<CharWeapon> curSword;
        std::shared_ptr<CharWeapon> curGun;
        std::shared_ptr<CharMask> curMask;
        std::shared_ptr<CharBracelet> curBracelet;
        std::shared_ptr<CharCombo> curCombo;
        std::shared_ptr<CharSuperAttack> curSuperAttack;
        std::shared_ptr<CharUpgrade> curUpgrade;

        /// The last body texture built for an owned look.
        std::shared_ptr<const Texture> curTexture;
        std::map<WEAPON_PERK_TYPE, WeaponPerkImage> weaponPerkImagesDic;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    // What a level starts the fighter with: the level's own loadout when it imposes one.
    static int CurHealthLevel();
    static int CurDashLevel();
    static int CurSpeedLevel();
    static std::shared_ptr<CharSuperAttack> CurSuperAttack();
    /// The catalogue entry of that index, or none.
    static std::shared_ptr<CharacterInfo> CharacterAt(int index);

    /// The first item that is neither "default" nor among `unlockedIds`, or none.
    template <class Item>
    static std::shared_ptr<Item> GetFirstLocked(const ListOf<Item>& items, const IdList& unlockedIds) {
        for (const auto& item : items) {
            if (item->id != kDefaultItemId && !ContainsId(unlockedIds, item->id)) return item;
        }
        return nullptr;
    }

    // Walking a list with the arrows; an item that is not in it stands before the first.
    static bool ArrayHasPrevious(const ItemList& items, const ItemPtr& item);
    static bool ArrayHasNext(const ItemList& items, const ItemPtr& item);
    static ItemPtr ArrayGetPrevious(const ItemList& items, const ItemPtr& item);
    static ItemPtr ArrayGetNext(const ItemList& items, const ItemPtr& item);

    /// The model of each character of the catalogue, in its order.
    std::vector<CharacterDisplay> displays;
    /// Where the showcase models of upgrades, and of combos and supers, appear.
    Ref<Object> upgradeTransform;
    Ref<Object> superTransform;
    Ref<Text> moneyText;
    Ref<Image> curSuperIcon;
    Ref<Image> curCombo1Icon;
    Ref<Image> curCombo2Icon;
    /// The scene shows the character without an item interface.
    bool noUI = false;
    SceneEvent OnTextureBuilt;

    // Read from the catalogue when the screen is created.
    ListOf<CharacterInfo> characters;
    ListOf<CharUpgrade> upgrades;
    Ref<TextureChooser> textureChooser;
    /// The item on show.
    ItemPtr curPurchasable;
    /// Raised when an item has been put on show with its flags settled: the moment to fill the price panel.
    Event<const ItemPtr&> itemShown;

    /// Puts the saved look on the current character.
    void ApplyInitialState(bool build);
    /// The four current levels: the character's defaults raised by the saved upgrades.
    static void TakeLevelsOf(const CharacterInfo& character);
    /// Shows an item of any of the nine kinds, and wears it when it is owned. `build` matters to colours and cloths.
    void SetCurrent(ItemKind kind, const ItemPtr& item, bool build = true);
    void SetCurrentColor(const ItemPtr& item) { SetCurrent(ItemKind::Color, item); }
    void SetCurrentTieColor(const ItemPtr& item) { SetCurrent(ItemKind::TieColor, item); }
    void SetCurrentCloth(const ItemPtr& item) { SetCurrent(ItemKind::Cloth, item); }
    void SetCurrentSword(const ItemPtr& item) { SetCurrent(ItemKind::Sword, item); }
    void SetCurrentGun(const ItemPtr& item) { SetCurrent(ItemKind::Gun, item); }
    void SetCurrentMask(const ItemPtr& item) { SetCurrent(ItemKind::Mask, item); }
    void SetCurrentBracelet(const ItemPtr& item) { SetCurrent(ItemKind::Bracelet, item); }
    void SetCurrentCombo(const ItemPtr& item) { SetCurrent(ItemKind::Combo, item); }
    void SetCurrentSuperAttack(const ItemPtr& item) { SetCurrent(ItemKind::Super, item); }
    void SetCurrentCharacter(const std::shared_ptr<CharacterInfo>& character);
    void SetCurrentUpgrade(const std::shared_ptr<CharUpgrade>& upgrade);

    void ApplyColorTint(int layerId, Color color, bool build);
    void ApplyTexture(int layerId, const Asset<Texture>& texture, bool build);
    /// Replaces the model of a sword, gun, mask or bracelet on its bone, and answers the new one.
    Ref<Object> ApplyModel(ItemKind kind, const Purchasable& item);
    Ref<Object> ApplyWeaponRight(const Purchasable& sword) { return ApplyModel(ItemKind::Sword, sword); }
    Ref<Object> ApplyWeaponLeft(const Purchasable& gun) { return ApplyModel(ItemKind::Gun, gun); }
    Ref<Object> ApplyMask(const Purchasable& mask) { return ApplyModel(ItemKind::Mask, mask); }
    Ref<Object> ApplyBracelet(const Purchasable& bracelet) { return ApplyModel(ItemKind::Bracelet, bracelet); }
    /// The model of that kind on the character, or absent.
    Ref<Object> ModelOf(ItemKind kind) const { return models[static_cast<int>(kind)]; }
    /// Replaces the one showcase model.
    void SpawnUpgrade(const TemplateId& source, Ref<Object> target);
    Ref<Object> upgradeInstance;
    void ShowCharacter(bool show);
    void RefreshMoney();
    void RefreshComboIcons();

    /// With the perks of the models on show.
    int GetComputedHealth() const;
    int GetComputedDash() const;

    static void CompleteUpgradeTutorial();

    static void Describe(Type<CustomizationManager>& type);

private:
    void OnCreate() override;

    void Dress(ItemKind kind, const ItemPtr& item, bool build);
    void ApplyUnlockOrder(const ItemKindInfo& info, const ItemPtr& item);
    void Present(const ItemPtr& item);
    void OnTextureBuildEnd(std::shared_ptr<const Texture> texture);
    int ComputedStat(PerkStat stat, int level, int maximum) const;

    std::array<Ref<Object>, static_cast<int>(ItemKind::Super) + 1> models;
};

}  // namespace Tavrisk
