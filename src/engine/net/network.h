#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

namespace Net {
class Transport;
}

enum class DisconnectCause { ByClient, ServerUnreachable, ConnectionLost };

/// This engine's peer: its connection, its room, and the objects that the room shares.
///
/// Outside any room the peer is alone: it is the master and owns every view, though `IsConnected` is false. In offline
/// mode every request is answered inside the call; online, answers come at the start of a later frame.
class Network : public System {
public:
    /// Frames between two writes of the observed streams.
    static constexpr int kFramesPerTick = 3;

    static Network& Current() { return PerEngine<Network>(); }
    Network();
    ~Network() override;

    // Settings, read when a room is joined or made. Only peers of one game version meet.
    std::string nickName;
    std::string gameVersion;
    /// The master's `LoadScene` is followed by every peer that has this on, late joiners included.
    bool syncScenes = false;
    /// Opens the connection for `Connect`. Unset, it goes over ENet to the device's server.
    std::function<std::unique_ptr<Net::Transport>()> connector;

    // Callbacks: `Network::Current().roomJoined.Add(this, &Lobby::OnRoomJoined)`, usually from `OnCreate`.
    Event<> connectedToMaster;
    Event<DisconnectCause> disconnected;
    Event<> roomJoined;
    /// With a code and a message.
    Event<int, const std::string&> joinRandomFailed;
    /// This peer left the room, also when the connection ends (then before `disconnected`).
    Event<> roomLeft;
    Event<const NetPlayer&> playerEntered;
    /// The leaver's objects still exist, and go at the end of the frame. A new master has already taken over.
    Event<const NetPlayer&> playerLeft;

    /// Switching it on ends any online connection and connects at once. Switching it off leaves the peer
    /// disconnected, without a callback. Setting the mode it already has does nothing.
    void SetOfflineMode(bool on);
    bool IsOfflineMode() const;
    /// Offline mode and its room in one step, for tools and tests that skip the boot scene.
    void EnterOfflineRoom();
    /// Starts connecting to the server. False when already connected or connecting.
    bool Connect();
    /// Leaves the room and ends the connection, or offline mode. Nothing happens when there is neither.
    void Disconnect();
    bool IsConnected() const;

    // Each is refused, with false and no effect, unless the peer is connected, in no room and not joining one.
    /// In offline mode this makes a room of one.
    bool JoinRandomRoom();
    bool CreateRoom(int maxPlayers);
    /// False when in no room. Every object made by `Instantiate` goes with the room.
    bool LeaveRoom();

    bool InRoom() const;
    const std::string& RoomName() const;
    /// In order of arrival; empty outside a room.
    const std::vector<NetPlayer>& Players() const;
    int PlayerCount() const { return static_cast<int>(Players().size()); }
    /// Null when no such player is in the room.
    const NetPlayer* FindPlayer(int number) const;
    int LocalPlayerNumber() const { return localPlayer; }
    int MasterNumber() const { return master; }
    bool IsMasterClient() const { return localPlayer == master; }
    /// Calls and streams from other peers that this peer has dropped before any component saw them.
    int RefusedCount() const;

    /// Makes the template, which has a `NetView`, here at once and on every other peer, late joiners included.
    /// This peer owns it. Without a rotation it keeps the template's own.
    Ref<Object> Instantiate(const TemplateId& source, Vec3 position, std::optional<Quat> rotation = {});
    /// Destroys the object on every peer. On a peer that does not own it, nothing happens.
    void Destroy(Ref<Object> object);
    Ref<NetView> FindView(int viewId) const;
    /// Loads the scene here and, when this is the master and `syncScenes` is on, on every peer.
    void LoadScene(const std::string& name);

private:
    friend class NetComponent;
    friend class NetView;
    struct Parts;

    void OnStage(Stage stage) override;

    std::unique_ptr<Parts> parts;
    int localPlayer = 1;
    int master = 1;
};

}  // namespace Tavrisk
