#include "game/meta/rewards/reward_manager.h"
#include "game/meta/texture_chooser.h"
#include "shop_fixture.h"

namespace Tavrisk {
namespace {

class RewardBoxTest : public ShopFixture {
protected:
    /// Opens the box with a random source whose first percentage is `roll`.
    void Draw(int roll) {
        std::uint64_t seed = 0;
        while (RandomSource(seed).Range(0, 100) != roll) ++seed;
        engine->random = RandomSource(seed);
        Open("RewardBox");
        box = FindFirst<RewardManager>();
    }
    void Reveal() {
        Tap({"Open"});
        ASSERT_TRUE(WaitUntil([] { return Shows("Answers"); }));
        Wait(0.4f);
    }
    bool LeadsTo(const std::string& scene) {
        return WaitUntil([&] { return engine->RequestedScene() == scene; }, 2);
    }

    Ref<RewardManager> box;
};

TEST_F(RewardBoxTest, EachRollGrantsItsKindWithItsRarity) {
    struct Row {
        int roll;
        const char *id, *rarity;
        IdList CharacterData::* owned;
    };
    const Row rows[] = {
        {14, "orange", "Uncommon", &CharacterData::unlockedTieColorIds},
        {15, "honey", "Uncommon", &CharacterData::unlockedColorIds},
        {49, "sailor", "Rare", &CharacterData::unlockedClothIds},
        {50, "health", "Rare", nullptr},
        {69, "dash", "Rare", nullptr},
        {70, "bandit", "Epic", &CharacterData::unlockedMaskIds},
        {84, "carrot", "Epic", &CharacterData::unlockedSwordIds},
        {85, "cork", "Epic", &CharacterData::unlockedGunIds},
        {99, "daisy", "Legendary", &CharacterData::unlockedBraceletIds},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.roll);
        Draw(row.roll);
        box->UnlockReward();
        box->ShowRewardType();
        DataManager::LoadData();
        EXPECT_EQ(box->rewardItem->id, row.id);
        EXPECT_EQ(TextOf("Rarity"), row.rarity);
        if (row.owned) EXPECT_EQ(Saved().*row.owned, IdList{row.id});
        EXPECT_EQ(box->rewardButtonEquip->IsActiveSelf(), row.owned != nullptr);
        EXPECT_EQ(box->rewardButtonOk->IsActiveSelf(), row.owned == nullptr);
    }
    EXPECT_EQ(Saved().swordId, "default");
}

TEST_F(RewardBoxTest, OnlyTheLooksTitleALineBreakAsABlank) {
    Define("text", R"({"Items.Color_honey": {"en": "Wild;Honey", "fr": "Miel;Sauvage"},
                       "Items.Cloth_sailor": {"en": "Old;Salt", "fr": "Vieux;Loup"},
                       "Items.Mask_bandit": {"en": "Bandit;Band", "fr": "Bandeau;Bandit"}})");
    const struct {
        int roll;
        const char *entry, *name;
    } rows[] = {{15, "Color", "Wild Honey"}, {49, "Cloth", "Old Salt"}, {70, "Mask", "Bandit;Band"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.roll);
        Draw(row.roll);
        EXPECT_EQ(TextOf("RewardName"), Localize("RewardBox", row.entry) + ": " + row.name);
    }
}

TEST_F(RewardBoxTest, AWonUpgradeCountsAtOnce) {
    Draw(50);
    EXPECT_EQ(Saved().healthUpgradeCount, 1);
    EXPECT_EQ(CustomizationManager::CurHealthLevel(), 4);
    Open("Character");
    EXPECT_EQ(CustomizationManager::CurHealthLevel(), 4) << "and once only";
}

TEST_F(RewardBoxTest, WithNothingToGiveItPaysGems) {
    const auto fighter = ItemCatalogue::ReadFresh().characters[0];
    for (const ItemKindInfo& kind : ItemKinds()) {
        if (kind.ordered) continue;
        for (const ItemPtr& item : kind.items(*fighter)) AddId(Saved().*kind.ownedIds, item->id);
    }
    Saved().healthUpgradeCount = 5;
    Saved().unlockedSwordIds = {"carrot"};  // The next sword waits for a level.
    int expected = 0;
    for (const int roll : {0, 50, 80}) {
        Draw(roll);
        DataManager::LoadData();
        EXPECT_EQ(Gems(), expected += 200) << roll;
        EXPECT_EQ(TextOf("RewardName"), "200 Gems");
    }
    EXPECT_EQ(Saved().healthUpgradeCount, 5);
}

TEST_F(RewardBoxTest, TheFirstAnswerHoldsAndLeadsBackToTheOpener) {
    RewardManager::Statics().nextSceneName = "Home";
    Draw(80);
    Reveal();
    EXPECT_EQ(TextOf("RewardText"), "Damage: 4\nSpeed: 1\nRange: 3\n");
    TouchDriver(*engine).Tap(*FindObject("Equip"));
    box->Validate();
    box->Skip();
    EXPECT_TRUE(LeadsTo("Home"));
    DataManager::LoadData();
    EXPECT_EQ(Saved().swordId, "carrot");
    EXPECT_EQ(Worn().curSword->id, "carrot");

    Draw(85);
    box->Skip();
    box->Equip();
    EXPECT_TRUE(LeadsTo("WorldChooser"));
    EXPECT_EQ(Saved().gunId, "default");

    RewardManager::Statics().nextSceneName = "Home";
    Draw(50);
    Reveal();
    TouchDriver(*engine).Tap(*FindObject("Ok"));
    Wait(0.1f);
    TouchDriver(*engine).Tap(*FindObject("Ok"));
    Wait(1);
    EXPECT_EQ(engine->SceneName(), "Home") << "a second tap on OK must not lead elsewhere";
}

TEST_F(RewardBoxTest, SkippingAColourKeepsTheOldLook) {
    Draw(15);
    Reveal();
    const auto preview = Worn().curTexture;
    ASSERT_TRUE(preview) << "the preview is built";
    box->Skip();
    ASSERT_TRUE(LeadsTo("WorldChooser"));
    const auto rebuilt = Worn().curTexture;
    ASSERT_TRUE(rebuilt) << "there was no old texture, so the saved look is built";
    EXPECT_NE(rebuilt->Pixels(), preview->Pixels());
    EXPECT_EQ(Saved().colorId, "default");

    const auto before = std::make_shared<const Texture>(1, 1);
    Worn().curTexture = before;
    Draw(15);
    box->Skip();
    ASSERT_TRUE(LeadsTo("WorldChooser"));
    Wait(1);
    EXPECT_EQ(Worn().curTexture, before) << "a preview that was still being built must not come back";
}

}  // namespace
}  // namespace Tavrisk
