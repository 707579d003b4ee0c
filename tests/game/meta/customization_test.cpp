/*
 * Covers the fighter's look and upgrades, from the saved ids to the models, tints and textures on
 * display, and then the texture builder that paints the fighter. The save is filled in before the
 * screen is spawned, because the screen dresses the fighter from it at the start. Selecting an
 * item changes what is shown in every case, while the save and the look kept for levels follow
 * only if the item is owned. The builder is tested by itself on tiny textures, where blending and
 * frame counts can be worked out by hand.
 */
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/texture_chooser.h"
#include "services/preferences.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class CustomizationTest : public EngineTest {
protected:
    void OpenScreen() {
        screen = Spawn(R"({"extends": "fighter_display", "CustomizationManager": {"noUI": false}})")
                     ->Get<CustomizationManager>();
        // Taken after the spawn, since the screen is what puts the current character into the
        // shared state.
        fighter = Worn().currentCharacter;
    }
    static CustomizationManager::Shared& Worn() { return CustomizationManager::Statics(); }
    static CharacterData& Saved() { return DataManager::CurrentCharacter(); }
    // White means the item is shown as it is, black that it is out of reach.
    Color SwordTint() const { return screen->ModelOf(ItemKind::Sword)->Get<Renderer>()->GetColor(); }

    Ref<CustomizationManager> screen;
    std::shared_ptr<CharacterInfo> fighter;
};

TEST_F(CustomizationTest, TheSavedLookIsWornAndAnUnknownIdFallsBack) {
    Saved().swordId = "from_a_later_version";
    Saved().maskId = "pumpkin";
    Saved().unlockedMaskIds = {"pumpkin"};
    // Four upgrades give health level 7. The pumpkin mask adds 2, which would make 9, but the
    // total stops at 8.
    Saved().healthUpgradeCount = 4;
    OpenScreen();
    EXPECT_EQ(Worn().curSword->id, "default");
    EXPECT_EQ(screen->ModelOf(ItemKind::Mask)->Parent(), fighter->display.maskBone);
    Step(2);
    // This mask hides the ears by scaling their bone to zero, and taking it off must bring them
    // back to full size.
    EXPECT_EQ(fighter->display.leftEarBone->LocalScale(), kZero);
    EXPECT_EQ(Worn().curHealthLevel, 7);
    EXPECT_EQ(screen->GetComputedHealth(), 8) << "the mask's two points stop at the maximum";
    EXPECT_EQ(screen->GetComputedDash(), 1);

    screen->SetCurrent(ItemKind::Mask, fighter->GetMask("default"));
    Step(2);
    EXPECT_EQ(fighter->display.leftEarBone->LocalScale(), kOne);
}

TEST_F(CustomizationTest, AnItemTakesItsBonesPoseWhateverItsTemplateSays) {
    Define("templates", R"({"askew_sword": {"position": [0.3, 0.2, 0], "rotation": [0, 90, 40], "Sword": {}}})");
    OpenScreen();
    const Ref<Object> hand = fighter->display.rightHand;
    // The hand is turned away from its rest pose, so a sword that kept its template's offset or
    // rotation, or was left unturned, would fail the comparison.
    hand->SetRotation(FromEuler({10, 70, 0}));
    CharWeapon askew;
    askew.templateId = TemplateId("askew_sword");
    const Ref<Object> sword = screen->ApplyWeaponRight(askew);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Parent(), hand);
    EXPECT_EQ(sword->Position(), hand->Position());
    EXPECT_LT(Angle(sword->Rotation(), hand->Rotation()), 0.1f);
}

TEST_F(CustomizationTest, EverySwordsTrailRunsAlongItsBlade) {
    OpenScreen();
    for (const auto& item : fighter->weaponRight) {
        screen->SetCurrent(ItemKind::Sword, item);
        const Ref<Object> sword = screen->ModelOf(ItemKind::Sword);
        const Ref<WeaponTrail> trail = sword->Get<WeaponTrail>();
        ASSERT_TRUE(trail) << item->id;
        // The trail's ends are stored in the sword's own space, so they are turned and moved into
        // the world before being compared with the bounds.
        const Vec3 base = sword->Position() + sword->Rotation() * trail->base;
        const Vec3 along = Normalized(sword->Rotation() * (trail->tip - trail->base));
        const Vec3 middle = sword->Get<Model>()->WorldBounds().Center();
        // Taking away the part of the offset that runs along the blade leaves the distance of the
        // model's middle from the trail's line. With along (0, 1, 0) and an offset of (0.1, 2, 0),
        // the dot product is 2 and (0.1, 0, 0) remains, which is within 0.2.
        const Vec3 off = (middle - base) - along * glm::dot(middle - base, along);
        EXPECT_LT(Length(off), 0.2f) << item->id;
    }
}

