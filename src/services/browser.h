#pragma once

#include <string>
#include <vector>

namespace Tavrisk {

/// Opens web pages outside the game, `PerEngine<Browser>()`. Only an interactive device really opens one.
class Browser {
public:
    /// Opens an http or https address, or the address that the setting of this name holds ("homePage"). Anything
    /// else is refused with a warning.
    bool Open(const std::string& addressOrSetting);
    /// Whether `Open` would take it: a setting that holds no web address gives false.
    bool CanOpen(const std::string& addressOrSetting) const;

    /// Every address accepted so far.
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace Tavrisk
