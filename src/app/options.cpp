/*
 * Turns the command line into options and describes the machine for the engine. ParseOptions comes
 * first: it yields either the filled options or an exit code, and only the options go on to
 * DescribeDevice. That step settles where saves and settings live, creates the data directory and
 * gathers the clock, time zone, seed and network state. The network test also stands alone, since
 * the main loop repeats it while the game runs.
 */
#include "app/options.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>

namespace Tavrisk {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

// Reads text such as "1280x720". The end-of-text test turns down "1280x720p", where the numbers
// parse but a letter is left over, and "640x100" fails because 100 is under the smallest side. The
// error is a kind of CLI::ParseError, so ParseOptions catches it like any other mistake on the
// command line.
glm::ivec2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size(0);
    char cross = 0;
    const bool whole = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    if (!whole || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

/// The game's folder under an XDG base directory. A relative base is invalid there, and is ignored.
std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
    const char* base = std::getenv(variable);
    if (base && base[0] == '/') return std::filesystem::path(base) / "tavrisk";
    const char* home = std::getenv("HOME");
    // Without HOME the folder ends up below the current directory.
    return std::filesystem::path(home ? home : ".") / belowHome / "tavrisk";
}

double SecondsSince1970() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Seconds east of UTC, with summer time counted in: 7200 where clocks run two hours ahead. If the
// local time cannot be worked out, it is 0.
int UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace

std::variant<AppOptions, int> ParseOptions(int argc, char** argv) {
    AppOptions options;
    CLI::App app("Tavrisk: a rabbit, a sword, a gun and a great many cats.", "tavrisk");
    app.set_version_flag("--version", "tavrisk " TAVRISK_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where saves are kept")->type_name("DIR");
    app.add_option("--scene", options.scene, "Boots, then opens this scene in the offline room")->type_name("NAME");
    app.add_option("--server", options.server, "The online server, HOST or HOST:PORT")->type_name("HOST");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    app.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
    app.footer(
        "The mouse is a finger, and its wheel pinches. WASD or the arrows run, J strikes, K fires, L or Space dashes,\n"
        "U and I play combos, O the super attack, and E leaves the mecha. Escape pauses and F11 fills the screen.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here as well. The call prints the fitting text and
        // gives 0 for those two, another code for a mistake.
        return app.exit(error);
    }
    return options;
}

Device DescribeDevice(const AppOptions& options) {
    const std::string dataDir =
        options.dataDir.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share").string() : options.dataDir;
    // With an error code nothing is thrown, so a folder that cannot be made costs a log line and
    // not the start of the game. A folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) LogError("Progress cannot be saved in {}: {}", dataDir, error.message());
    // The seed is optional and not a plain number, so "--seed 0" counts as a seed that was given.
    return {.seed = options.seed ? *options.seed : std::random_device()(),
            .dataDir = dataDir,
            .configDir = XdgFolder("XDG_CONFIG_HOME", ".config"),
            .server = options.server,
            .screenSize = options.size,
            .internetReachable = IsNetworkUp(),
            .interactive = true,
            .startDate = SecondsSince1970(),
            .wallClock = &SecondsSince1970,
            .utcOffset = UtcOffset()};
}

bool IsNetworkUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Unknown: let the game try.
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        up = up || ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace Tavrisk