TEST_F(CustomizationTest, ALockedItemIsShownButOnlyAnOwnedOneIsSaved) {
    OpenScreen();
    const ItemPtr second = fighter->weaponRight[1];
    const ItemPtr third = fighter->weaponRight[2];
    // The sword before this one is not owned yet, so the third has no price and appears as a black
    // shape.
    screen->SetCurrent(ItemKind::Sword, third);
    EXPECT_FALSE(third->showPrice);
    EXPECT_EQ(SwordTint(), kBlack);
    EXPECT_EQ(Saved().swordId, "default");

    // Owning the second sword makes the third the first locked one in the list. It now shows its
    // price and true colours, though selecting it is still not saved.
    Saved().unlockedSwordIds = {second->id};
    screen->SetCurrent(ItemKind::Sword, second);
    EXPECT_EQ(PerEngine<Preferences>().GetString("0character_sword_id"), second->id);
    screen->SetCurrent(ItemKind::Sword, third);
    EXPECT_TRUE(third->showPrice);
    EXPECT_EQ(SwordTint(), kWhite);
    EXPECT_EQ(CustomizationManager::GetFirstLocked(fighter->weaponRight, Saved().unlockedSwordIds), third);

    // Going back to the saved state drops the sword that was only being looked at and puts on the
    // owned one.
    screen->ApplyInitialState(true);
    EXPECT_EQ(Worn().curSword, second);
}

TEST_F(CustomizationTest, AMaskOutOfReachDarkensOnlyItsMainMaterial) {
    OpenScreen();
    const ItemPtr goggles = fighter->GetMask("goggles");
    screen->SetCurrent(ItemKind::Mask, goggles);
    const Ref<Model> model = screen->ModelOf(ItemKind::Mask)->Get<Model>();
    ASSERT_TRUE(model);
    constexpr Color kStrap{1, 0, 0, 1};
    model->MaterialAt(1).color = kStrap;
    // Selected again so that the darkening runs while the second material has a colour of its own
    // to lose.
    screen->SetCurrent(ItemKind::Mask, goggles);
    EXPECT_FALSE(goggles->showPrice);
    EXPECT_EQ(model->GetColor(), kBlack);
    EXPECT_EQ(model->MaterialAt(1).color, kStrap);
}

TEST_F(CustomizationTest, OnlyAnOwnedLookIsKeptForLevels) {
    OpenScreen();
    int built = 0;
    screen->OnTextureBuilt.Add(nullptr, [&] { ++built; });
    screen->ApplyInitialState(true);
    // Honey is not owned, so its texture is built for the screen but curTexture stays empty. Mint
    // below is owned, and its texture is kept.
    screen->SetCurrent(ItemKind::Color, fighter->GetColor("honey"));
    Wait(0.5f);
    EXPECT_EQ(built, 2) << "the screen's start and the call above each listen to the one build that ends";
    EXPECT_FALSE(Worn().curTexture);

    Saved().unlockedColorIds = {"mint"};
    screen->SetCurrent(ItemKind::Color, fighter->GetColor("mint"));
    Wait(0.5f);
    ASSERT_TRUE(Worn().curTexture);
    // The two sample points lie in different parts of the texture, one painted in the fur colour
    // and the other in the scarf colour.
    EXPECT_EQ(Worn().curTexture->Pixel(32, 96), Worn().curColor->color);
    EXPECT_EQ(Worn().curTexture->Pixel(96, 96), Worn().curTieColor->color);
}

