/*
 * Checks how tagged text is read into letters, how letters are placed in lines, and how sprite
 * paths become fields in the glyph atlas. Shown reduces reading to a plain string and LaidOut
 * fixes the font size and alignment, so a case varies just its text, room and shrinking.
 */
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/text_layout.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using TextTest = EngineTest;

std::u32string Shown(std::string_view text) {
    std::u32string shown;
    for (const Letter& letter : ReadLetters(text, true)) shown += letter.sprite ? U'@' : letter.character;
    return shown;
}

TextLayout LaidOut(const std::string& text, Vec2 room, bool shrink = false) {
    return LayOutText({.text = text, .size = 20, .room = room, .align = {0, 1}, .shrink = shrink});
}

TEST_F(TextTest, ColourTagsNestAndSpritesTakeTheirOwnColour) {
    // The sprite's colour applies to the sprite alone: c goes back to the outer green, and d,
    // after the last closing tag, has no colour at all.
    const auto letters = ReadLetters(
        R"(<color=#00ff00>a<color=#ffffff00>b</color><sprite name="PerkIcon_Gun" color=#0000ff>c</color>d)", true);
    ASSERT_EQ(letters.size(), 5U);
    EXPECT_EQ(letters[1].color, kWhite.WithAlpha(0));
    EXPECT_EQ(letters[2].sprite, Sprite("PerkIcon_Gun"));
    EXPECT_EQ(letters[2].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(letters[3].color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(letters[4].color);
}

TEST_F(TextTest, BrokenTagsAndBytesAreShownAsWellAsTheyCanBe) {
    // A tag that cannot be read stays visible as typed, while a stray closing tag vanishes. In the
    // last case 0xC3 lacks its second byte, so it becomes one replacement character and z
    // survives; the cut-off pair 0xE2 0x82 also becomes one, not two.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1 < 2 <color=red>!", U"1 < 2 !"},
        {"a</color>b", U"ab"},
        {"<color=#12>a", U"<color=#12>a"},
        {"<color=", U"<color="},
        {"<sprite>", U"<sprite>"},
        {"<sprite name=\"star>", U"@"},
        {"\xC3z\x80\xE2\x82", U"\uFFFDz\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_TRUE(Shown(text) == shown) << text;
}

TEST_F(TextTest, LinesBreakBetweenWordsAndHiddenLettersKeepTheirPlace) {
    const TextLayout whole = LaidOut("carrot cake\nfor everyone", {80, 200});
    EXPECT_LE(whole.extent.x, 80);
    // The letters of "carrot" are 0 to 5 and the space has no entry, so 6 is the c of "cake".
    // Lower lines have a smaller y.
    EXPECT_EQ(whole.letters[6].pen.x, 0) << "\"cake\" starts a line";
    EXPECT_LT(whole.letters[6].pen.y, whole.letters[5].pen.y);

    // Text that is being typed out keeps its unseen rest as transparent letters. Were they left
    // out, "carrot c" could fit on one line and the c would jump down later.
    const TextLayout typing = LaidOut("carrot c<color=#ffffff00>ake\nfor everyone</color>", {80, 200});
    ASSERT_EQ(typing.letters.size(), whole.letters.size());
    EXPECT_EQ(typing.letters[6].pen, whole.letters[6].pen);
    // With no room at all, each line still takes one letter, so the layout ends.
    EXPECT_EQ(LaidOut("abc", {0, 0}).lineCount, 3);
}

TEST_F(TextTest, TextShrinksRatherThanOverflowOrSplitAWord) {
    EXPECT_EQ(LaidOut("Play", {80, 100}, true).size, 20);
    const TextLayout shrunk = LaidOut("Personnalisation", {100, 100}, true);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_LE(shrunk.extent.x, 100);
    // The lower bound catches a size cut further than the word needs.
    EXPECT_GT(shrunk.extent.x, 90);
}

TEST_F(TextTest, APathBecomesAFieldThatIsInsideOnItsShapeAndOutsideInItsHole) {
    Define("sprites", R"({"test_ring": {"path": "E12 12 12 12 O12 12 4 4"}})");
    GlyphAtlas atlas;
    const AtlasGlyph glyph = atlas.Layer(SpriteArt::Of("test_ring").layers.at(0));
    const auto isInside = [&](Vec2 point) {
        // Maps the point from the glyph's bounds to its place in the atlas, whose pixels are
        // stored row by row. Values above 128 count as inside.
        const Vec2 uv = glm::mix(glyph.uv.min, glyph.uv.max, (point - glyph.bounds.min) / glyph.bounds.Size());
        const glm::ivec2 pixel = uv * float{GlyphAtlas::kSide};
        return atlas.pixels.at(pixel.y * GlyphAtlas::kSide + pixel.x) > 128;
    };
    EXPECT_TRUE(isInside({0.15f, 0.5f}));
    EXPECT_FALSE(isInside({0.5f, 0.5f}));
    EXPECT_FALSE(isInside({0.05f, 0.05f}));
}

TEST_F(TextTest, MisspeltIconsAndPathsAreContentErrors) {
    Define("sprites", R"({"test_short": {"path": "M1 2 3"}, "test_headless": {"path": "1 2"}})");
    EXPECT_THROW(SpriteArt::Of("test_short"), ContentError);
    EXPECT_THROW(SpriteArt::Of("test_headless"), ContentError);
    // The expected error is announced before the spawn that raises it; the spawn itself then gives
    // no object.
    ExpectError("no sprite or icon is named 'haert'");
    EXPECT_FALSE(Spawn(R"({"Image": {"sprite": "haert"}})"));
}

}  // namespace
}  // namespace Tavrisk
