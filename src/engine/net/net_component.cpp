/*
 * Answers who owns an object and who sent the running call, and routes outgoing calls, using the
 * state of the current network. Both typed sends and sends by name end in `Dispatch`, which shares
 * the call with other peers, runs it here, or does both. The static queries and `RefuseCall`
 * depend on `sender` in that shared state, where 0 makes the local player count as the sender.
 */
#include "engine/net/net_component.h"

#include "engine/net/network_parts.h"

namespace Tavrisk {

Ref<NetView> NetComponent::View() const { return FindView(); }

int NetComponent::ViewId() const {
    const NetView* view = FindView();
    return view ? view->Id() : 0;
}

bool NetComponent::IsMine() const {
    const Network& network = Network::Current();
    return Net::OwnerOfView(ViewId(), network.master) == network.localPlayer;
}

bool NetComponent::IsMasterClient() { return Network::Current().IsMasterClient(); }

int NetComponent::Sender() {
    const Network& network = Network::Current();
    return network.parts->sender != 0 ? network.parts->sender : network.localPlayer;
}

bool NetComponent::SentByMaster() { return Sender() == Network::Current().master; }

bool NetComponent::FromAnotherPeer() {
    const Network& network = Network::Current();
    return network.parts->sender != 0 && network.parts->sender != network.localPlayer;
}

void NetComponent::RefuseCall(std::string_view why) {
    if (!FromAnotherPeer()) return;
    Network::Parts& parts = *Network::Current().parts;
    if (parts.refusedCalls.emplace(parts.sender, std::string(parts.callName)).second)
        LogWarning("Refused the call {} from player {}: {}", parts.callName, parts.sender, why);
}

void NetComponent::Dispatch(Route route, std::string_view name, Arguments arguments,
                            const std::type_info* receiverClass) {
    Network& network = Network::Current();
    const bool toSelf = route.player == network.localPlayer;
    // Sent first, so that the others hear of it before anything that its receivers send.
    if (!toSelf) network.parts->ShareCall(ViewId(), route, name, arguments);
    // With local player 2, a call to player 2 skips the sharing and runs below, while one to
    // player 3 is shared and ends here.
    if (!toSelf && !route.here) return;
    const int receivers = network.parts->RunCall(Self(), network.localPlayer, name, arguments);
    // Only typed sends pass a class, so a call by name may find no receiver in silence. A typed
    // one is reported only if the object has that component, since its absence explains the
    // missing receiver.
    if (receivers == 0 && receiverClass && Self().FindComponent(*receiverClass)) {
        LogError("{}: {} is sent as a remote call, but is not described as one", Self().Path(), name);
    }
}

bool NetComponent::HasCompany() { return Network::Current().parts->HasCompany(); }

NetView* NetComponent::FindView() const {
    // A failed search is repeated at the next call, so a view that is added later is still found.
    if (!knownView) knownView = Get<NetView>();
    return knownView.Pointer();
}

}  // namespace Tavrisk
