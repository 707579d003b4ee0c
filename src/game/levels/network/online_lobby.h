#pragma once

#include "engine/net/network.h"

namespace Tavrisk {

/// Connects to the server and joins any open room, or opens one and waits in it.
class OnlineLauncher : public Component {
public:
    static constexpr const char* kSceneName = "Launcher";

    std::string gameVersion = "1";
    int maxPlayersPerRoom = 4;
    Ref<Object> controlPanel;
    Ref<Object> progressLabel;
    /// Optional: shown when the panel comes back because the server did not answer or was lost.
    Ref<Object> failureLabel;
    /// A connection begun by the play button is under way.
    bool isConnecting = false;

    void Connect();

    static void Describe(Type<OnlineLauncher>& type);

private:
    void OnCreate() override;
    void OnStart() override { ShowProgress(false); }

    void ShowProgress(bool busy);
    void OnConnectedToMaster();
    void OnJoinRandomFailed(int code, const std::string& message);
    void OnJoinedRoom();
    void OnDisconnected(DisconnectCause cause);
};

/// Keeps the nick name that is typed into the text input beside it.
class PlayerNameInputField : public Component {
public:
    static constexpr const char* playerNamePrefKey = "PlayerName";

    void SetPlayerName(const std::string& value);

    static void Describe(Type<PlayerNameInputField>& type);

private:
    void OnStart() override;
};

/// Takes the room to the arena once it holds two players, and a player who leaves it back to the launcher.
class OnlineGameManager : public Component {
public:
    void LeaveRoom();

    static void Describe(Type<OnlineGameManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Tavrisk