TEST_F(CustomizationTest, UpgradesGrowDearerUntilTheirMaximum) {
    struct Case {
        int bought;
        int factor;
        bool canBuy;
    };
    // The factor is 1 for the first purchase and twice the number bought after that: 1, 2, 4, 6.
    // After three purchases the shield cannot be raised further, whatever the factor says.
    for (const Case& c : {Case{0, 1, true}, Case{1, 2, true}, Case{2, 4, true}, Case{3, 6, false}}) {
        Restart();
        // Written between the restart and the spawn, because the screen works out its upgrade
        // levels from the save.
        Saved().shieldUpgradeCount = c.bought;
        OpenScreen();
        const auto shield = FindItem(screen->upgrades, "shield");
        screen->SetCurrentUpgrade(shield);
        EXPECT_EQ(shield->costFactor, c.factor);
        EXPECT_EQ(shield->canBuy, c.canBuy);
    }
}

TEST_F(CustomizationTest, TheArrowsStopAtTheEndsOfAList) {
    using Manager = CustomizationManager;
    // Both masks are made alike, so the comparisons below go by pointer and not by content.
    const ItemList items{std::make_shared<CharMask>(), std::make_shared<CharMask>()};
    EXPECT_EQ(Manager::ArrayGetPrevious(items, items[0]), items[0]);
    EXPECT_EQ(Manager::ArrayGetNext(items, items[0]), items[1]);
    EXPECT_EQ(Manager::ArrayGetNext(items, items[1]), items[1]);
    // With nothing selected, the next item is the first one. An empty list has no next item at
    // all.
    EXPECT_EQ(Manager::ArrayGetNext(items, nullptr), items[0]);
    EXPECT_FALSE(Manager::ArrayHasNext({}, nullptr));
}

TEST_F(CustomizationTest, EveryItemCanBeReachedAndEveryPerkHasABadge) {
    OpenScreen();
    const ItemPtr katana = fighter->GetSword("katana");
    EXPECT_FALSE(katana->IsMinLevelAvailable());
    for (const auto& [worldId, world] : LevelManager::Statics().worlds) {
        // Levels still to come are left undone, so the loop below fails for an item that asks for
        // a level nobody can finish yet.
        for (const auto& [id, level] : world.levels) level->completed = !level->comingSoon && !world.comingSoon;
    }
    for (const ItemKindInfo& kind : ItemKinds()) {
        for (const ItemPtr& item : kind.items(*fighter)) {
            SCOPED_TRACE(item->DisplayName());
            EXPECT_TRUE(item->IsMinLevelAvailable());
            screen->SetCurrent(kind.kind, item, false);
            // A kind without a bone, such as a colour, has no model of its own to carry perks.
            if (!kind.bone) continue;
            for (const WEAPON_PERK_TYPE perk : screen->ModelOf(kind.kind)->Get<PerkCarrier>()->perkTypes) {
                EXPECT_TRUE(Worn().weaponPerkImagesDic.contains(perk));
            }
        }
    }
    for (const auto& combo : fighter->combos) EXPECT_NE(combo->Description(), "");
    for (const auto& upgrade : screen->upgrades) EXPECT_NE(upgrade->Description(), "");
}

// Gives the blending and timing tests textures of 21 by 1 pixels, one column more than a build
// handles in a frame, so that a build needs a second frame to finish.
class TextureChooserTest : public EngineTest {
protected:
    TextureChooserTest() {
        Define(
            "textures",
            R"({"t_white": {"size": [21, 1], "color": "#ffffff"}, "t_grey": {"size": [21, 1], "color": [0.4, 0.4, 0.4, 1]},
                               "t_veil": {"size": [21, 1], "color": [1, 1, 1, 0.4]}})");
    }
    Ref<TextureChooser> Make(const std::string& fields) {
        // The given fields are pasted straight after a comma, so they must hold at least one JSON
        // member. Building at launch is off so that each test decides when a build begins.
        return Spawn(R"({"Model": {}, "TextureChooser": {"buildAtLaunch": false, )" + fields + "}}")
            ->Get<TextureChooser>();
    }
};

