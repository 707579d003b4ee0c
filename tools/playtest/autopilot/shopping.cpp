/*
 * Brings an empty save to the state of a player arriving at a given level. EquipForLevel completes
 * the earlier levels one by one and credits gems for each, then Spend buys the cheapest offer over
 * and over until none is affordable, and only then is the save written.
 */
#include "playtest/autopilot/shopping.h"

#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "game/meta/items/character_info.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr int kGemsPerLevel = 2 * 50;

/// Something that could be bought next.
struct Offer {
    int price;
    std::function<void()> buy;
};

void OfferNext(const ListOf<CharWeapon>& weapons, IdList& owned, std::string& worn, std::vector<Offer>& offers) {
    // Weapons unlock in order, after the default one.
    const std::size_t next = owned.size() + 1;
    // A weapon whose level is not reached yet also holds back those behind it, since only the next
    // one in order is ever offered.
    if (next >= weapons.size() || !weapons[next]->IsMinLevelAvailable()) return;
    offers.push_back({weapons[next]->Price(), [&, id = weapons[next]->id] { owned.push_back(worn = id); }});
}

void Spend(int& gems) {
    const ItemCatalogue catalogue = ItemCatalogue::ReadFresh();
    const CharacterInfo& character = *catalogue.characters.front();
    CharacterData& save = DataManager::CurrentCharacter();
    // The offers are rebuilt in each round, because a purchase changes what comes next and what
    // health costs. At equal prices the earliest offer wins: right weapon, left weapon, health.
    while (true) {
        std::vector<Offer> offers;
        OfferNext(character.weaponRight, save.unlockedSwordIds, save.swordId, offers);
        OfferNext(character.weaponLeft, save.unlockedGunIds, save.gunId, offers);
        if (character.defaultHealth + save.healthUpgradeCount < character.maxHealth) {
            // For a base cost c, successive upgrades cost c, 2c, 4c, 6c; the max keeps the first
            // from being free.
            const int price = FindItem(catalogue.upgrades, "health")->cost * std::max(1, 2 * save.healthUpgradeCount);
            offers.push_back({price, [&] { ++save.healthUpgradeCount; }});
        }
        const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
        if (cheapest == offers.end() || cheapest->price > gems) return;
        gems -= cheapest->price;
        cheapest->buy();
    }
}

/// "equip CODE", before a script's "rooms" or "restart".
const RegisterScriptCommand equip("equip", [](Playthrough&, const Words& words) {
    EquipForLevel(LevelId::FromCode(words.Text(0)));
});

}  // namespace

void EquipForLevel(LevelId level) {
    LevelManager::InitLevels();
    DataManager::Shared& save = DataManager::Statics();
    // The flag marks a save as played and is set just below, so a second call changes nothing.
    if (save.isTutorialCompleted) return;
    save.isTutorialCompleted = true;
    for (LevelId earlier = kFirstLevel; earlier < level && LevelManager::FindLevel(earlier); earlier = earlier.Next()) {
        const std::shared_ptr<Level> played = LevelManager::FindLevel(earlier);
        played->completed = true;
        DataManager::SaveLevelData(*played);
        save.previousLevelId = earlier;
        save.money += kGemsPerLevel;
    }
    Spend(save.money);
    DataManager::SaveData();
}

}  // namespace Tavrisk
