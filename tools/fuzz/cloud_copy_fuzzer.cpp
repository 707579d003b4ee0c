#include <cstdint>
#include <cstdlib>
#include <optional>

#include "game/core/cloud/cloud_format.h"

namespace Tavrisk {
namespace {

const CloudFormat& Format() {
    static const CloudFormat format = ProgressFormat();
    return format;
}

std::optional<Preferences::Values> Read(std::string_view text) {
    try {
        return CloudCopy(text).Read(Format());
    } catch (const BadCloudCopy&) {
        return std::nullopt;
    }
}

/// Whatever is accepted must upload as a copy that is accepted too, and that then never changes again.
void CheckRoundTrip(std::string_view text) {
    const auto accepted = Read(text);
    if (!accepted) return;
    const std::string uploaded = CloudCopy::Write(Format(), *accepted);
    const auto again = Read(uploaded);
    if (!again || CloudCopy::Write(Format(), *again) != uploaded) std::abort();
}

}  // namespace
}  // namespace Tavrisk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tavrisk::CheckRoundTrip({reinterpret_cast<const char*>(data), size});
    return 0;
}
