#include "support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace Tavrisk {
namespace {

constexpr const char* kOutputFile = "/output.txt";

int OpenEmptied(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

pid_t Launch(std::vector<std::string> command, const std::string& outputPath, const std::string& errorPath, int input) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const int output = OpenEmptied(outputPath);
    const int errors = OpenEmptied(errorPath);
    const pid_t child = fork();
    if (child == 0) {
        // A test that crashes must not leave its programs behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        if (input != -1) dup2(input, STDIN_FILENO);
        execv(words[0], words.data());
        _exit(EXIT_FAILURE);
    }
    close(output);
    close(errors);
    if (child < 0) throw std::runtime_error("cannot start " + command[0]);
    return child;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

ServerProcess::ServerProcess(std::vector<std::string> arguments) : arguments(std::move(arguments)) { Start(); }

ServerProcess::~ServerProcess() { Stop(SIGKILL); }

void ServerProcess::Start() {
    std::vector<std::string> command{ProgramPath("tavrisk-server"), "--data-dir", DataDir(), "--port",
                                     std::to_string(port)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    process = Launch(command, DataDir() + kOutputFile, DataDir() + kOutputFile);

    std::string output;
    const auto listening = [&] { return output.find("Listening on") != std::string::npos && output.ends_with('\n'); };
    if (!PollUntil(listening, [&] { output = Output(); })) {
        Stop(SIGKILL);
        throw std::runtime_error("the server did not start: " + output);
    }
    port = std::stoi(output.substr(output.rfind(':') + 1));
}

int ServerProcess::Stop(int signal) {
    if (process == 0) return -1;
    kill(process, signal);
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::Output() const { return ReadWholeFile(DataDir() + kOutputFile); }

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Tavrisk
