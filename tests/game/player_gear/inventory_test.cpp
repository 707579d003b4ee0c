#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/levels/pickups/collectible_type.h"
#include "game/meta/customization_manager.h"
#include "game/meta/texture_chooser.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

class InventoryTest : public GameTest {
protected:
    InventoryTest() {
        Define("templates", R"({"armed_dummy": {"extends": "fighter_skin", "tag": "Player", "NetView": {},
            "Model": {"model": "fighter"}, "Health": {"isPlayer": true},
            "PlayerInventory": {"swordHandBone": "SwordBone", "gunHandBone": "GunBone", "maskBone": "MaskBone",
                                "leftEarBone": "EarL", "rightEarBone": "EarR", "braceletBone": "BraceletBone"}}})");
        Define("scenes", R"({
            "Armoury": {"extends": "level_systems", "with": {"player": "armed_dummy"}, "children": {"PlayerStart": {}}},
            "Trial": {"extends": "level_systems", "with": {"player": "armed_dummy"}, "children": {"PlayerStart": {},
                "GameManager": {"GameManager": {"overrideInventory": true,
                    "levelInventory": {"swordId": "carrot", "gunId": "missing", "healthLevel": 6}}}}}})");
    }
    static Ref<PlayerInventory> Inventory() { return GameManager::LocalPlayer<PlayerInventory>(); }
    static CharacterInfo& Catalogue() { return *CustomizationManager::Statics().currentCharacter; }
};

TEST_F(InventoryTest, TheFighterCarriesTheSavedItemsWithTheirPerksAndTexture) {
    DataManager::CurrentCharacter().swordId = "katana";
    DataManager::CurrentCharacter().maskId = "viking";
    Boot("Armoury");
    Step();
    const Ref<PlayerInventory> inventory = Inventory();
    EXPECT_EQ(inventory->sword->Parent(), inventory->swordHandBone);
    EXPECT_EQ(inventory->swordAI->player, GameManager::LocalPlayerObject());
    EXPECT_EQ(inventory->swordAI->damage, Spawn("sword_katana")->Get<Sword>()->damage + 2);
    EXPECT_EQ(inventory->health->currentHealth, 4);
    EXPECT_EQ(inventory->leftEarBone->LocalScale(), kZero);
    Wait(0.5f);
    EXPECT_EQ(inventory->Get<Renderer>()->material.texture, TextureRef(CustomizationManager::Statics().curTexture));

    inventory->AddAmmo(CollectibleType::AMMO_BIG);
    EXPECT_EQ(inventory->gunAI->ammoCount, Gun::kUnlimitedAmmo);
}

TEST_F(InventoryTest, ALevelsLoadoutOutranksALentItemWhichOutranksTheChoice) {
    Boot("Armoury");
    Step();
    const Ref<Object> oldSword = Inventory()->sword;
    Inventory()->ReplaceSword(Catalogue().GetSword("hammer"));
    Step();
    EXPECT_FALSE(oldSword);
    EXPECT_EQ(Inventory()->sword->TemplateName(), "sword_hammer");
    EXPECT_EQ(Inventory()->health->currentHealth, 5);
    EXPECT_EQ(PlayerInventory::CurSword()->id, "hammer");

    EngineTest::Open("Trial");
    Step();
    EXPECT_EQ(Inventory()->sword->TemplateName(), "sword_carrot");
    EXPECT_FALSE(Inventory()->gun);
    EXPECT_EQ(Inventory()->health->currentHealth, 6);
}

TEST_F(InventoryTest, RetryingAFirstSceneTakesBackALentSuperWithTheOtherItems) {
    Boot("Armoury");
    Step();
    const SuperCombo::SUPER_TYPE ownType = PlayerInventory::CurSuper()->type;
    Inventory()->ReplaceSuper(Catalogue().supers.back());
    Inventory()->ReplaceSword(Catalogue().GetSword("hammer"));
    ASSERT_NE(Inventory()->currentSuper, Inventory()->superCombos.at(ownType));

    EngineTest::Open("Armoury");
    Step();
    EXPECT_EQ(Inventory()->curSwordId, "default");
    EXPECT_EQ(Inventory()->currentSuper, Inventory()->superCombos.at(ownType));
}

TEST_F(InventoryTest, ALateJoinerSeesTheOwnersLookAndNobodyElseCanChangeIt) {
    OpenRoom(1);
    DataManager::CurrentCharacter().gunId = "hornet";
    DataManager::CurrentCharacter().colorId = "mint";
    LoadWardrobe();
    const Ref<PlayerInventory> mine = On(0).Instantiate("armed_dummy", kZero)->Get<PlayerInventory>();
    Step(2);
    const int guest = AddPeer();
    On(guest);
    LoadWardrobe();
    Join(guest);
    Wait(0.5f);
    const Ref<PlayerInventory> copy = CopyOn<PlayerInventory>(guest, mine->ViewId());
    EXPECT_EQ(copy->gun->TemplateName(), "gun_hornet");
    EXPECT_EQ(copy->Get<TextureChooser>()->texture->Pixel(32, 96), Catalogue().GetColor("mint")->color);

    const auto announce = [](PlayerInventory& from, int character, const char* sword) {
        from.SendToOthers<&PlayerInventory::RPCInitInventory>(character, sword, "?", "?", "?", "?", "?", "?");
    };
    announce(*copy, 0, "slicer");
    On(0);
    announce(*mine, 4, "slicer");
    Step(3);
    EXPECT_EQ(mine->sword->TemplateName(), "sword_default");
    EXPECT_EQ(copy->sword->TemplateName(), "sword_default");
    announce(*mine, 0, "slicer");
    Step(3);
    EXPECT_EQ(copy->sword->TemplateName(), "sword_slicer");
    EXPECT_FALSE(copy->gun);
}

}  // namespace
}  // namespace Tavrisk
