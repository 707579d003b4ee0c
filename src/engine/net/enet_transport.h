#pragma once

#include <memory>

#include "engine/net/server_address.h"
#include "engine/net/transport.h"

namespace Tavrisk::Net {

/// Starts connecting to a real server over UDP. It returns at once; a failure shows later as a lost transport.
/// `from` is the local address to send from, such as one of the loopback range; any, when empty.
std::unique_ptr<Transport> ConnectOverEnet(const ServerAddress& server, const std::string& from = {});

}  // namespace Tavrisk::Net
