#include <cstdint>
#include <cstdlib>
#include <optional>

#include "game/core/cloud/cloud_copy.h"

namespace Tavrisk {
namespace {

constexpr int kUnwritten = CloudGroup::kNeverWritten;

/// Every kind of field and group that the game's format has, in a copy short enough for mutations to keep it sound.
const CloudFormat kFormat{{.fields = {{"money", 0}, {"level", 0.0f, false}, {"posters", std::string(), false}}},
                          {.fields = {{"unlocked", 0}, {"sword", std::string()}, {"speed", 0, false}}, .leading = 1},
                          {.fields = {{"completed", kUnwritten}, {"locked", kUnwritten}, {"goal", 0}}, .leading = 2},
                          {.fields = {{"world2", kUnwritten}}, .leading = 1, .endsWhenAbsent = true},
                          {.fields = {{"world3", kUnwritten}}, .leading = 1, .endsWhenAbsent = true}};

std::optional<Preferences::Values> Read(std::string_view text) {
    try {
        return CloudCopy(text).Read(kFormat);
    } catch (const BadCloudCopy&) {
        return std::nullopt;
    }
}

/// Whatever is accepted must upload as a copy that is accepted too, and that then never changes again.
void CheckRoundTrip(std::string_view text) {
    const auto accepted = Read(text);
    if (!accepted) return;
    const std::string uploaded = CloudCopy::Write(kFormat, *accepted);
    const auto again = Read(uploaded);
    if (!again || CloudCopy::Write(kFormat, *again) != uploaded) std::abort();
}

}  // namespace
}  // namespace Tavrisk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tavrisk::CheckRoundTrip({reinterpret_cast<const char*>(data), size});
    return 0;
}
