#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tavrisk {

/// Configuration of outside services (account keys, page addresses), `PerEngine<Settings>()`. The shipped values are
/// in content/settings/services.json; "settings.json" in the configuration directory overrides them, so no key has to
/// be in the source.
class Settings {
public:
    Settings();

    /// The empty text when `name` is not configured.
    std::string Get(std::string_view name) const;
    /// Changes a value until the game closes.
    void Set(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Tavrisk
