/*
 * Relays a player's switch activations, combo hits and damage numbers between peers. Each public
 * call sends a remote, and the receiving copy decides whether its own peer should act, by
 * ownership and by what it finds there. At the start each copy raises its toggles, registers under
 * its view id and looks up the managers that the remotes use.
 */
#include "game/levels/network/player_network.h"

#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/mechanisms/switch.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

const Register<PlayerNetwork> types;

}  // namespace

void PlayerNetwork::Describe(Type<PlayerNetwork>& type) {
    using T = PlayerNetwork;
    type.Fields<&T::onToggleShared, &T::onToggleLocal, &T::onToggleRemote>()
        .Operations<&T::ActivateSwitch, &T::ComboHit>()
        .OwnerRemotes<&T::RpcActivateSwitch, &T::RpcDisplayDamage>()
        .MemberRemotes<&T::RpcComboHit>();
}

void PlayerNetwork::ActivateSwitch(const std::string& path) { SendToAll<&PlayerNetwork::RpcActivateSwitch>(path); }

void PlayerNetwork::ComboHit() { SendToAll<&PlayerNetwork::RpcComboHit>(); }

void PlayerNetwork::DisplayDamage(Vec3 position, int amount, Color color, bool isPlayer) {
    // The color travels as an array of floats, which the receiver turns back into a color.
    SendToAll<&PlayerNetwork::RpcDisplayDamage>(position, amount, Utils::GetArrayFromColor(color), isPlayer);
}

void PlayerNetwork::RpcActivateSwitch(const std::string& path) {
    const auto& switches = GameManager::Statics().switches;
    const auto found = switches.find(path);
    // An unknown path, or a switch that is gone, is ignored.
    if (found != switches.end() && found->second) found->second->ActivateSwitch();
}

void PlayerNetwork::RpcComboHit() {
    // The remote reaches the other copies too; the ownership test makes one hit count once, on its
    // owner's counter.
    if (IsMine() && comboManager) comboManager->Hit();
}

void PlayerNetwork::RpcDisplayDamage(Vec3 position, int amount, const std::vector<float>& colorArr, bool isPlayer) {
    if (isPlayer && IsMine()) return;
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    // An array that yields no color drops the number.
    if (color && hudManager) hudManager->DisplayDamage(position, amount, *color, false);
}

void PlayerNetwork::OnStart() {
    onToggleShared(true);
    if (IsMine()) {
        onToggleLocal(true);
        if (const Ref<HUDManager> hud = HUDManager::Find()) hud->RegisterPlayer(Self());
    } else {
        onToggleRemote(true);
    }
    GameManager::RegisterPlayerNetwork(ViewId(), this);
    comboManager = FindWithTag<ComboManager>("ComboManager");
    hudManager = HUDManager::Find();
}

}  // namespace Tavrisk
