/*
 * Opens a web address, given directly or through the name of a setting, with the desktop's default
 * handler. `Open` and `CanOpen` resolve and check their argument in the same way, so they agree on
 * what is accepted.
 */
#include "services/browser.h"

#include <gio/gio.h>

#include <algorithm>

#include "engine/scene/engine.h"
#include "services/settings.h"

namespace Tavrisk {
namespace {

bool IsWebAddress(const std::string& address) {
    // Refuses spaces, control characters and everything outside ASCII; an international address
    // must come already encoded.
    if (!std::ranges::all_of(address, [](char letter) { return g_ascii_isgraph(letter); })) return false;
    if (!address.starts_with("http://") && !address.starts_with("https://")) return false;
    g_autoptr(GUri) uri = g_uri_parse(address.c_str(), G_URI_FLAGS_NONE, nullptr);
    return uri && g_uri_get_host(uri) && *g_uri_get_host(uri) != '\0';
}

bool Launch(const std::string& address) {
    g_autoptr(GError) error = nullptr;
    if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) return true;
    LogWarning("Cannot open {}: {}", address, error->message);
    return false;
}

std::string Resolve(const std::string& addressOrSetting) {
    const std::string configured = PerEngine<Settings>().Get(addressOrSetting);
    // A setting wins over the literal text; an unset or empty one leaves the argument as the
    // address.
    return configured.empty() ? addressOrSetting : configured;
}

}  // namespace

bool Browser::CanOpen(const std::string& addressOrSetting) const { return IsWebAddress(Resolve(addressOrSetting)); }

bool Browser::Open(const std::string& addressOrSetting) {
    const std::string address = Resolve(addressOrSetting);
    if (!IsWebAddress(address)) {
        LogWarning("Refused to open \"{}\": it is not a web address", addressOrSetting);
        return false;
    }
    opened.push_back(address);
    // A device that is not interactive reports success without launching. The address stays in
    // `opened` even if the launch fails.
    return !Engine::Current().device.interactive || Launch(address);
}

}  // namespace Tavrisk
