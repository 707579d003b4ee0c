#pragma once

#include "engine/physics/proxy.h"

namespace Tavrisk::Physics {

/// Solids this close are touching.
inline constexpr float kContactGap = 0.02f;

/// Remembers which colliders touch from step to step, and tells their objects what changed.
class Contacts {
public:
    /// Records the pair if it has touched since the last step.
    void Consider(Proxy& first, Proxy& second);
    /// Ends the step: raises the exits, then the enters in the order in which they happened.
    void Report();
    /// Forgets, without a word, the pairs in which a collider has been disabled.
    void DropDisabled();

private:
    struct Pair {
        std::uint64_t key;
        /// The trigger, or the loose body's solid.
        Proxy* first;
        Proxy* second;
        /// When in the step they met, 0 to 1.
        float time;
        bool isTrigger;
    };

    std::vector<Pair> touching;
    std::vector<Pair> found;
};

}  // namespace Tavrisk::Physics
