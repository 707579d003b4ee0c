/*
 * Fills one map at construction, first from the shipped content and then from the device's own
 * file, so a name in both ends up with the device's value and the other shipped names stay.
 */
#include "services/settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/content.h"

namespace Tavrisk {
namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadOverrides(const Engine& engine) {
    if (engine.device.configDir.empty()) return {};
    const std::string path = std::filesystem::path(engine.device.configDir) / "settings.json";
    const std::ifstream file(path);
    // A file that cannot be opened means no overrides, without a warning.
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    try {
        // Declared inside the try block, so a failure part-way drops the entries already read
        // instead of applying half the file.
        Texts overrides;
        Reader reader(engine.GetContent(), path);
        Read(ParseJson(text.str()), overrides, reader);
        return overrides;
    } catch (const ContentError&) {
        // The reason may quote the file, and so an account key.
        LogWarning("{} is ignored: it must be a JSON map from names to texts", path);
        return {};
    }
}

}  // namespace

Settings::Settings() {
    const Engine& engine = Engine::Current();
    for (const auto& [name, value] : engine.GetContent().Load<Texts>("settings", "services")) Set(name, value);
    for (const auto& [name, value] : ReadOverrides(engine)) Set(name, value);
}

std::string Settings::Get(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? "" : found->second;
}

void Settings::Set(const std::string& name, const std::string& value) { values[name] = value; }

}  // namespace Tavrisk
