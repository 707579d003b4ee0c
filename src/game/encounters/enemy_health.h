#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

/// The older life component of enemies, with fractional life.
class EnemyHealth : public NetComponent {
public:
    float startingHealth = 5;
    float currentHealth = 0;
};

}  // namespace Tavrisk
