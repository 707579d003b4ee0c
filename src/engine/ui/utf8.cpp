/*
 * Steps through UTF-8 text one character at a time. Counting and removing both advance with
 * NextCharacter, so they agree on where characters start, even in broken text.
 */
#include "engine/ui/utf8.h"

#include <bit>

namespace Tavrisk {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    // The offset must be below the size of the text.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // For E2 82 AC the lead leaves 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so the next call starts with it.
        if (offset == text.size() || !IsContinuation(text[offset])) return kReplacementCharacter;
        character = (character << 6U) | (static_cast<unsigned char>(text[offset++]) & 0x3FU);
    }
    return character;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) NextCharacter(text, offset);
    return count;
}

void RemoveLastCharacter(std::string& text) {
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size(); NextCharacter(text, offset)) last = offset;
    text.resize(last);
}

}  // namespace Tavrisk
