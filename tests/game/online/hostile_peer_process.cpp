/*
 * Runs a peer program that takes orders through a pipe and answers in an output file. Order and
 * Await both reread that file from the start on every poll and look for lines by their opening
 * words. The destructor closes the pipe, ends the process with SIGTERM and reaps it.
 */
#include "hostile_peer_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Tavrisk {

HostilePeer::HostilePeer(const ServerProcess& server, std::vector<std::string> words) {
    words.insert(words.begin(), {ProgramPath("hostile-peer"), server.Address()});
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    process = Launch(words, Output(), folder.Path() + "/errors.txt", ends[0]);
    close(ends[0]);
    orders = ends[1];
}

HostilePeer::~HostilePeer() {
    close(orders);
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
}

void HostilePeer::Order(const std::string& line) {
    const auto done = [&] {
        const std::string output = "\n" + ReadWholeFile(Output());
        std::size_t count = 0;
        for (std::size_t at = output.find("\nsent "); at != std::string::npos; at = output.find("\nsent ", at + 1))
            ++count;
        return count;
    };
    // Counted before the write, as the answer may be in the file before the first poll: with 3
    // "sent " lines here, a fourth completes the order.
    const std::size_t before = done();
    const std::string written = line + "\n";
    if (write(orders, written.data(), written.size()) != std::ssize(written)) throw std::runtime_error("no order");
    if (!PollUntil([&] { return done() > before; }, [] {}, 10))
        throw std::runtime_error("the hostile peer did not carry out '" + line + "':\n" + ReadWholeFile(Output()));
}

std::string HostilePeer::Await(const std::string& start, float seconds) {
    std::string said;
    const auto find = [&] {
        const std::string output = "\n" + ReadWholeFile(Output());
        const std::size_t at = output.find("\n" + start);
        // A line counts only once its newline is there, so a half-written one is not returned.
        const std::size_t end = at == std::string::npos ? at : output.find('\n', at + 1);
        said = end == std::string::npos ? "" : output.substr(at + 1, end - at - 1);
    };
    if (!PollUntil([&] { return !said.empty(); }, find, seconds))
        throw std::runtime_error("the hostile peer did not say '" + start + "':\n" + ReadWholeFile(Output()));
    return said;
}

}  // namespace Tavrisk
