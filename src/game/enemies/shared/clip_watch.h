#pragma once

#include "engine/animation/animator.h"

namespace Tavrisk {

/// Waits for a clip that may take a moment to begin: it is over once it has been seen and then left.
class ClipWatch {
public:
    void Reset() { seen = false; }

    /// Ask once a frame. Without an animator the clip is over at once.
    bool HasEnded(Ref<Animator> animator, std::string_view clip, int layer = 0) {
        if (!animator) return true;
        const bool playing = animator->IsIn(clip, layer);
        seen = seen || playing;
        return seen && !playing;
    }

private:
    bool seen = false;
};

}  // namespace Tavrisk
