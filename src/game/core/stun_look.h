#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;

/// The outline and the frozen pose of a stunned actor. All its stuns share one, so the animator's speed is saved once.
class StunLook : public Component {
public:
    /// The object's own, added when it has none.
    static Ref<StunLook> Of(Object& actor);

    /// Takes the colour as it travels in remote calls.
    void SetOutline(const std::vector<float>& color) const;
    /// Stops the animator at the start of `clip`.
    void Freeze(std::string_view clip = "hit");
    /// One frame of the slide to the middle of the clip, where the pose holds.
    void Slide();
    void Thaw();
    bool IsFrozen() const { return frozen; }

private:
    std::string frozenClip;
    bool frozen = false;
    float prevAnimSpeed = 1;
    float currentNormalizedTime = 0;
};

}  // namespace Tavrisk
