#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/graphics.h"

namespace Tavrisk {

/// One character of a text, or one inline sprite.
struct Letter {
    char32_t character = 0;
    Sprite sprite;
    /// The text's own colour when unset.
    std::optional<Color> color;
};

/// Works out the colour and sprite tags, when `rich`. Anything that is not a well-formed tag stays as it is written.
std::vector<Letter> ReadLetters(std::string_view text, bool rich);

}  // namespace Tavrisk
