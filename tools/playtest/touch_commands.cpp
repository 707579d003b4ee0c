/*
 * Script commands that touch the screen and type. Each is registered by the table at the end,
 * reads its arguments from Words and acts through a TouchDriver made for that one command. Targets
 * are given as two numbers or as an object's name, which PointNamed resolves to a point at that
 * moment.
 */
#include "engine/input/touch_driver.h"
#include "engine/ui/controls.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

// The callback lets the driver run game frames in the middle of a gesture.
TouchDriver FingersOf(Playthrough& game) {
    return TouchDriver(game.GetEngine(), [&game] { game.Step(); });
}

Vec2 PairAt(const Words& words, std::size_t index) { return {words.Number(index), words.Number(index + 1)}; }

/// The "X Y" or "OBJECT" that a line starts with; `trailing` words follow it.
Vec2 PointNamed(Playthrough& game, const Words& words, std::size_t trailing = 0) {
    // The count alone decides, so a name with a space needs quotes: `tap Big Door` is read as two
    // numbers and fails.
    if (words.Count() == trailing + 2) return PairAt(words, 0);
    const std::optional<Vec2> point = TouchDriver::PointOf(game.Find(words.Text(0)));
    if (!point) throw PlaytestFailure(fmt::format("\"{}\" is not on the screen", words.Text(0)));
    return *point;
}

void Tap(Playthrough& game, const Words& words) { FingersOf(game).Tap(PointNamed(game, words)); }

void DoubleTap(Playthrough& game, const Words& words) { FingersOf(game).DoubleTap(PointNamed(game, words)); }

void Hold(Playthrough& game, const Words& words) {
    // `hold 0.5 0.5 2` has its seconds at index 2, `hold Door 2` at index 1.
    const float seconds = words.Number(words.Count() > 2 ? 2 : 1);
    FingersOf(game).Hold(PointNamed(game, words, 1), seconds);
}

void Swipe(Playthrough& game, const Words& words) {
    FingersOf(game).Swipe(PairAt(words, 0), PairAt(words, 2), words.Number(4));
}

void Stick(Playthrough& game, const Words& words) {
    if (!FingersOf(game).Stick(PairAt(words, 0), words.Number(2))) throw PlaytestFailure("no joystick can be reached");
}

void TypeText(Playthrough& game, const Words& words) {
    if (!TextInput::Focused()) throw PlaytestFailure("no text input has the keyboard");
    // A single word loses its quotes; several are typed as written, spaces and quotes included.
    FingersOf(game).Type(words.Count() == 1 ? words.Text(0) : words.Rest());
}

void PressKey(Playthrough& game, const Words& words) { FingersOf(game).PressKey(words.Text(0)); }

const RegisterScriptCommand commands[] = {
    {"tap", Tap},     {"doubletap", DoubleTap}, {"hold", Hold},    {"swipe", Swipe},
    {"stick", Stick}, {"type", TypeText},       {"key", PressKey},
};

}  // namespace
}  // namespace Tavrisk
