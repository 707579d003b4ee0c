/*
 * Moves the peer through its connection and room states and turns packets from the host into room
 * data and callbacks. Public calls either open and close the transport or send a request through
 * Parts::Request, which lets it out only from the right state. Answers come back through
 * ReceiveAll, which decodes each packet and visits the Handle overload for its type. Online this
 * runs in the Receive stage; in offline mode it runs inside the call itself. Handlers store the
 * new state before they raise a callback, so a callback may make the next request at once.
 */
#include "engine/net/network.h"

#include <algorithm>

#include "engine/net/enet_transport.h"
#include "engine/net/local_server.h"
#include "engine/net/network_parts.h"

namespace Tavrisk {
namespace {

constexpr int kLonePlayer = 1;
/// A busy room cannot hold up a frame for long; the rest waits for the next.
constexpr int kMaxPacketsPerFrame = 1024;

/// What the wire takes of a name that somebody typed: no control letters, and cut between two letters.
std::string WireName(std::string name) {
    constexpr unsigned kLeadBits = 0xC0;
    constexpr unsigned kContinuation = 0x80;
    // Erased before the length is measured, and taken as unsigned char so that UTF-8 bytes above
    // 127 do not count as below a space. FieldReader fails a whole packet over one such letter.
    std::erase_if(name, [](unsigned char letter) { return letter < ' '; });
    // If a two-byte letter fills bytes 127 and 128, length starts at 128, finds a continuation
    // byte there and steps back to 127, dropping the letter whole. A shorter name stays as it is,
    // since name[size()] is the terminating zero.
    std::size_t length = std::min(name.size(), Net::kMaxNameLength);
    while (length > 0 && (static_cast<unsigned char>(name[length]) & kLeadBits) == kContinuation) --length;
    name.resize(length);
    return name;
}

// Null when the setting does not parse. Connect still returns true then, and the next ReceiveAll
// finds no transport while Connecting and ends with ServerUnreachable.
std::unique_ptr<Net::Transport> ConnectToDeviceServer() {
    const std::string& server = Engine::Current().device.server;
    if (const auto address = ServerAddress::Parse(server)) return Net::ConnectOverEnet(*address);
    LogWarning("'{}' is not a server address", server);
    return nullptr;
}

}  // namespace

Network::Network() : parts(std::make_unique<Parts>(*this)) {
    Engine::Current().sceneLoading.Add(nullptr, [this](const std::string&) { parts->views.BeginScene(); });
}

// Defined here because Parts is incomplete in network.h, and unique_ptr needs the whole type to
// delete it.
Network::~Network() = default;

void Network::SetOfflineMode(bool on) {
    if (on == parts->offline) return;
    // The order matters: Close clears the offline flag, so the flag is set after it, and Open
    // answers at once only if it already finds the flag set.
    parts->Close();
    parts->offline = on;
    if (on) parts->Open(Net::LocalServer().Connect());
}

bool Network::IsOfflineMode() const { return parts->offline; }

void Network::EnterOfflineRoom() {
    SetOfflineMode(true);
    JoinRandomRoom();
}

bool Network::Connect() {
    if (parts->state != Parts::State::Disconnected) return false;
    parts->Open(connector ? connector() : ConnectToDeviceServer());
    return true;
}

void Network::Disconnect() {
    if (parts->state != Parts::State::Disconnected) parts->End(DisconnectCause::ByClient);
}

// Relies on the order of State: Joining, InRoom and Leaving count as connected too.
bool Network::IsConnected() const { return parts->state >= Parts::State::Connected; }

bool Network::JoinRandomRoom() {
    if (parts->offline) return CreateRoom(1);
    const Net::JoinRandom request{WireName(gameVersion), WireName(nickName)};
    return parts->Request(Parts::State::Connected, Parts::State::Joining, request);
}

bool Network::CreateRoom(int maxPlayers) {
    // A request for 0 or -3 players becomes 1; the reading side fails a packet that holds a
    // negative number.
    const Net::CreateRoom request{WireName(gameVersion), WireName(nickName), std::max(maxPlayers, 1)};
    return parts->Request(Parts::State::Connected, Parts::State::Joining, request);
}

// The room's data stay until the host answers with Left, though InRoom is false from here on.
bool Network::LeaveRoom() { return parts->Request(Parts::State::InRoom, Parts::State::Leaving, Net::Leave{}); }

bool Network::InRoom() const { return parts->state == Parts::State::InRoom; }

const std::string& Network::RoomName() const { return parts->roomName; }

const std::vector<NetPlayer>& Network::Players() const { return parts->players; }

// The pointer leads into the player list, so it must not be kept across a player's coming or
// going.
const NetPlayer* Network::FindPlayer(int number) const {
    const auto found = std::ranges::find(parts->players, number, &NetPlayer::number);
    return found == parts->players.end() ? nullptr : &*found;
}

void Network::OnStage(Stage stage) {
    if (parts->offline || parts->state == Parts::State::Disconnected) return;
    if (stage == Stage::Receive) parts->ReceiveAll();
    // The transport is null here when Connect got none earlier in this frame; the next Receive
    // stage ends that attempt.
    if (stage != Stage::Send || !parts->transport) return;
    // Streams go out on frames 0, 3, 6 and so on, but the flush below runs every frame, so calls
    // and spawns do not wait for a tick.
    if (parts->HasCompany() && Clock::Frame() % kFramesPerTick == 0) parts->ShareStreams();
    parts->transport->Flush();
}

void Network::Parts::Open(std::unique_ptr<Net::Transport> opened) {
    transport = std::move(opened);
    state = State::Connecting;
    if (offline) ReceiveAll();
}

// Raises no callback itself; End adds those. Leaving counts as in a room here, since its data are
// still held.
void Network::Parts::Close() {
    if (state >= State::InRoom) ForgetRoom();
    transport.reset();
    state = State::Disconnected;
    offline = false;
}

void Network::Parts::End(DisconnectCause cause) {
    // Read before Close, which resets the state. The callbacks follow it, so they already see a
    // disconnected peer.
    const bool wasInRoom = state >= State::InRoom;
    Close();
    if (wasInRoom) network.roomLeft();
    network.disconnected(cause);
}

bool Network::Parts::Request(State from, State to, const Net::Message& request) {
    if (state != from) return false;
    // Set before sending, because an offline answer is handled inside this call and its handler
    // checks for the new state. True means that the request went out, not that it was granted.
    state = to;
    transport->Send(Net::Encode(request));
    if (offline) ReceiveAll();
    return true;
}

void Network::Parts::ReceiveAll() {
    // Any callback may end or replace the connection, so the transport is looked at afresh for each packet.
    for (int count = 0; transport && count < kMaxPacketsPerFrame; ++count) {
        // What follows a scene load is meant for the new scene.
        if (!offline && !Engine::Current().RequestedScene().empty()) return;
        const std::optional<Net::Bytes> packet = transport->Receive();
        if (!packet) break;
        const std::optional<Net::Message> message = Net::Decode(*packet);
        if (!message) {
            LogWarning("Dropped a garbled network message");
            continue;
        }
        std::visit(
            [this](const auto& content) {
                // Message also holds what only peers say, such as JoinRandom or Forget. Those have
                // no Handle overload and are passed over.
                if constexpr (requires { Handle(content); }) Handle(content);
            },
            *message);
    }
    // Looked at after the waiting packets, so what arrived before a loss is handled first.
    // Disconnected means that a callback has already ended the connection.
    if (state == State::Disconnected || (transport && !transport->IsLost())) return;
    End(state == State::Connecting ? DisconnectCause::ServerUnreachable : DisconnectCause::ConnectionLost);
}

// Leaves the state to its callers. With both numbers back at 1, the peer is its own master again.
void Network::Parts::ForgetRoom() {
    DestroySpawned([](const NetView&) { return true; });
    roomName.clear();
    players.clear();
    rules.reset();
    copies.clear();
    refusedCalls.clear();
    network.localPlayer = kLonePlayer;
    network.master = kLonePlayer;
}

void Network::Parts::Handle(const Net::Welcome& /*welcome*/) {
    if (state != State::Connecting) return;
    state = State::Connected;
    network.connectedToMaster();
}

void Network::Parts::Handle(const Net::Joined& joined) {
    // The number decides which view ids are this peer's: player 20,000 starts at 2,000,000,000,
    // which an int still holds.
    if (state != State::Joining || joined.localPlayer < 1 || joined.localPlayer > Net::kMaxPlayerNumber) return;
    state = State::InRoom;
    roomName = joined.roomName;
    players = joined.players;
    network.localPlayer = joined.localPlayer;
    network.master = joined.master;
    // Single play loads every level through its room.
    const Net::RoomRulebook rulebook =
        offline ? Net::RoomRulebook() : Net::LoadRoomRules(Engine::Current().GetContent());
    // Without an entry for this game version rules stays unset, and AcceptsCopy and the LoadScene
    // handler then skip their rule checks.
    if (const Net::RoomRules* found = Net::FindRoomRules(rulebook, network.gameVersion)) rules = *found;
    network.roomJoined();
}

void Network::Parts::Handle(const Net::JoinFailed& failure) {
    if (state != State::Joining) return;
    // Back to Connected first, so that a joinRandomFailed handler can call CreateRoom straight
    // away.
    state = State::Connected;
    if (failure.error == Net::JoinError::NoOpenRoom) {
        network.joinRandomFailed(static_cast<int>(failure.error), "No open room");
    } else {
        LogWarning("The server cannot open another room");
    }
}

void Network::Parts::Handle(const Net::Left& /*left*/) {
    if (state != State::Leaving) return;
    state = State::Connected;
    ForgetRoom();
    network.roomLeft();
}

void Network::Parts::Handle(const Net::PlayerEntered& entered) {
    if (state != State::InRoom || std::ssize(players) >= Net::kMaxRoomPlayers) return;
    players.push_back(entered.player);
    network.playerEntered(entered.player);
}

void Network::Parts::Handle(const Net::PlayerLeft& left) {
    const NetPlayer* known = network.FindPlayer(left.player);
    if (state != State::InRoom || !known) return;
    // A copy, since the erase below would leave the pointer into players stale while the number is
    // still needed.
    const NetPlayer leaver = *known;
    std::erase(players, leaver);
    copies.erase(leaver.number);
    // Scene views pass to the new master by this number alone; DestroySpawned takes only the
    // leaver's spawned objects.
    network.master = left.master;
    DestroySpawned([&](const NetView& view) { return view.Owner() == leaver.number; });
    network.playerLeft(leaver);
}

}  // namespace Tavrisk
