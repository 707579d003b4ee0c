#pragma once

#include <chrono>

#include "engine/content/content.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

/// A script line, or a whole command, that could not do what it was asked.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options that every playtest command takes.
struct PlaytestOptions {
    std::uint64_t seed = 1;
    /// Empty: a fresh temporary folder.
    std::string dataDir;
    /// Empty: the game starts as it does for a player.
    std::string scene;
    /// Empty: no server can be reached. With one, the game keeps to real time, as the other players do.
    std::string server;
};

/// One run of the real game without a window.
class Playthrough {
public:
    /// Boots the game and, when the options name a scene, goes on until that scene is open.
    explicit Playthrough(PlaytestOptions options);
    ~Playthrough();

    Engine& GetEngine() { return *engine; }
    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `done`, for at most `seconds`; false when it never came true.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, float seconds);
    /// Quits and starts the game again on the same data, `daysLater` by the calendar.
    void Restart(const std::string& scene = {}, double daysLater = 0);

    /// Adds a level to the content of this run, and answers its scene name.
    std::string DefineLevel(const Value& level, std::string name = {});

    /// A name, a path, "@player" or, online, "@player2" for the room's player 2; active objects come first. Throws when
    /// there is none.
    Object& Find(const std::string& name);
    /// Error lines so far, other than the expected ones.
    int Errors() const { return errors; }
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

private:
    void Boot(const std::string& scene, double date);
    void KeepToRealTime();

    PlaytestOptions options;
    Content content{&Content::Shipped()};
    bool ownsDataDir = false;
    int errors = 0;
    std::vector<std::string> expectedErrors{"Tips are all over"};
    std::chrono::steady_clock::time_point nextFrame;
    std::unique_ptr<Engine> engine;
};

}  // namespace Tavrisk
