#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

constexpr glm::ivec2 kScreen{640, 360};

/// A shell command that runs beside the test, and is ended with it.
class Background {
public:
    explicit Background(const std::string& command) {
        const std::string line = "exec " + command;
        id = fork();
        if (id != 0) return;
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    ~Background() { Stop(); }

    /// Asks it to end and gives its wait status.
    int Stop() {
        int status = -1;
        if (id > 0 && kill(id, SIGTERM) == 0) waitpid(id, &status, 0);
        id = 0;
        return status;
    }

private:
    pid_t id;
};

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

bool Eventually(const std::function<bool()>& holds) {
    for (int tries = 0; tries < 600; ++tries) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

class WindowTest : public EngineTest {
protected:
    // The graphics driver is unloaded before the leak check, which then takes what its globals held for lost.
    WindowTest() { std::ofstream(folder.Path() + "/leaks") << "leak:<unknown module>\n"; }

    /// The real game, kept away from the desktop, sound and files of whoever runs the tests.
    std::string Game(const std::string& display, const std::string& arguments) const {
        return fmt::format(
            "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS=disabled: "
            "LSAN_OPTIONS=suppressions={1}/leaks "
            "DISPLAY={0} SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME={1} '{2}/tavrisk' --data-dir {1} {3} 2>{1}/log",
            display, folder.Path(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), arguments);
    }

    /// The server keeps its screen at the end of this file: rows from the top, each pixel blue, green, red, unused.
    int GreenAt(glm::ivec2 pixel) const {
        const std::string dump = ReadFile(folder.Path() + "/Xvfb_screen0");
        const size_t fromEnd = 4 * static_cast<size_t>((kScreen.y - pixel.y) * kScreen.x - pixel.x);
        return dump.size() < fromEnd ? 0 : static_cast<std::uint8_t>(dump[dump.size() - fromEnd + 1]);
    }

    /// A plain spot of the gallery's green button, counted from the top.
    glm::ivec2 PlayButton() {
        engine->device.screenSize = kScreen;
        Open("ui_gallery");
        const Area area = FindObject("Play")->Get<Rect>()->ScreenArea();
        return {area.max.x - area.Size().x / 10, kScreen.y - area.Centre().y};
    }

    /// Starts a display of the test's own and gives its name; empty when it does not come up.
    std::string OpenDisplay() {
        server.emplace(fmt::format("Xvfb -displayfd 1 -screen 0 {0}x{1}x24 -fbdir {2} >{2}/display 2>/dev/null",
                                   kScreen.x, kScreen.y, folder.Path()));
        if (!Eventually([&] { return ReadFile(folder.Path() + "/display").ends_with('\n'); })) return "";
        return ":" + std::to_string(std::stoi(ReadFile(folder.Path() + "/display")));
    }

    TempDir folder;
    std::optional<Background> server;
};

TEST_F(WindowTest, AClickOnAButtonOpensItsDialogAndTheGameQuitsCleanly) {
    const std::string display = OpenDisplay();
    ASSERT_NE(display, "");
    Background game(Game(display, fmt::format("--scene ui_gallery --size {}x{}", kScreen.x, kScreen.y)));
    const glm::ivec2 button = PlayButton();
    const auto isLit = [&] { return GreenAt(button) > 180; };
    ASSERT_TRUE(Eventually(isLit)) << ReadFile(folder.Path() + "/log");

    // The dialog lays a shade over the button. A click that lands during the boot screen's fade is tried again.
    const std::string click = fmt::format("DISPLAY={} xdotool mousemove {} {} click 1", display, button.x, button.y);
    EXPECT_TRUE(Eventually([&] { return GreenAt(button) < 100 || std::system(click.c_str()) != 0; }));
    EXPECT_LT(GreenAt(button), 100);
    EXPECT_GT(GreenAt(kScreen / 2 + glm::ivec2(0, 20)), 150) << "the dialog's panel";

    EXPECT_EQ(game.Stop(), 0) << ReadFile(folder.Path() + "/log");
    EXPECT_EQ(ReadFile(folder.Path() + "/log").find("error"), std::string::npos) << ReadFile(folder.Path() + "/log");
}

TEST_F(WindowTest, WithoutAGraphicsDriverItSaysWhatIsMissing) {
    const std::string noDriver = "LIBGL_DRIVERS_PATH=/none __EGL_VENDOR_LIBRARY_FILENAMES=/none timeout 20 ";
    EXPECT_NE(std::system((noDriver + Game(OpenDisplay(), "")).c_str()), 0);
    const std::string log = ReadFile(folder.Path() + "/log");
    EXPECT_NE(log.find("tavrisk: a window with OpenGL ES 3.0 cannot be opened"), std::string::npos) << log;
}

TEST_F(WindowTest, WhatItCannotStartWithEndsInAMessageAndAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "tavrisk: there is no display"},
        {"--scene ../Nowhere", "tavrisk: there is no scene"},
        {"--size 1280by720", "--size: expected WxH"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_NE(std::system(("timeout 20 " + Game("", arguments)).c_str()), 0) << arguments;
        const std::string log = ReadFile(folder.Path() + "/log");
        EXPECT_TRUE(log.starts_with(message)) << log;
    }
}

}  // namespace
}  // namespace Tavrisk
