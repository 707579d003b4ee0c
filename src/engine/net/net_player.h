#pragma once

#include <string>

namespace Tavrisk {

/// One of the peers of a room.
struct NetPlayer {
    /// Counts from 1 in order of arrival and is never reused within a room.
    int number = 0;
    /// Given by the server, and unique among its connections.
    std::string userId;
    std::string nickName;

    bool operator==(const NetPlayer&) const = default;
};

}  // namespace Tavrisk
