#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/scene/engine.h"

namespace Tavrisk {

/// What the command line asks for.
struct AppOptions {
    /// Empty: the XDG data directory.
    std::string dataDir;
    /// Empty: the game starts with its boot scene.
    std::string scene;
    std::string server = "localhost";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::optional<std::uint64_t> seed;
};

/// The options, or the exit code when the program has nothing more to do: after help, the version or a mistake.
std::variant<AppOptions, int> ParseOptions(int argc, char** argv);

/// This machine as the engine sees it. Makes the data directory.
Device DescribeDevice(const AppOptions& options);

/// Some network interface other than the loopback is up.
bool IsNetworkUp();

}  // namespace Tavrisk
