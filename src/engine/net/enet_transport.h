#pragma once

#include <memory>

#include "engine/net/server_address.h"
#include "engine/net/transport.h"

namespace Tavrisk::Net {

/// Starts connecting to a real server over UDP. It returns at once; a failure shows later as a lost transport.
std::unique_ptr<Transport> ConnectOverEnet(const ServerAddress& server);

}  // namespace Tavrisk::Net
