#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

class ComboManager;
class HUDManager;

using ToggleEvent = SceneEventOf<bool>;

/// A player's mailbox: it carries switch activations, combo hits and damage numbers to every peer.
class PlayerNetwork : public NetComponent {
public:
    /// Raised with true at the start: on every copy, on the owner's, and on the others'.
    ToggleEvent onToggleShared;
    ToggleEvent onToggleLocal;
    ToggleEvent onToggleRemote;
    Ref<ComboManager> comboManager;
    Ref<HUDManager> hudManager;

    void ActivateSwitch(const std::string& path);
    /// Counts a hit on the combo counter of the peer that owns this player.
    void ComboHit();
    /// With `isPlayer`, the owner has shown the number itself, and only the other peers show it.
    void DisplayDamage(Vec3 position, int amount, Color color, bool isPlayer);

    void RpcActivateSwitch(const std::string& path);
    void RpcComboHit();
    void RpcDisplayDamage(Vec3 position, int amount, const std::vector<float>& colorArr, bool isPlayer);

    static void Describe(Type<PlayerNetwork>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
