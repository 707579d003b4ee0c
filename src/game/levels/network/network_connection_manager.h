#pragma once

#include "engine/net/network.h"

namespace Tavrisk {

/// The boot scene's connection object: it opens the offline room of single play. The first copy outlives every scene.
class NetworkConnectionManager : public Component {
public:
    /// The objects of the two optional buttons, each shown only while it would do something.
    Ref<Object> btnConnectMaster;
    Ref<Object> btnConnectRoom;
    /// Joins a room right after connecting, without a button.
    bool noUI = false;
    /// The offline room is ready. It may be raised inside `Connect`, or later.
    Event<> roomJoined;
    bool triesToConnectToMaster = false;
    bool triesToConnectToRoom = false;
    bool offline = true;

    /// The copy that outlives scenes, or absent. A later scene's own copy destroys itself, so listen and connect here.
    static Ref<NetworkConnectionManager> Kept();

    void Connect(bool off);
    void OnClickConnectToMaster();
    void OnClickConnectToRoom();

    static void Describe(Type<NetworkConnectionManager>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnConnectedToMaster();
    void OnDisconnected(DisconnectCause cause);
    void OnRoomJoined();
};

/// The bridge from single play to the online battle: it leaves the offline room and opens the launcher.
class ModeSwitcher : public Component {
private:
    void OnCreate() override;
    void OnRoomLeft();
};

}  // namespace Tavrisk
