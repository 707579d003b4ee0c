#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tavrisk {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset` and moves past it. A broken sequence reads as one replacement character.
char32_t NextCharacter(std::string_view text, std::size_t& offset);

std::size_t CountCharacters(std::string_view text);

void RemoveLastCharacter(std::string& text);

}  // namespace Tavrisk
