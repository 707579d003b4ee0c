#pragma once

#include "engine/ui/rich_text.h"

namespace Tavrisk {

/// A letter that leaves a mark, and where its pen stands, from the bottom-left corner of the text's rectangle.
struct PlacedLetter {
    Letter letter;
    unsigned glyph = 0;
    Vec2 pen{0, 0};
};

/// All that decides where a text's letters go.
struct TextSetting {
    std::string text;
    FontFace font = FontFace::Body;
    float size = 0;
    Vec2 room{0, 0};
    Vec2 align{0, 0};
    bool wrap = true;
    bool shrink = true;
    bool rich = true;

    bool operator==(const TextSetting& other) const = default;
};

/// A text broken into lines. A sprite's pen is the bottom-left corner of its square.
struct TextLayout {
    /// The side of an inline sprite, in ems.
    static constexpr float kSpriteSide = 1.1f;

    std::vector<PlacedLetter> letters;
    /// The letter size after shrinking.
    float size = 0;
    int lineCount = 0;
    Vec2 extent{0, 0};
};

TextLayout LayOutText(const TextSetting& setting);

}  // namespace Tavrisk
