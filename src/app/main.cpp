#include <chrono>
#include <future>
#include <thread>

#include "app/options.h"
#include "app/window.h"
#include "engine/audio/audio_output.h"
#include "engine/content/content.h"
#include "engine/render/display.h"
#include "game/core/flow/intro_loading_manager.h"

namespace Tavrisk {
namespace {

using Timer = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// A frame may run this early, so that a 60 Hz screen with a little jitter still gets exactly one for each picture.
constexpr auto kSlack = kFrame / 4;
/// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr int kMostFramesPerPicture = 8;
constexpr auto kMinimisedNap = std::chrono::milliseconds(50);
constexpr int kFramesBetweenNetworkChecks = 300;

/// The running game: sixty frames a second, and as many pictures of them as the display manages.
class App {
public:
    explicit App(const AppOptions& options)
        : window(options.size, options.fullscreen), engine(Content::Shipped(), DescribeDevice(options)) {
        IntroLoadingManager::BootInto(options.scene);
    }

    void Run() {
        while (!engine.QuitRequested()) {
            window.PollEvents();
            SetSuspended(window.IsMinimised());
            if (suspended) {
                std::this_thread::sleep_for(kMinimisedNap);
                continue;
            }
            RunDueFrames();
            display.Draw(0);
            window.Present();
            std::this_thread::sleep_until(nextFrame - kSlack);
        }
        engine.Quit();
    }

private:
    void SetSuspended(bool value) {
        if (suspended == value) return;
        suspended = value;
        engine.SetSuspended(value);
        audio.SetSuspended(value);
        nextFrame = Timer::now();
    }

    void RunDueFrames() {
        const Timer::time_point now = Timer::now();
        nextFrame = std::max(nextFrame, now - kFrame * (kMostFramesPerPicture - 1));
        for (; nextFrame <= now + kSlack && !engine.QuitRequested(); nextFrame += kFrame) {
            if (Clock::Frame() % kFramesBetweenNetworkChecks == 0) engine.device.internetReachable = IsNetworkUp();
            engine.Step();
            audio.Update(engine);
        }
    }

    Window window;
    Engine engine;
    Display display;
    AudioOutput audio;
    Timer::time_point nextFrame = Timer::now();
    bool suspended = false;
};

void Play(const AppOptions& options) {
    if (!options.scene.empty() && !Content::Shipped().HasScene(options.scene)) {
        throw std::runtime_error("there is no scene \"" + options.scene + "\"");
    }
    // Neither needs the window, which is slow to open.
    [[maybe_unused]] const auto content = std::async(std::launch::async, [] { Content::Shipped(); });
    [[maybe_unused]] const auto images = std::async(std::launch::async, &Display::Prepare);
    App(options).Run();
}

}  // namespace
}  // namespace Tavrisk

int main(int argc, char** argv) {
    try {
        const auto parsed = Tavrisk::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        Tavrisk::Play(std::get<Tavrisk::AppOptions>(parsed));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tavrisk: {}\n", failure.what());
        return 1;
    }
}
