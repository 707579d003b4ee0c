#pragma once

#include "game/core/hit.h"

// How the fighter's blows find their targets.
namespace Tavrisk {

class Health;

/// The registered actor with that view id, when this peer owns it and so applies its damage; else absent.
Ref<Health> OwnedHealth(int netId);
/// Hurts the registered prop at that path on this peer; an unknown path is skipped.
void StrikeProp(const std::string& path, const Hit& hit);

}  // namespace Tavrisk
