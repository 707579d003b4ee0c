#include "playtest/autopilot/pilot.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr float kLongestLevel = 20 * 60;

/// The level that the words from `first` on describe: WORLD [ROOMS...] [{ARGUMENTS}].
Value LevelOfRooms(const Words& words, int first) {
    Value::List rooms = words.AsValue(first + 1).Items();
    rooms.insert(rooms.begin(), Value::Map{{"room", "landing"}});
    rooms.emplace_back(Value::Map{{"room", "finish"}});
    Value::Map level = int(words.Count()) > first + 2 ? words.AsValue(first + 2).Entries() : Value::Map();
    level.emplace_back("world", words.Text(first));
    level.emplace_back("rooms", rooms);
    return level;
}

/// "rooms WORLD [ROOMS...] [{ARGUMENTS}]": starts a level of those rooms, between a landing and a finish.
void Rooms(Playthrough& game, const Words& words) { game.Restart(game.DefineLevel(LevelOfRooms(words, 0))); }

/// "shorten SCENE WORLD [ROOMS...]": such a level takes the place of that scene, for when the game opens it.
void Shorten(Playthrough& game, const Words& words) { game.DefineLevel(LevelOfRooms(words, 1), words.Text(0)); }

/// "autopilot [SCENE]" plays until that scene, by default the result screen; "autopilot SECONDS" for that long.
void Autopilot(Playthrough& game, const Words& words) {
    if (words.IsNumber(0)) {
        const float end = Clock::RealTime() + words.Number(0);
        return Pilot(game).PlayUntil([end] { return Clock::RealTime() >= end; }, kLongestLevel);
    }
    const std::string scene = words.Count() > 0 ? words.Text(0) : "LevelComplete";
    Pilot(game).PlayUntil([&] { return game.GetEngine().SceneName() == scene; }, kLongestLevel);
}

/// "walk OBJECT [NEAR]": steers the fighter there with the joystick.
void Walk(Playthrough& game, const Words& words) {
    try {
        Pilot(game).WalkTo(game.Find(words.Text(0)).Position(), words.Count() > 1 ? words.Number(1) : 1);
    } catch (const SceneChanged&) {
        LogInfo("The walk ended with its scene");
    }
}

const RegisterScriptCommand commands[] = {
    {"rooms", Rooms}, {"shorten", Shorten}, {"autopilot", Autopilot}, {"walk", Walk}};

}  // namespace
}  // namespace Tavrisk
