/*
 * Takes a player from the launcher's play button to the two-player arena. The launcher connects,
 * tries a random room and creates one when that fails; the player who finds himself alone in it
 * loads the waiting scene. From there the game manager's handlers watch players come and go, and
 * the master client loads the arena when the count fits. The name field feeds the network's nick
 * name from the preferences and back, and leaving the room leads to the launcher again.
 */
#include "game/levels/network/online_lobby.h"

#include "engine/ui/controls.h"
#include "game/core/utils.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

const Register<OnlineLauncher, PlayerNameInputField, OnlineGameManager> types;

constexpr int kPlayersToBegin = 2;

void CheckArena() {
    Network& network = Network::Current();
    if (!network.IsMasterClient()) LogError("Only the master client may load a level");
    LogInfo("Players in the room: {}", network.PlayerCount());
    // The match is exact: with one player or three, nothing is loaded.
    if (network.PlayerCount() == kPlayersToBegin) network.LoadScene("Room1");
}

void OnCompanyChanged(const NetPlayer& player, std::string_view change) {
    LogInfo("{} {} the room", player.nickName, change);
    if (!Network::Current().IsMasterClient()) return;
    LogInfo("This is the master client");
    CheckArena();
}

}  // namespace

void OnlineLauncher::Describe(Type<OnlineLauncher>& type) {
    using T = OnlineLauncher;
    type.Fields<&T::gameVersion, &T::maxPlayersPerRoom, &T::controlPanel, &T::progressLabel, &T::failureLabel>()
        .Operations<&T::Connect>();
}

void OnlineLauncher::OnCreate() {
    Network& network = Network::Current();
    network.syncScenes = true;
    network.connectedToMaster.Add(this, &OnlineLauncher::OnConnectedToMaster);
    network.joinRandomFailed.Add(this, &OnlineLauncher::OnJoinRandomFailed);
    network.roomJoined.Add(this, &OnlineLauncher::OnJoinedRoom);
    network.disconnected.Add(this, &OnlineLauncher::OnDisconnected);
}

// The failure label is hidden in both states, so a caller that wants it must show it after this
// call.
void OnlineLauncher::ShowProgress(bool busy) {
    Utils::SetActive(progressLabel, busy);
    Utils::SetActive(controlPanel, !busy);
    Utils::SetActive(failureLabel, false);
}

void OnlineLauncher::Connect() {
    ShowProgress(true);
    Network& network = Network::Current();
    // With a connection already up there is no report to wait for, so the join is asked for at
    // once and `isConnecting` stays as it was.
    if (network.IsConnected()) {
        network.JoinRandomRoom();
        return;
    }
    isConnecting = network.Connect();
    network.gameVersion = gameVersion;
}

void OnlineLauncher::OnConnectedToMaster() {
    LogInfo("The launcher is connected");
    // The flag is used up by the first report, so a later one that follows no call of `Connect`
    // joins nothing.
    if (std::exchange(isConnecting, false)) Network::Current().JoinRandomRoom();
}

void OnlineLauncher::OnJoinRandomFailed(int /*code*/, const std::string& /*message*/) {
    LogInfo("No room is available, so one is created");
    Network::Current().CreateRoom(maxPlayersPerRoom);
}

void OnlineLauncher::OnJoinedRoom() {
    LogInfo("This client is in a room");
    // A player who joins others loads no scene here; only the first one in the room does.
    if (Network::Current().PlayerCount() != 1) return;
    LogInfo("We load the 'Room for 1' ");
    Network::Current().LoadScene("WaitingRoom");
}

void OnlineLauncher::OnDisconnected(DisconnectCause cause) {
    isConnecting = false;
    ShowProgress(false);
    // This must follow `ShowProgress`, which hides the label. A disconnect that the client asked
    // for is no failure and leaves it hidden.
    Utils::SetActive(failureLabel, cause != DisconnectCause::ByClient);
    LogWarning("The launcher was disconnected: {}", EnumName(cause));
}

void PlayerNameInputField::Describe(Type<PlayerNameInputField>& type) {
    type.Operations<&PlayerNameInputField::SetPlayerName>();
}

void PlayerNameInputField::OnStart() {
    const Ref<TextInput> input = Get<TextInput>();
    // Without a text input beside it, the saved name is not read and the nick name becomes empty.
    const std::string name = input ? PerEngine<Preferences>().GetString(playerNamePrefKey) : "";
    if (input) input->SetText(name);
    Network::Current().nickName = name;
}

void PlayerNameInputField::SetPlayerName(const std::string& value) {
    // An empty value is refused before anything is written, so the last nick name and the saved
    // one both stand.
    if (value.empty()) return LogError("Player Name is null or empty");
    Network::Current().nickName = value;
    PerEngine<Preferences>().SetString(playerNamePrefKey, value);
}

void OnlineGameManager::Describe(Type<OnlineGameManager>& type) { type.Operations<&OnlineGameManager::LeaveRoom>(); }

void OnlineGameManager::OnCreate() {
    Network& network = Network::Current();
    network.playerEntered.Add(this, [](const NetPlayer& player) { OnCompanyChanged(player, "entered"); });
    network.playerLeft.Add(this, [](const NetPlayer& player) { OnCompanyChanged(player, "left"); });
    network.roomLeft.Add(this, [] { Engine::Current().LoadScene(OnlineLauncher::kSceneName); });
}

void OnlineGameManager::OnStart() {
    // Covers players who were in the room before this scene began, whose arrival its handlers did
    // not hear.
    if (Network::Current().IsMasterClient()) CheckArena();
}

void OnlineGameManager::LeaveRoom() { Network::Current().LeaveRoom(); }

}  // namespace Tavrisk
