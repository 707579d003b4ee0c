/*
 * Plays through the shop by touch and keys: browsing items, buying them, upgrading, choosing
 * combos and leaving. The tests set the gems and the save before opening the scene, then compare
 * the balance with what was bought. Where it matters that a purchase was stored, the data is
 * loaded again before it is checked. Several tests press more than one thing at a time, because a
 * purchase must be paid for once and must concern the item that was on show when the question was
 * asked.
 */
#include "game/core/flow/intro_loading_manager.h"
#include "game/meta/shop/perk_badges.h"
#include "game/meta/texture_chooser.h"
#include "services/analytics.h"
#include "shop_fixture.h"

namespace Tavrisk {
namespace {

class CustomizationScreenTest : public ShopFixture {
protected:
    void OpenWith(int gems) {
        // The balance is set before the scene opens, so its labels and prices start from the right
        // amount.
        Gems() = gems;
        Open("Character");
        Wait(0.6f);
    }
};

TEST_F(CustomizationScreenTest, EveryKindIsBoughtWornAndReported) {
    // One purchase: the taps that lead to the item, the event and parameter that report it, the
    // save field it should end up in, and its price.
    struct Sale {
        std::vector<const char*> way;
        const char *event, *parameter, *id;
        std::string CharacterData::* worn;
        int price;
    };
    // The order matters, as each way starts from where the previous sale left the screen. The
    // prices add up to 1260, the opening balance, so the last sale brings it to exactly 0.
    const Sale sales[] = {
        {{"Style", "Fur", "Next"}, "unlock_style", "color", "honey", &CharacterData::colorId, 100},
        {{"Scarves", "Next"}, "unlock_style", "tie_color", "orange", &CharacterData::tieColorId, 60},
        {{"Outfits", "Next"}, "unlock_style", "clothes", "sailor", &CharacterData::clothId, 200},
        {{"Back", "Inventory", "Swords", "Next"}, "unlock_inventory", "sword", "carrot", &CharacterData::swordId, 200},
        {{"Guns", "Next"}, "unlock_inventory", "gun", "cork", &CharacterData::gunId, 200},
        {{"Masks"}, "unlock_inventory", "mask", "bandit", &CharacterData::maskId, 250},
        {{"Bracelets"}, "unlock_inventory", "bracelet", "daisy", &CharacterData::braceletId, 250},
    };
    OpenWith(1260);
    for (const Sale& sale : sales) {
        SCOPED_TRACE(sale.id);
        const int before = Gems();
        for (const char* step : sale.way) Tap({step});
        const auto lookBefore = Worn().curTexture;
        // Noted before the purchase, to show that buying keeps the texture already built for the
        // preview and does not make another.
        const auto onShow = FindFirst<TextureChooser>()->texture.Made();
        Tap({"Purchase", "Accept"});
        // Loading again replaces the values in memory, so the checks below see what was really
        // stored.
        DataManager::LoadData();
        EXPECT_EQ(Saved().*sale.worn, sale.id);
        EXPECT_EQ(Gems(), before - sale.price);
        EXPECT_FALSE(Shows("Purchase"));
        EXPECT_EQ(PerEngine<Analytics>().Sent(sale.event).back().Text(sale.parameter), sale.id);
        // Fur, scarves and outfits are painted into the texture. Weapons, masks and bracelets are
        // not, so buying them must leave it alone.
        const bool look = sale.event == std::string("unlock_style");
        EXPECT_EQ(Worn().curTexture != lookBefore, look);
        if (look) EXPECT_EQ(Worn().curTexture, onShow) << "the look on show is kept as it was built";
    }
    EXPECT_EQ(TextOf("Gems/Label"), "0");
    EXPECT_EQ(PerEngine<Analytics>().Sent("diamond_spend").back().Text("diamond_spend_value"), "250");
}

TEST_F(CustomizationScreenTest, WhatIsOutOfReachCannotBeBoughtOrKept) {
    // One gem short of the carrot sword's 200, so the price turns red and Purchase asks no
    // question.
    OpenWith(199);
    Tap({"Inventory", "Swords", "Next", "Purchase"});
    EXPECT_EQ(TextOf("Price"), "<color=red>200</color>");
    EXPECT_EQ(TextOf("ItemText"), "<sprite name=\"PerkIcon_Sword\">  Damage: 4\nSpeed: 1\nRange: 3\n");
    EXPECT_FALSE(Shows("Confirmation"));

    Tap({"Next"});
    EXPECT_FALSE(Shows("Purchase"));
    EXPECT_EQ(TextOf("MinLevelCode"), "1-4");

    // With the level condition lifted and gems to spare, the unowned sword before it is all that
    // stands in the way. Previous and Next select the sword again so that the screen takes in the
    // change.
    Worn().curSword->minLevelId = {};
    Gems() = 5000;
    Tap({"Previous", "Next", "Purchase"});
    EXPECT_TRUE(Shows("UnlockPrevious"));
    Tap({"UnlockPrevious/Answer", "Back"});
    EXPECT_EQ(Worn().curSword->id, "default");
    EXPECT_EQ(Gems(), 5000);
}

TEST_F(CustomizationScreenTest, AnUpgradeGrowsDearerUntilItsMaximum) {
    OpenWith(5000);
    // The first step costs 400 and the second twice that, so 5000 - 400 - 800 = 3800. Two steps
    // reach level 3, the maximum, and the button gives way to the Max sign.
    Tap({"Upgrades", "Next", "Next", "Purchase", "Accept"});
    EXPECT_EQ(TextOf("Price"), "800");
    Tap({"Purchase", "Accept"});
    EXPECT_EQ(Gems(), 3800);
    EXPECT_EQ(Saved().speedUpgradeCount, 2);
    EXPECT_TRUE(TextOf("ItemText").ends_with("\n\nLevel: 3\n"));
    EXPECT_TRUE(Shows("Max"));
    EXPECT_FALSE(Shows("Purchase"));
}

TEST_F(CustomizationScreenTest, AFingerAndAKeyAnsweringTogetherPayOnce) {
    OpenWith(5000);
    Tap({"Upgrades", "Purchase"});
    TouchDriver hand(*engine);
    // Two fingers and the return key all answer yes in the same frame. One health upgrade costs
    // 150, so a single payment leaves 4850.
    const int finger = hand.Press(*TouchDriver::PointOf(*FindObject("Accept")));
    const int second = hand.Press(*TouchDriver::PointOf(*FindObject("Accept")));
    Step();
    hand.Release(finger);
    hand.Release(second);
    hand.PressKey("return");
    Wait(0.3f);
    EXPECT_EQ(Gems(), 4850);
    EXPECT_EQ(Saved().healthUpgradeCount, 1);
}

TEST_F(CustomizationScreenTest, AnArrowHeldUnderTheQuestionCannotSwapInADearerItem) {
    OpenWith(200);
    Tap({"Inventory", "Swords", "Next"});
    TouchDriver hand(*engine);
    // The finger goes down on the arrow before the question opens and is lifted while it is open.
    // Neither that nor the right key may change the item being bought.
    const int finger = hand.Press(*TouchDriver::PointOf(*FindObject("Next")));
    Step();
    Tap({"Purchase"});
    ASSERT_TRUE(Shows("Confirmation"));
    hand.Release(finger);
    Step(2);
    hand.PressKey("right");
    Tap({"Accept"});
    EXPECT_EQ(Saved().unlockedSwordIds, IdList{"carrot"});
    EXPECT_EQ(Gems(), 0);
}

TEST_F(CustomizationScreenTest, AStormOfTapsPaysExactlyForWhatItGets) {
    OpenWith(1000);
    Tap({"Upgrades"});
    TouchDriver hand(*engine);
    // A fixed seed makes the storm the same on each run. Accept is listed twice so that it is
    // tried more often than the others.
    RandomSource dice(7);
    const char* targets[] = {"Purchase", "Accept", "Accept", "Next", "Previous"};
    for (int frame = 0; frame < 1500; ++frame) {
        const Ref<Object> target = FindObject(targets[dice.Range(0, 5)]);
        // A target that is absent or has no point to touch is skipped for this frame. Otherwise
        // the finger goes down and up before the frame runs.
        if (const auto point = target ? TouchDriver::PointOf(*target) : std::nullopt) hand.Release(hand.Press(*point));
        Step();
        ASSERT_GE(Gems(), 0);
    }
    int worth = 0;
    for (const auto& upgrade : ItemCatalogue::ReadFresh().upgrades) {
        const int bought = Saved().*FindUpgradeTrack(upgrade->id)->count;
        // Adds up what the upgrades should have cost, step by step. An upgrade with a base cost of
        // 150 bought twice is worth 150 × 1 + 150 × 2 = 450.
        for (int step = 0; step < bought; ++step) worth += upgrade->cost * std::max(1, 2 * step);
    }
    // Guards against a storm that bought next to nothing, for which the sum below would hold
    // trivially.
    EXPECT_GT(worth, 500);
    EXPECT_EQ(Gems(), 1000 - worth);
}

TEST_F(CustomizationScreenTest, ASecondComboIsSelectedAtOnceAndAThirdReplacesOne) {
    // The semicolon marks a line break in the item's title, while the slot caption prints it
    // unchanged.
    Define("text", R"({"Items.Combo_Slash360": {"en": "Whirl;wind", "fr": "Tour;billon"}})");
    Saved().unlockedComboIds.push_back("Combo");
    OpenWith(300);
    Tap({"Inventory", "Combos", "Next", "Purchase", "Accept"});
    EXPECT_EQ(TextOf("SelectedCombo"), "Combo 2");
    // Both slots are taken by now, so selecting another combo asks which one to replace. Slot 1
    // gets the new one and Slash360 stays in slot 2.
    Tap({"Next", "SelectCombo"});
    EXPECT_EQ(TextOf("Slot2/Caption"), "Combo 2\nWhirl;wind") << "the caption shows the name as it is";
    Tap({"Slot1"});
    DataManager::LoadData();
    EXPECT_EQ(Saved().selectedComboIds, (IdList{"Combo", "Slash360"}));
    Tap({"Back", "Combo2Icon"});
    EXPECT_EQ(TextOf("ItemName"), "Whirl\nwind");
}

TEST_F(CustomizationScreenTest, WithOneComboSelectedItsIconReturnsToTheComboLastShown) {
    OpenWith(0);
    Tap({"Inventory", "Combos", "Next", "Back", "Combo1Icon"});
    EXPECT_EQ(TextOf("ItemName"), "Whirlwind");
}

TEST_F(CustomizationScreenTest, ASuggestedItemOpensItsSubScreenAndItsBadgesExplainThemselves) {
    // The suggestion is set before the scene opens, and the screen clears it once used, so a later
    // visit starts normally.
    Worn().currentFocusedItem = ItemCatalogue::ReadFresh().characters[0]->GetMask("pumpkin");
    OpenWith(0);
    EXPECT_EQ(Worn().curMask->id, "pumpkin");
    EXPECT_FALSE(Worn().currentFocusedItem);
    Tap({"Badge1"});
    EXPECT_EQ(TextOf("Explanation"), "Your life is raised by 2.");

    const std::vector badges{FindObject("Badge1")->Get<PerkBonusButton>(),
                             FindObject("Badge2")->Get<PerkBonusButton>()};
    using enum WEAPON_PERK_TYPE;
    // Three perks meet two badges. The first perk has no picture, so its badge is hidden but its
    // place is not passed on. The second perk fills Badge2, and the third finds no badge left.
    ShowPerkBadges(badges, {SUMMON_HEALTH_PLUS_1, LIFE_MINUS_2, LIFE_PLUS_1});
    EXPECT_FALSE(Shows("Badge1")) << "that perk has no badge";
    EXPECT_EQ(TextOf("Badge2/Bonus"), "-2");
    EXPECT_EQ(PerkDescriptor::GetDescription("life", -2, "Ouch"), "This item reduces your life by 2 points!\nOuch");
}

TEST_F(CustomizationScreenTest, LeavingWaitsForARunningTextureBuild) {
    OpenWith(0);
    Tap({"Play"});
    const Ref<TextureChooser> skin = FindFirst<TextureChooser>();
    for (int frame = 0; frame < 90; ++frame) {
        // A new build each frame keeps the previous one from ending, so the scene must hold for
        // all 90 frames although Play was tapped. Once the builds stop, the last one finishes and
        // the screen leaves.
        skin->Build();
        Step();
        ASSERT_EQ(engine->SceneName(), "Character");
    }
    ASSERT_TRUE(WaitUntil([&] { return engine->RequestedScene() == "IntroLoading"; }, 1));
    EXPECT_EQ(IntroLoadingManager::Statics().nextLevel, "WorldChooser");
}

TEST_F(CustomizationScreenTest, TheUpgradeLessonLeadsToItsEnd) {
    // The lesson is requested before the scene opens. After both answers its completion is in the
    // save, and the Purchase button can be reached again.
    DataManager::Statics().showTutorialUpgrade = true;
    OpenWith(0);
    Tap({"GemLesson/Answer", "UpgradeLesson/Answer"});
    DataManager::LoadData();
    EXPECT_TRUE(DataManager::Statics().isTutorialDiamondsCompleted);
    EXPECT_TRUE(TouchDriver::CanReach(*FindObject("Purchase")));
}

}  // namespace
}  // namespace Tavrisk
