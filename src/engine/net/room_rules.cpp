/*
 * Loads the limits that rooms place on scenes and spawns, and checks them against the rest of the
 * content. The whole rulebook comes from one settings definition, and FindRoomRules picks the
 * entry for a game version.
 */
#include "engine/net/room_rules.h"

#include <algorithm>

#include "engine/content/content.h"

namespace Tavrisk::Net {
namespace {

constexpr const char* kKind = "settings";
constexpr const char* kName = "rooms";

/// How the definition is written: the rules of each game version.
struct Rulebook {
    RoomRulebook versions;

    // The value itself is the map, so the versions are its top-level keys.
    void ReadFrom(const Value& value, Reader& reader) { Read(value, versions, reader); }
};

// Gathers the faults instead of stopping at the first. Without the definition the rulebook is
// empty and nothing is reported.
const RegisterCheck check([](const Content& content, std::vector<std::string>& faults) {
    for (const auto& [version, rules] : LoadRoomRules(content)) {
        const std::string origin = content.Origin(kKind, kName) + ": version " + version;
        for (const std::string& scene : rules.scenes) {
            if (!content.HasScene(scene)) faults.push_back(origin + " names no scene \"" + scene + "\"");
        }
        for (const std::string& name : rules.templates) {
            if (!content.Has("templates", name)) faults.push_back(origin + " names no template \"" + name + "\"");
        }
        // Room refuses a spawn once the count has reached the limit, so with 0 even the first
        // fails, as 0 >= 0.
        if (rules.objectsPerPlayer < 1) faults.push_back(origin + " lets a player spawn nothing");
    }
});

}  // namespace

void RoomRules::Describe(Type<RoomRules>& type) {
    type.Fields<&RoomRules::scenes, &RoomRules::templates, &RoomRules::objectsPerPlayer>();
}

// The match is exact, and an empty list allows nothing.
bool RoomRules::AllowsScene(std::string_view name) const { return std::ranges::find(scenes, name) != scenes.end(); }

bool RoomRules::AllowsTemplate(std::string_view name) const {
    return std::ranges::find(templates, name) != templates.end();
}

RoomRulebook LoadRoomRules(const Content& content) {
    if (!content.Has(kKind, kName)) return {};
    return content.Load<Rulebook>(kKind, kName).versions;
}

// The result points into `rulebook`, which must outlive whoever keeps it.
const RoomRules* FindRoomRules(const RoomRulebook& rulebook, std::string_view gameVersion) {
    const auto found = rulebook.find(std::string(gameVersion));
    return found == rulebook.end() ? nullptr : &found->second;
}

}  // namespace Tavrisk::Net
