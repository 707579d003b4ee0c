#pragma once

#include "engine/animation/animator.h"

namespace Tavrisk {

/// An animator used as a plain list of clips, which can be listed and played by name.
class ClipPlayer : public Animator {
public:
    /// In content order.
    std::vector<std::string> ClipNames() const;
    /// The clip that plays at first.
    std::string DefaultClip() const;
};

}  // namespace Tavrisk
