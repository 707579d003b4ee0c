#pragma once

#include <sys/types.h>

#include "support/engine_test.h"

namespace Tavrisk {

/// The real `tavrisk-server`, running on a free loopback port with a data directory of its own.
class ServerProcess {
public:
    /// Starts it, with further command-line arguments, and waits until it listens.
    explicit ServerProcess(std::vector<std::string> arguments = {});
    ~ServerProcess();

    /// Sends a signal and waits for the end. Gives the exit status, or -1 when the signal killed it.
    int Stop(int signal);
    /// Starts it again, on the same port and data.
    void Start();

    int Port() const { return port; }
    /// For `Device::server` and `--server`.
    std::string Address() const { return "127.0.0.1:" + std::to_string(port); }
    const std::string& DataDir() const { return dataDir.Path(); }
    /// Everything it has printed since it last started.
    std::string Output() const;

private:
    std::vector<std::string> arguments;
    TempDir dataDir;
    pid_t process = 0;
    int port = 0;
};

/// Starts a program whose output and error output go to those files; `input`, unless -1, is its standard input.
pid_t Launch(std::vector<std::string> command, const std::string& outputPath, const std::string& errorPath,
             int input = -1);
std::string ReadWholeFile(const std::string& path);

/// The path of one of the project's programs, which lie beside the running test.
std::string ProgramPath(const std::string& name);

/// Calls `step` about once a millisecond until `done`, for at most `seconds` of real time; false when it never came.
[[nodiscard]] bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step, float seconds = 30);

}  // namespace Tavrisk
