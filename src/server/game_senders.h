#pragma once

#include "engine/net/sender_rules.h"

namespace Tavrisk::Server {

/// Who may send each of the game's remote calls. The server does not link the game, so this table is written from
/// the game's type descriptions when the server is built (tools/sender_rules).
Net::SenderRules GameSenderRules();

}  // namespace Tavrisk::Server
