#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tavrisk {
class Content;
template <class T>
class Type;
}  // namespace Tavrisk

namespace Tavrisk::Net {

/// What the members of a room of one game version may ask of each other, kept by the server and by every peer alike.
/// A room whose version has none obeys any scene load and takes any spawn, as single play needs.
struct RoomRules {
    /// Scenes that the master may take the room to.
    std::vector<std::string> scenes;
    /// Templates that a member may spawn.
    std::vector<std::string> templates;
    /// Live objects that a member may have spawned at once.
    int objectsPerPlayer = 1;

    bool AllowsScene(std::string_view name) const;
    bool AllowsTemplate(std::string_view name) const;

    static void Describe(Type<RoomRules>& type);
};

/// By game version.
using RoomRulebook = std::map<std::string, RoomRules>;

/// The "rooms" definition of content/settings/; empty when there is none. Throws `ContentError`.
RoomRulebook LoadRoomRules(const Content& content);
/// Null for a version without rules.
const RoomRules* FindRoomRules(const RoomRulebook& rulebook, std::string_view gameVersion);

}  // namespace Tavrisk::Net
