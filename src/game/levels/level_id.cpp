/*
 * Converts level ids between their number and codes such as "2-12", and reads either form from
 * content. Malformed or out-of-range codes become the none id, which `ReadFrom` reports as a
 * failure.
 */
#include "game/levels/level_id.h"

#include <fmt/core.h>

#include <charconv>

namespace Tavrisk {
namespace {

// Twenty steps of 0.5 fill the 10 between two worlds: 1-20 is 19.5, and the next id, 20, is 2-1.
constexpr int kLevelsInWorld = 20;
constexpr int kLastWorld = 99;

/// The whole of `text` as a number; 0 when it is not one.
int WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = std::to_address(text.end());
    // "12a" stops short of the end and gives 0; an overflowing number leaves the initial 0 in
    // place.
    return std::from_chars(std::to_address(text.begin()), end, number).ptr == end ? number : 0;
}

}  // namespace

LevelId LevelId::FromCode(std::string_view code) {
    const std::size_t dash = code.find('-');
    if (dash == std::string_view::npos) return {};
    const int world = WholeNumber(code.substr(0, dash));
    const int number = WholeNumber(code.substr(dash + 1));
    if (world < 1 || world > kLastWorld || number < 1 || number > kLevelsInWorld) return {};
    return Of(world, number);
}

std::string LevelId::Code() const { return fmt::format("{}-{}", World(), Number()); }

std::string LevelId::KeyText() const { return fmt::format("{}", value); }

void LevelId::ReadFrom(const Value& from, Reader& reader) {
    if (from.IsNumber()) {
        value = static_cast<float>(from.Number());
        return;
    }
    *this = FromCode(from.Text());
    if (IsNone()) reader.Fail("expected a level id such as 25.5 or \"2-12\"");
}

}  // namespace Tavrisk
