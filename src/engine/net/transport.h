#pragma once

#include <optional>

#include "engine/net/wire.h"

namespace Tavrisk::Net {

/// One connection to a room host: packets arrive whole and in order, and no call ever waits. Destroying it hangs up.
class Transport {
public:
    virtual ~Transport() = default;

    virtual void Send(const Bytes& packet) = 0;
    /// The next packet that has arrived, if any.
    virtual std::optional<Bytes> Receive() = 0;
    /// Called at the end of every frame, to put what was sent on its way.
    virtual void Flush() {}
    /// The host could not be reached, or has gone away.
    virtual bool IsLost() const { return false; }
};

}  // namespace Tavrisk::Net
