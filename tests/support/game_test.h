#pragma once

#include "support/room_test.h"

namespace Tavrisk {

/// The whole game: it passes through the real boot scene, so the save, the items and the offline room are there.
///
///     Define("scenes", R"({"Yard": {"children": {...}}})");
///     Boot("Yard");
class GameTest : public RoomTest {
protected:
    /// Boots the selected peer and steps until `scene` is open, and started, in the offline room.
    void Boot(const std::string& scene);
    /// Gives the selected peer its save, catalogue and look without changing its scene or room: for peers of an
    /// online room, and for tests that only spawn.
    void LoadWardrobe();
};

}  // namespace Tavrisk
