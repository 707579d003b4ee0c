/*
 * Opens the offline room of single play and picks the scene that follows. A connect call sets the
 * network up and, with `noUI`, goes straight on to a room; the network's reports then clear the
 * two attempt flags, from which each frame shows or hides the buttons. Joining as master of an
 * offline room ends in `roomJoined` if that has listeners, and otherwise in a scene load. The mode
 * switcher goes the other way: it leaves the room and opens the launcher.
 */
#include "game/levels/network/network_connection_manager.h"

#include "game/core/analytics_events.h"
#include "game/core/game_manager.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

const Register<NetworkConnectionManager, ModeSwitcher> types;

/// The online launcher uses another, so the two kinds of client never meet.
constexpr const char* kSinglePlayVersion = "v1";

// Keeps seven significant digits and drops trailing zeros: 2.50 gives "2.5", and 1234567.75 gives
// "1234568".
std::string FloatText(float number) { return fmt::format("{:.7g}", number); }

}  // namespace

void NetworkConnectionManager::Describe(Type<NetworkConnectionManager>& type) {
    using T = NetworkConnectionManager;
    type.Fields<&T::btnConnectMaster, &T::btnConnectRoom, &T::noUI, &T::offline>()
        .Operations<&T::Connect, &T::OnClickConnectToMaster, &T::OnClickConnectToRoom>();
}

Ref<NetworkConnectionManager> NetworkConnectionManager::Kept() { return FindFirst<NetworkConnectionManager>(); }

void NetworkConnectionManager::Connect(bool off) {
    offline = off;
    // Inside a room no new join will be reported, so the listeners are told here; the connect call
    // below still runs.
    if (off && Network::Current().InRoom()) roomJoined();
    OnClickConnectToMaster();
}

void NetworkConnectionManager::OnClickConnectToMaster() {
    Network& network = Network::Current();
    network.SetOfflineMode(offline);
    network.nickName = "PlayerName" + FloatText(Clock::Delta());
    network.syncScenes = true;
    network.gameVersion = kSinglePlayVersion;
    // Offline mode waits for no server, so only an online attempt is marked. The mark hides the
    // connect button until a report clears it.
    triesToConnectToMaster = !offline;
    if (!network.IsOfflineMode()) network.Connect();
    if (noUI) OnClickConnectToRoom();
}

void NetworkConnectionManager::OnClickConnectToRoom() {
    Network& network = Network::Current();
    // Only an offline room is joined from here: an online connection stops at this line, even with
    // `noUI`.
    if (!network.IsConnected() || !network.IsOfflineMode()) return;
    triesToConnectToRoom = true;
    // Only a report ends the attempt: a join refused inside a room leaves it under way.
    network.JoinRandomRoom();
}

void NetworkConnectionManager::OnCreate() {
    Self().KeepAcrossScenes();
    // The search counts this copy too, so a second one destroys itself. It returns before
    // subscribing, which leaves the reports to the first copy.
    if (FindAll<NetworkConnectionManager>().size() > 1) {
        Self().Destroy();
        return;
    }
    triesToConnectToMaster = false;
    triesToConnectToRoom = false;
    Network& network = Network::Current();
    network.connectedToMaster.Add(this, &NetworkConnectionManager::OnConnectedToMaster);
    network.disconnected.Add(this, &NetworkConnectionManager::OnDisconnected);
    network.roomJoined.Add(this, &NetworkConnectionManager::OnRoomJoined);
}

void NetworkConnectionManager::OnFrame() {
    const bool connected = Network::Current().IsConnected();
    if (btnConnectMaster) btnConnectMaster->SetActive(!connected && !triesToConnectToMaster);
    if (btnConnectRoom) btnConnectRoom->SetActive(connected && !triesToConnectToMaster && !triesToConnectToRoom);
}

void NetworkConnectionManager::OnQuit() {
    const std::string duration = FloatText(Clock::RealTime());
    PerEngine<Analytics>().Send(AnalyticsEvents::GAME_CLOSED, {{AnalyticsEvents::PARAM_GAME_DURATION, duration}});
    LogInfo("Game duration: {}", duration);
}

void NetworkConnectionManager::OnConnectedToMaster() {
    triesToConnectToMaster = false;
    LogInfo("Connected To Master");
}

void NetworkConnectionManager::OnDisconnected(DisconnectCause cause) {
    triesToConnectToMaster = false;
    triesToConnectToRoom = false;
    LogInfo("{}", EnumName(cause));
}

void NetworkConnectionManager::OnRoomJoined() {
    Network& network = Network::Current();
    triesToConnectToRoom = false;
    LogInfo("Master: {} | Players In Room: {} | RoomName: {}", network.IsMasterClient() ? "True" : "False",
            network.PlayerCount(), network.RoomName());
    if (!network.IsMasterClient() || !network.IsOfflineMode()) return;
    // A listener takes over what comes next; the scene is loaded here only when there is none.
    if (!roomJoined.IsEmpty()) {
        roomJoined();
        return;
    }
    const std::string& nextLevel = GameManager::Statics().nextLevel;
    network.LoadScene(nextLevel.empty() ? "Tutorial" : nextLevel);
}

void ModeSwitcher::OnCreate() {
    const auto connections = FindAll<NetworkConnectionManager>();
    if (connections.size() == 1) connections.front()->Self().Destroy();
    // Subscribed before leaving, so that a report raised inside `LeaveRoom` is not missed.
    Network::Current().roomLeft.Add(this, &ModeSwitcher::OnRoomLeft);
    Network::Current().LeaveRoom();
}

void ModeSwitcher::OnRoomLeft() {
    Network& network = Network::Current();
    // Leaving an online room changes neither mode nor scene here.
    if (!network.IsOfflineMode()) return;
    // This also leaves the peer disconnected, so that the launcher connects anew.
    network.SetOfflineMode(false);
    Engine::Current().LoadScene("Launcher");
}

}  // namespace Tavrisk
