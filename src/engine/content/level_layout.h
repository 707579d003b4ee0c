#pragma once

#include "engine/content/content.h"

namespace Tavrisk {

/// Turns a level (a list of rooms) into the definition of its scene, with each room's entry on the exit of the last.
Value LayOutLevel(const Content& content, const Value& level, const std::string& origin);

}  // namespace Tavrisk
