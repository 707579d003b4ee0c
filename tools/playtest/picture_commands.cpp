/*
 * Adds script commands that save the picture, resize the screen, set the quality level and print
 * what drawing costs, with saving and measuring both going through the engine's own
 * OffscreenDisplay.
 */
#include "playtest/picture_commands.h"

#include "engine/render/display.h"
#include "engine/render/lighting.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr float kLargestSide = 8192;

const RegisterScriptCommand shot("shot", [](Playthrough&, const Words& words) { SaveScreenshot(words.Text(0)); });

const RegisterScriptCommand size("size", [](Playthrough& game, const Words& words) {
    // Rounding comes before the range check, so 8192.4 passes as 8192, while 0.4 becomes 0 and is
    // refused.
    const Vec2 pixels = glm::round(Vec2(words.Number(0), words.Number(1)));
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide) {
        throw PlaytestFailure(fmt::format("a side must be 1 to {} pixels", kLargestSide));
    }
    game.GetEngine().device.screenSize = pixels;
    // A frame runs at the new size before the next command.
    game.Step();
});

const RegisterScriptCommand quality("quality", [](Playthrough&, const Words& words) {
    Graphics::SetQualityLevel(static_cast<int>(words.Number(0)));
});

const RegisterScriptCommand cost("drawcost", [](Playthrough&, const Words&) {
    const DrawStatistics drawn = PerEngine<OffscreenDisplay>().Draw();
    fmt::print("{{\"triangles\":{},\"drawCalls\":{}}}\n", drawn.triangles, drawn.drawCalls);
});

}  // namespace

void SaveScreenshot(const std::string& path) {
    try {
        SavePng(PerEngine<OffscreenDisplay>().Capture(), path);
    } catch (const std::runtime_error& failure) {
        // Callers then have one failure type to handle.
        throw PlaytestFailure(failure.what());
    }
}

}  // namespace Tavrisk
