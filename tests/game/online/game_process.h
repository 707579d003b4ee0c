#pragma once

#include "support/server_process.h"

namespace Tavrisk {

/// The real game in a process of its own, with a fresh save, at "Home". It is played by lines of a playtest script,
/// and runs on between them.
class GameProcess {
public:
    explicit GameProcess(const ServerProcess& server);
    ~GameProcess();

    /// Runs script lines to their end and gives what they printed. Throws, with the game's log, when one fails.
    std::string Run(const std::string& lines);
    /// The value of "OBJECT Component.field".
    int Number(const std::string& field) { return std::stoi(Run("print " + field)); }
    /// Quits the game; fails the test when it had logged an unexpected error.
    void Quit();
    std::string Log() const { return ReadWholeFile(folder.Path() + "/log.txt"); }
    /// Its resident memory.
    int Megabytes() const;
    /// Every file of its save, by name.
    std::map<std::string, std::string> Save() const;

private:
    bool HasEnded();

    TempDir folder;
    pid_t process = 0;
    int script = -1;
    int status = 0;
    std::size_t outputRead = 0;
};

}  // namespace Tavrisk
