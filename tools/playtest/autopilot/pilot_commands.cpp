#include "playtest/autopilot/pilot.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr float kLongestLevel = 20 * 60;

/// "rooms WORLD [ROOMS...] [{ARGUMENTS}]": starts a level of those rooms, between a landing and a finish.
void Rooms(Playthrough& game, const Words& words) {
    Value::List rooms = words.AsValue(1).Items();
    rooms.insert(rooms.begin(), Value::Map{{"room", "landing"}});
    rooms.emplace_back(Value::Map{{"room", "finish"}});
    Value::Map level = words.Count() > 2 ? words.AsValue(2).Entries() : Value::Map();
    level.emplace_back("world", words.Text(0));
    level.emplace_back("rooms", rooms);
    game.Restart(game.DefineLevel(level));
}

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

const RegisterScriptCommand commands[] = {{"rooms", Rooms}, {"autopilot", Autopilot}, {"walk", Walk}};

}  // namespace
}  // namespace Tavrisk
