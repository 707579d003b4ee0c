#include "game/levels/network/player_network.h"

#include "game/core/utils.h"

namespace Tavrisk {

void PlayerNetwork::ActivateSwitch(const std::string& path) { SendToAll("RpcActivateSwitch", path); }

void PlayerNetwork::ComboHit() { SendToAll("RpcComboHit"); }

void PlayerNetwork::DisplayDamage(Vec3 position, int amount, Color color, bool isPlayer) {
    SendToAll("RpcDisplayDamage", position, amount, Utils::GetArrayFromColor(color), isPlayer);
}

}  // namespace Tavrisk
