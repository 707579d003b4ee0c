/*
 * Splits a text into letters and inline sprites, each with the colour that applies to it.
 * ReadLetters walks from left to right and offers each possible tag to LetterList, which keeps the
 * open colours on a stack and refuses what it does not know. The opening bracket of a refused tag
 * becomes a plain letter, and reading goes on right behind it.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace Tavrisk {
namespace {

// Softer than the pure colours, to sit well in the theme.
constexpr std::pair<std::string_view, Color> kTagColors[] = {
    {"red", {1, 0.3f, 0.32f, 1}},
    {"green", {0.35f, 0.85f, 0.25f, 1}},
    {"blue", {0.2f, 0.6f, 1, 1}},
    {"yellow", {1, 0.87f, 0.2f, 1}},
    {"orange", {1, 0.6f, 0.1f, 1}},
    {"white", kWhite},
    {"black", kBlack},
};

// The theme's names come first; others are read like a colour in content, whose error here just
// means no colour.
std::optional<Color> ColorNamed(std::string_view name) {
    for (const auto& [tagName, color] : kTagColors) {
        if (tagName == name) return color;
    }
    try {
        Reader reader;
        Color color;
        Read(Value(std::string(name)), color, reader);
        return color;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// What follows `key` in a tag, with or without quotes; empty when it is not there.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    // For name= in the tag sprite name="coin" color=red, start is 7; dropping 12 characters and
    // the quote leaves coin up to the next quote.
    const std::size_t start = tag.find(key);
    if (start == std::string_view::npos) return {};
    tag.remove_prefix(start + key.size());
    if (!tag.starts_with('"')) return tag.substr(0, tag.find(' '));
    tag.remove_prefix(1);
    return tag.substr(0, tag.find('"'));
}

/// Collects letters while keeping track of the open colour tags.
struct LetterList {
    std::optional<Color> Current() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        const std::string_view colorName = Attribute(tag, "color=");
        const std::optional<Color> color = colorName.empty() ? std::nullopt : ColorNamed(colorName);
        // An unknown colour falls through to the sprite check, which refuses the tag, so it shows
        // as written.
        if (tag.starts_with("color=") && color) {
            colors.push_back(*color);
            return true;
        }
        const std::string_view name = Attribute(tag, "name=");
        if (!tag.starts_with("sprite ") || name.empty()) return false;
        letters.push_back({0, std::string(name), color ? color : Current()});
        return true;
    }

    std::vector<Letter> letters;
    std::vector<Color> colors;
};

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool rich) {
    LetterList list;
    for (std::size_t offset = 0; offset < text.size();) {
        // Stopping at a second opening bracket keeps a lone one as text: in "5 < 6 <color=red>"
        // only the latter is a tag.
        const std::size_t end = rich && text[offset] == '<' ? text.find_first_of("<>", offset + 1) : text.npos;
        if (end != text.npos && text[end] == '>' && list.Apply(text.substr(offset + 1, end - offset - 1))) {
            offset = end + 1;
        } else {
            list.letters.push_back({NextCharacter(text, offset), {}, list.Current()});
        }
    }
    return std::move(list.letters);
}

}  // namespace Tavrisk
