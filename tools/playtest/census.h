#pragma once

#include "engine/content/content.h"

namespace Tavrisk {

/// The game's components that no scene or template uses, by themselves or through a class derived from them.
std::vector<std::string> UnusedComponents(const Content& content);

}  // namespace Tavrisk
