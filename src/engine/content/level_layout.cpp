#include "engine/content/level_layout.h"

namespace Tavrisk {
namespace {

/// Where a room's child "Exit" lies in the room; its entry is its origin.
Pose ExitOf(const Value& room, Reader& reader) {
    const Value& exit = room["children"]["Exit"];
    Pose pose;
    if (exit.Find("position")) Read(exit["position"], pose.position, reader);
    if (exit.Find("rotation")) Read(exit["rotation"], pose.rotation, reader);
    return pose;
}

/// The entry `{"room": "orchard", "cage": true}` as an object that extends the room with those arguments.
Value Extending(const Value& entry, std::string_view key) {
    Value arguments = entry;
    arguments.Erase(key);
    return Value::Map{{"extends", entry[key]}, {"with", arguments}};
}

}  // namespace

Value LayOutLevel(const Content& content, const Value& level, const std::string& origin) {
    Reader reader(content, origin);
    Value settings = level;
    settings.Erase("rooms");
    Value scene = content.Expand("scenes", Extending(settings, "world"), origin);
    Value children = scene["children"];
    Pose entry;
    int number = 0;
    for (const Value& listed : detail::ReadList(level["rooms"], reader)) {
        const std::string name = fmt::format("{} {}", listed["room"].Text(), ++number);
        Value room = content.Expand("templates", Extending(listed, "room"), fmt::format("{}/{}", origin, name));
        const Pose exit = ExitOf(room, reader);
        room.Set("position", entry.position);
        room.Set("rotation", entry.rotation);
        children.Set(name, std::move(room));
        entry = {entry.position + entry.rotation * exit.position, entry.rotation * exit.rotation};
    }
    scene.Set("children", std::move(children));
    return scene;
}

}  // namespace Tavrisk