TEST_F(TextureChooserTest, LayersBlendByTheirOwnFormulas) {
    // A tint multiplies colour but not alpha: 0.4 × 0.5 = 0.2, and alpha stays 1 under a tint
    // alpha of 0. Normal layers mix all four channels by their own alpha: the veil over grey gives
    // 1 × 0.4 + 0.4 × 0.6 = 0.64, with alpha 0.4 × 0.4 + 1 × 0.6 = 0.76. In the last case the red
    // tint beneath a MULTIPLY layer does not count, and white times grey gives 0.4 in each colour
    // channel.
    const std::pair<const char*, Color> cases[] = {
        {R"({"texture": "t_grey", "tintColor": [1, 0.5, 0, 0]})", {0.4f, 0.2f, 0, 1}},
        {R"({"texture": "t_veil"})", {0.4f, 0.4f, 0.4f, 0.16f}},
        {R"({"texture": "t_grey"}, {"texture": "t_veil"})", {0.64f, 0.64f, 0.64f, 0.76f}},
        {R"({"texture": "t_grey"}, {"texture": "t_grey", "mergeType": "MULTIPLY"})", {0.16f, 0.16f, 0.16f, 1}},
        {R"({"texture": "t_white", "tintColor": "#ff0000"}, {"texture": "t_grey", "mergeType": "MULTIPLY"})",
         {0.4f, 0.4f, 0.4f, 1}},
    };
    for (const auto& [layers, expected] : cases) {
        const Ref<TextureChooser> chooser = Make(fmt::format(R"("layers": [{}])", layers));
        chooser->Build();
        Step(3);
        // Column 20 is the last one, painted in the second frame of the build.
        EXPECT_LT(glm::distance(chooser->texture->Pixel(20, 0).ToVec4(), expected.ToVec4()), 0.01f) << layers;
    }
}

TEST_F(TextureChooserTest, EveryLayerIsReadAtTheWidthOfTheFirstAndASmallerOneIsLeftOut) {
    Define("textures", R"({"t_base": {"size": [2, 2], "color": "#ffffff"},
        "t_wide": {"size": [3, 2], "color": "#000000", "layers": [{"region": [0.67, 0, 1, 1], "color": "#ff0000"}]},
        "t_dot": {"size": [1, 1], "color": "#000000"}})");
    const Ref<TextureChooser> wide = Make(R"("layers": [{"texture": "t_base"}, {"texture": "t_wide"}])");
    const Texture& layer = *wide->layers[1].texture;
    // Pixel (2, 0) is red and (0, 1) is black. Were they alike, the check below could not tell
    // reading by running index from reading by coordinates.
    ASSERT_NE(layer.Pixel(2, 0), layer.Pixel(0, 1));
    wide->Build();
    Step(2);
    // Pixel (0, 1) of the result is pixel 2 of every layer: (2, 0) of the wider one.
    EXPECT_EQ(wide->texture->Pixel(0, 1), layer.Pixel(2, 0));

    const Ref<TextureChooser> small = Make(R"("layers": [{"texture": "t_base"}, {"texture": "t_dot"}])");
    small->Build();
    Step(2);
    // The dot has one pixel where four are needed, so it is skipped and the white base shows
    // everywhere.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) EXPECT_EQ(small->texture->Pixel(x, y), kWhite);
}

TEST_F(TextureChooserTest, OnlyTheLastBuildEndsAndItTakesAFrameForTwentyColumns) {
    const Ref<TextureChooser> chooser = Make(R"("enableWhenBuiltOnly": true, "layers": [{"texture": "t_white"}])");
    int ends = 0;
    chooser->OnBuildEnd.Add(nullptr, [&](auto&) { ++ends; });
    chooser->Build();
    chooser->layers[0].tintColor = kBlack;
    // Starting again drops the first build, so a single end is reported and the texture has the
    // tint set in between.
    chooser->Build();
    Step();
    // One frame has done 20 of the 21 columns, so the renderer stays off until the next frame
    // finishes the last one.
    EXPECT_TRUE(chooser->building);
    EXPECT_FALSE(chooser->rend->IsEnabled());
    Step();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(chooser->rend->IsEnabled());
    EXPECT_EQ(chooser->rend->material.texture->Pixel(0, 0), kBlack);
}

TEST_F(TextureChooserTest, ABuildCutShortByDeactivationEndsOnceTheObjectIsBack) {
    const Ref<TextureChooser> chooser = Make(R"("layers": [{"texture": "t_white"}])");
    int ends = 0;
    chooser->OnBuildEnd.Add(nullptr, [&](auto&) { ++ends; });
    chooser->Build();
    // Switched off before any frame has run, the build is held up until the object is active again
    // and then reports its end once.
    chooser->Self().SetActive(false);
    Step(3);
    chooser->Self().SetActive(true);
    Step(3);
    EXPECT_EQ(ends, 1) << "whoever waits for the build would wait for ever";
    EXPECT_FALSE(chooser->building);
}

}  // namespace
}  // namespace Tavrisk
