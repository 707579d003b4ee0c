/*
 * Drives a game process by text: script lines go in over a socket pair, and what they print is
 * read back from a file in a temporary folder. Run adds a print of a fixed end mark to each batch
 * and polls the file until the mark arrives, so batches are carried out one at a time. Quit closes
 * the socket, waits for the process to end and checks its exit status.
 */
#include "game_process.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace Tavrisk {
namespace {

constexpr float kPatience = 120;
/// Follows every batch of lines; nothing else prints this answer.
constexpr std::string_view kEndMark = "\"end of lines\"\n";
constexpr const char* kPrintEndMark =
    "set @static GameManager.previousLevel \"end of lines\"\nprint @static GameManager.previousLevel\n";

}  // namespace

GameProcess::GameProcess(const ServerProcess& server) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    script = ends[0];
    process = Launch({ProgramPath("tavrisk-playtest"), "--server", server.Address(), "--data-dir",
                      folder.Path() + "/save", "run", "-", "--scene", "Home"},
                     folder.Path() + "/output.txt", folder.Path() + "/log.txt", ends[1]);
    close(ends[1]);
}

GameProcess::~GameProcess() { Quit(); }

std::string GameProcess::Run(const std::string& lines) {
    const std::string text = lines + "\n" + kPrintEndMark;
    // MSG_NOSIGNAL turns a write to a game that has gone into an error, where SIGPIPE would end
    // the whole test program.
    send(script, text.data(), text.size(), MSG_NOSIGNAL);
    std::string printed;
    // Only the bytes past the earlier batches count: with 40 of them read, an old end mark among
    // those cannot end this wait.
    const auto read = [&] { printed = ReadWholeFile(folder.Path() + "/output.txt").substr(outputRead); };
    const bool stopped = PollUntil([&] { return printed.ends_with(kEndMark) || HasEnded(); }, read, kPatience);
    if (!stopped || HasEnded()) throw std::runtime_error("the game did not get through:\n" + lines + "\n" + Log());
    outputRead += printed.size();
    return printed.substr(0, printed.size() - kEndMark.size());
}

void GameProcess::Quit() {
    if (script == -1) return;
    close(std::exchange(script, -1));
    if (!PollUntil([this] { return HasEnded(); }, [] {})) {
        kill(process, SIGKILL);
        waitpid(process, &status, 0);
    }
    EXPECT_EQ(status, 0) << Log();
}

int GameProcess::Megabytes() const {
    const std::string status = ReadWholeFile(fmt::format("/proc/{}/status", process));
    const std::size_t line = status.find("VmRSS:");
    if (line == std::string::npos) throw std::runtime_error("the game has no memory to tell");
    constexpr int kKilobytesPerMegabyte = 1024;
    return std::stoi(status.substr(line + std::strlen("VmRSS:"))) / kKilobytesPerMegabyte;
}

std::map<std::string, std::string> GameProcess::Save() const {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path() + "/save")) {
        if (file.is_regular_file()) files[file.path().string()] = ReadWholeFile(file.path());
    }
    return files;
}

bool GameProcess::HasEnded() {
    // A reaped child is marked by 0, since its id may pass to another process, and waitpid on 0
    // would wait for any child of the group.
    if (process != 0 && waitpid(process, &status, WNOHANG) == process) process = 0;
    return process == 0;
}

}  // namespace Tavrisk
