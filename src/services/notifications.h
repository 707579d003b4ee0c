#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "services/preferences.h"

namespace Tavrisk {

/// A message for the device to show at a later time.
struct Notification {
    std::string title;
    std::string body;
    double deliveryTime = 0;  ///< seconds since 1970, as `Engine::Date`
    int badgeNumber = 0;
    /// When it falls due while the game is closed, show it at the next start instead of dropping it.
    bool reschedule = false;
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;

    static void Describe(Type<Notification>& type);
};

/// The stored queue of local notifications, `PerEngine<Notifications>()`; each is shown when due while the game runs.
class Notifications : public System {
public:
    Notifications();

    /// Answers the notification's id, or -1 when it could not be stored.
    int Schedule(const Notification& notification);
    /// An unknown id is no error.
    void Cancel(int id);
    /// By id.
    const std::map<int, Notification>& Pending() const { return pending; }

    void OnStage(Stage stage) override;

    Event<const Notification&> delivered;

private:
    void Load();

    Preferences store;
    std::map<int, Notification> pending;
};

/// The scene's way to the notification queue, on the object tagged "StaticManagers". The first one outlives
/// scenes, and later ones destroy their object.
class NotificationsManager : public Component {
public:
    /// The channels that notifications may use.
    std::vector<std::string> channels;

    /// Answers the notification's id, or -1 for an unknown channel or when it could not be stored.
    int Schedule(const Notification& notification);
    void Cancel(int id);

    static void Describe(Type<NotificationsManager>& type);

private:
    void OnCreate() override;
};

}  // namespace Tavrisk
