#pragma once

#include "support/server_process.h"

namespace Tavrisk {

/// The project's own hostile room peer, in a process of its own; see tests/peers/.
class HostilePeer {
public:
    HostilePeer(const ServerProcess& server, std::vector<std::string> words);
    ~HostilePeer();

    /// Gives the "send" mode one line of orders, and waits until it has carried it out.
    void Order(const std::string& line);
    /// The first line it has said that begins so; throws when it does not come.
    std::string Await(const std::string& start, float seconds = 30);

private:
    std::string Output() const { return folder.Path() + "/output.txt"; }

    TempDir folder;
    pid_t process = 0;
    int orders = -1;
};

}  // namespace Tavrisk
