/*
 * Keeps scheduled notifications twice: as JSON in a preference store, one text under each id, and
 * in a map in memory that decides what is due. Constructing the queue loads the stored ones, and
 * scheduling flushes the store before it touches the map. A Receive stage takes at most one due
 * entry out of both, then shows and announces it. The component in front of the queue turns away
 * unknown channels and creates the queue when it is created itself.
 */
#include "services/notifications.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <charconv>
#include <climits>

namespace Tavrisk {
namespace {

constexpr int REFUSED = -1;
// Every other key of the store is a notification's id.
constexpr const char* LAST_ID_KEY = "lastId";

const Register<NotificationsManager> types;

struct KeptManager {
    Ref<NotificationsManager> instance;
};

void ShowOnDesktop(const Notification& notification) {
    if (!notify_is_initted() && !notify_init("Tavrisk")) return LogWarning("Notifications are not available");
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), notification.largeIcon.c_str());
    g_autoptr(GError) error = nullptr;
    if (!notify_notification_show(bubble, &error)) {
        LogWarning("Cannot show a notification: {}", error ? error->message : "no reason given");
    }
    g_object_unref(bubble);
}

std::optional<Notification> Decode(const std::string& text) {
    try {
        Notification notification;
        Reader reader;
        Read(ParseJson(text), notification, reader);
        return notification;
    } catch (const ContentError& error) {
        LogWarning("A stored notification is dropped: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void Notification::Describe(Type<Notification>& type) {
    using T = Notification;
    type.Fields<&T::title, &T::body, &T::deliveryTime, &T::badgeNumber, &T::reschedule>()
        .Fields<&T::channel, &T::smallIcon, &T::largeIcon>();
}

Notifications::Notifications() : store(Engine::Current().device.dataDir, "notifications") { Load(); }

void Notifications::Load() {
    const double now = Engine::Current().Date();
    // Walks a copy, because DeleteKey below erases from the map that All() refers to.
    for (const auto& [key, value] : Preferences::Values(store.All())) {
        int id = 0;
        // The last-id key does not start with a digit, so it fails to parse and is passed over
        // instead of being deleted.
        if (std::from_chars(key.data(), key.data() + key.size(), id).ec != std::errc()) continue;
        const std::optional<Notification> stored = Decode(store.GetString(key));
        if (stored && (stored->reschedule || stored->deliveryTime > now)) {
            pending[id] = *stored;
        } else {
            store.DeleteKey(key);
        }
    }
}

int Notifications::Schedule(const Notification& notification) {
    // Ids run from 1 to INT_MAX and then start over: 0 gives 1, 7 gives 8, and INT_MAX gives 1
    // without overflowing.
    const int id = std::max(store.GetInt(LAST_ID_KEY), 0) % INT_MAX + 1;
    store.SetInt(LAST_ID_KEY, id);
    store.SetString(std::to_string(id), ToJson(ToValue(notification)));
    if (!store.Flush()) {
        // Taken out again, so that a later flush cannot store a notification whose caller was told
        // it was refused.
        store.DeleteKey(std::to_string(id));
        return REFUSED;
    }
    pending[id] = notification;
    return id;
}

void Notifications::Cancel(int id) {
    if (pending.erase(id) == 0) return;
    store.DeleteKey(std::to_string(id));
    store.Flush();
}

void Notifications::OnStage(Stage stage) {
    if (stage != Stage::Receive || pending.empty()) return;
    const double now = Engine::Current().Date();
    // The map is ordered by id, so of several due entries the lowest id goes first, not the
    // earliest time; the others wait for later stages.
    const auto due =
        std::ranges::find_if(pending, [now](const auto& entry) { return entry.second.deliveryTime <= now; });
    if (due == pending.end()) return;
    // Copied because Cancel erases the map entry that `due` points to. Listeners of `delivered`
    // then find it gone from Pending().
    const Notification notification = due->second;
    Cancel(due->first);
    if (Engine::Current().device.interactive) ShowOnDesktop(notification);
    delivered(notification);
}

void NotificationsManager::Describe(Type<NotificationsManager>& type) {
    type.Fields<&NotificationsManager::channels>();
}

void NotificationsManager::OnCreate() {
    Ref<NotificationsManager>& kept = PerEngine<KeptManager>().instance;
    if (kept) return Self().Destroy();
    kept = this;
    Self().KeepAcrossScenes();
    PerEngine<Notifications>();  // made now, so that stored reminders come due
}

int NotificationsManager::Schedule(const Notification& notification) {
    if (std::ranges::find(channels, notification.channel) != channels.end()) {
        return PerEngine<Notifications>().Schedule(notification);
    }
    LogWarning("Unknown notification channel \"{}\"", notification.channel);
    return REFUSED;
}

void NotificationsManager::Cancel(int id) { PerEngine<Notifications>().Cancel(id); }

}  // namespace Tavrisk
