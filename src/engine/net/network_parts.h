#pragma once

#include "engine/net/network.h"
#include "engine/net/protocol.h"
#include "engine/net/room_rules.h"
#include "engine/net/transport.h"
#include "engine/net/view_table.h"

namespace Tavrisk {

/// The inner working of `Network`, shared by this folder's source files.
struct Network::Parts {
    /// In the order a peer passes through them.
    enum class State { Disconnected, Connecting, Connected, Joining, InRoom, Leaving };

    explicit Parts(Network& network) : network(network) {}

    // The connection and the room: network.cpp.
    void Open(std::unique_ptr<Net::Transport> opened);
    void Close();
    void End(DisconnectCause cause);
    bool Request(State from, State to, const Net::Message& request);
    void ReceiveAll();
    void ForgetRoom();
    void Handle(const Net::Welcome& welcome);
    void Handle(const Net::Joined& joined);
    void Handle(const Net::JoinFailed& failure);
    void Handle(const Net::Left& left);
    void Handle(const Net::PlayerEntered& entered);
    void Handle(const Net::PlayerLeft& left);

    // What the room shares: network_objects.cpp.
    /// Somebody else is in the room, or may yet join it.
    bool IsSharing() const { return state == State::InRoom && !offline; }
    bool HasCompany() const { return state == State::InRoom && players.size() > 1; }
    void Share(const Net::Message& message) const;
    Ref<Object> Spawn(const TemplateId& source, int viewId, Vec3 position, std::optional<Quat> rotation);
    void DestroySpawned(const std::function<bool(const NetView&)>& matches) const;
    void ShareCall(int viewId, NetComponent::Route route, std::string_view name, Arguments arguments) const;
    /// Runs a call on every receiver of the object, and counts them.
    int RunCall(Object& object, int from, std::string_view name, Arguments arguments);
    void ShareStreams() const;
    Ref<NetView> StartedView(int viewId) const;
    /// Whether the room's rules let this peer make a copy of another player's spawn.
    bool AcceptsCopy(const Net::Spawn& spawn);
    void Handle(const Net::Call& call);
    void Handle(const Net::Spawn& spawn);
    void Handle(const Net::Despawn& despawn) const;
    void Handle(const Net::Stream& stream);
    void Handle(const Net::LoadScene& load) const;

    Network& network;
    std::unique_ptr<Net::Transport> transport;
    State state = State::Disconnected;
    bool offline = false;
    std::string roomName;
    std::vector<NetPlayer> players;
    /// Those of the room's game version, if it has any.
    std::optional<Net::RoomRules> rules;
    /// Under rules: by player, the copies made of its spawns.
    std::map<int, std::vector<Ref<Object>>> copies;
    ViewTable views;
    /// Who sent the remote call that is running; 0 outside of one.
    int sender = 0;
    /// The name of the remote call that is running.
    std::string_view callName;
    /// Calls refused here or by a receiver, by sender and name, so that each is logged once.
    std::set<std::pair<int, std::string>> refusedCalls;
    /// Calls and streams from other peers that were dropped before any component saw them.
    int refusedCount = 0;
};

}  // namespace Tavrisk
