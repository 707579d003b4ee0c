/*
 * Gathers the dialog lines found in the shipped content and the titles of the playable levels,
 * then shows them in the running game and measures how their text is laid out. One playthrough
 * serves the whole test, which goes through two screen shapes and, within each, one language after
 * another. The dialog box and the HUD labels are the game's own, so each measurement depends on
 * the screen size and language that were set before it.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_layout.h"
#include "game/core/hud_manager.h"
#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_title.h"
#include "playtest/campaign.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

/// In canvas units, of which the screen is at least 720 high.
constexpr float kSmallestReadable = 24;

// Goes down through lists and map values to any depth; map keys and other kinds of value add
// nothing. The set keeps a line used in several places once and gives both loops of
// ExpectLinesReadable the same order.
void CollectLines(const Value& value, std::set<std::string>& lines) {
    if (value.GetKind() == Value::Kind::String && value.Text().starts_with("DIALOG-")) lines.insert(value.Text());
    if (value.GetKind() == Value::Kind::List) {
        for (const Value& item : value.Items()) CollectLines(item, lines);
    }
    if (value.GetKind() == Value::Kind::Map) {
        for (const auto& [name, entry] : value.Entries()) CollectLines(entry, lines);
    }
}

/// Every line that a level, a room or a template can put into the dialog box.
std::set<std::string> SpokenLines() {
    const Content& content = Content::Shipped();
    std::set<std::string> lines;
    for (const char* kind : {"levels", "rooms", "templates", "scenes"}) {
        for (const std::string& name : content.Names(kind)) CollectLines(content.Definition(kind, name), lines);
    }
    return lines;
}

void ExpectReadable(Text& label) {
    const Vec2 room = label.Get<Rect>()->FullSize();
    const TextLayout& layout = label.LayoutIn(room);
    // Checked first because a layout without letters would fit into any box.
    EXPECT_FALSE(layout.letters.empty());
    EXPECT_GE(layout.size, kSmallestReadable) << label.text;
    EXPECT_TRUE(layout.extent.x <= room.x && layout.extent.y <= room.y) << "overflows: " << label.text;
}

void ExpectLinesReadable(Playthrough& game, const std::set<std::string>& lines) {
    const Ref<TextDialog> box = TextDialog::Find();
    DialogHandler speech;
    for (const std::string& line : lines) speech.dialogs.emplace_back().text = line;
    box->SetDialogs(speech);
    box->Open(false);
    // A failed ASSERT leaves only this helper; the calling test goes on to the titles.
    ASSERT_TRUE(game.WaitUntil([&] { return box->animating; }, 2));
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // Two clicks go with each line: one before the wait for the writing to end, one to move on
        // after measuring. The last click must therefore close the box.
        box->OnClick();
        ASSERT_TRUE(game.WaitUntil([&] { return !box->writing; }, 1));
        ExpectReadable(*box->textObj);
        box->OnClick();
    }
    EXPECT_FALSE(box->started);
}

void ExpectTitlesReadable(const std::vector<LevelId>& levels) {
    for (const LevelId id : levels) {
        LevelManager::SetCurrentLevel(id);
        for (const Ref<Text>& label : {HUDManager::Find()->levelTitle->text, HUDManager::Find()->pauseLevelTitle}) {
            label->SetText(LevelManager::GetCurrentLevelFullName());
            ExpectReadable(*label);
        }
        const Text& banner = *HUDManager::Find()->levelTitle->text;
        EXPECT_EQ(banner.LayoutIn(banner.Get<Rect>()->FullSize()).lineCount, 1)
            << "wraps on its ribbon: " << banner.text;
    }
}

TEST(StoryLayout, EveryLineAndLevelTitleIsReadableInEveryLanguageAndScreenShape) {
    const std::vector<LevelId> levels = PlayableLevels();
    const std::set<std::string> lines = SpokenLines();
    ASSERT_FALSE(lines.empty());
    Playthrough game({.scene = "Level1_1_Part2"});
    for (const Vec2& screen : {Vec2(1280, 720), Vec2(1024, 768)}) {
        game.GetEngine().device.screenSize = screen;
        // The condition also does the switching, so the body runs with the language already
        // selected, and the first index that Select turns down ends the loop.
        for (int language = 0; PerEngine<Localization>().Select(language); ++language) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", Localization::Locales()[language].code, screen.x, screen.y));
            game.Wait(1);
            ExpectLinesReadable(game, lines);
            ExpectTitlesReadable(levels);
        }
    }
    EXPECT_EQ(game.Errors(), 0);
}

}  // namespace
}  // namespace Tavrisk
