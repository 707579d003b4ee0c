/*
 * Breaks a text into lines, shrinks it where allowed until it fits its room, and places the
 * letters that are not plain blanks. Measure and the line breaking work in ems, so Fit can try
 * another size without measuring again. LayOutText then scales the chosen lines back to the units
 * of the room.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/fonts.h"

namespace Tavrisk {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kTitleTracking = 0.02f;

constexpr float kSmallestShare = 0.4f;
constexpr float kShrinkStep = 0.95f;

struct Measured {
    Letter letter;
    unsigned glyph = 0;
    float advance = 0;
};

/// Letters `first` up to `end`; the width, in ems, leaves out trailing blanks.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    bool splitsWord = false;

    Vec2 Extent() const {
        // Needs at least one line, which BreakLines provides even for an empty text.
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        // The first line counts as 1 em and each further one as 1.2, so three lines are 3.4 ems
        // high.
        return {widest, 1 + kLineHeight * static_cast<float>(lines.size() - 1)};
    }
};

// Measure draws these with the glyph of a plain blank but keeps the character, so AddLine does not
// break at them.
bool IsFixedSpace(char32_t character) { return character == U'\u00A0' || character == U'\u202F'; }

std::vector<Measured> Measure(const TextSetting& setting) {
    Fonts& fonts = Fonts::OfThread();
    const float tracking = setting.font == FontFace::Title ? kTitleTracking : 0;
    std::vector<Measured> measured;
    for (Letter& letter : ReadLetters(setting.text, setting.rich)) {
        if (letter.character == U'\r') continue;
        if (letter.character == U'\t') letter.character = U' ';
        const unsigned glyph = fonts.GlyphOf(setting.font, IsFixedSpace(letter.character) ? U' ' : letter.character);
        const float advance = letter.sprite ? TextLayout::kSpriteSide : fonts.Advance(setting.font, glyph) + tracking;
        measured.push_back({std::move(letter), glyph, advance});
    }
    return measured;
}

/// Adds the line that starts at `first` and returns where the next one starts.
std::size_t AddLine(const std::vector<Measured>& letters, std::size_t first, float room, Lines& result) {
    Line line{first, first};
    // The line up to the last blank passed. A width of 0 means that no word has ended yet, so a
    // break here would split one.
    Line wholeWords = line;
    float pen = 0;
    for (; line.end < letters.size(); ++line.end) {
        const char32_t character = letters[line.end].letter.character;
        if (character == U'\n') break;
        pen += letters[line.end].advance;
        if (character == U' ') {
            wholeWords = {first, line.end + 1, line.width};
        } else if (pen > room && line.end > first) {
            result.splitsWord = result.splitsWord || wholeWords.width == 0;
            return result.lines.emplace_back(wholeWords.width == 0 ? line : wholeWords).end;
        } else {
            line.width = pen;
        }
    }
    // The extra step skips the newline, or passes the end of the text and so stops BreakLines. A
    // newline that ends the text adds no empty line.
    return result.lines.emplace_back(line).end + 1;
}

Lines BreakLines(const std::vector<Measured>& letters, float room) {
    Lines result;
    std::size_t first = 0;
    do first = AddLine(letters, first, room, result);
    while (first < letters.size());
    return result;
}

/// Lowers `size` until the lines fit, where the setting allows that.
Lines Fit(const std::vector<Measured>& letters, const TextSetting& setting, float& size) {
    for (size = setting.size;; size *= kShrinkStep) {
        Lines lines = BreakLines(letters, setting.wrap ? setting.room.x / size : kInfinity);
        const Vec2 extent = lines.Extent() * size;
        const bool fits = !lines.splitsWord && extent.x <= setting.room.x && extent.y <= setting.room.y;
        // The last size tried is about 0.418 of the first, after 17 steps, as an 18th would fall
        // below 0.4. Its lines are returned even if they do not fit.
        if (fits || !setting.shrink || size * kShrinkStep < setting.size * kSmallestShare) return lines;
    }
}

}  // namespace

TextLayout LayOutText(const TextSetting& setting) {
    TextLayout layout;
    // Fit divides the room by the size, so it must be above zero.
    if (setting.size <= 0) return layout;
    const std::vector<Measured> letters = Measure(setting);
    const Lines lines = Fit(letters, setting, layout.size);
    layout.lineCount = static_cast<int>(lines.lines.size());
    layout.extent = lines.Extent() * layout.size;

    // Capitals and sprites are centred on the middle of their line.
    const float capitalHeight = Fonts::OfThread().CapitalHeight(setting.font);
    // With a room 100 high, three lines of size 10 and an alignment of 0.5, the extent is 34 and
    // the middles are 62, 50 and 38.
    float middle = (setting.room.y - layout.extent.y) * setting.align.y + layout.extent.y - layout.size / 2;
    for (const Line& line : lines.lines) {
        float x = (setting.room.x - line.width * layout.size) * setting.align.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const auto& [letter, glyph, advance] = letters[i];
            const float height = (letter.sprite ? TextLayout::kSpriteSide : capitalHeight) * layout.size;
            if (letter.character != U' ') layout.letters.push_back({letter, glyph, {x, middle - height / 2}});
            x += advance * layout.size;
        }
        middle -= kLineHeight * layout.size;
    }
    return layout;
}

}  // namespace Tavrisk
