#pragma once

#include "game/core/cloud/cloud_copy.h"

namespace Tavrisk {

/// What the cloud copy holds, in its order: the keys of save_keys.h that travel, then levels, then worlds.
CloudFormat ProgressFormat();

/// The key holds progress in a level beyond the three worlds that the copy has room for.
bool IsLevelKeyBeyondCloud(std::string_view key);

}  // namespace Tavrisk
