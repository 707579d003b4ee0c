#pragma once

#include "engine/scene/scene.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {

/// Switches the sword's trail and its hit box together: the sword hurts only while its trail is drawn.
class PlayerSwordSwoosh : public Component, public InventoryUser {
public:
    /// A new sword starts harmless.
    void LoadFromInventory() override { EndTrail(); }
    void StartTrail() { Switch(true); }
    void EndTrail() { Switch(false); }
    bool IsStarted() const { return started; }

    static void Describe(Type<PlayerSwordSwoosh>& type);

private:
    void Switch(bool on);

    bool started = false;
};

}  // namespace Tavrisk
