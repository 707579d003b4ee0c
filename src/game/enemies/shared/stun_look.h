#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Renderer;

/// The outline and the frozen pose of a stunned actor. All its stuns share one, so the animator is frozen only once.
class StunLook : public Component {
public:
    /// Shown while the outline is not black.
    Ref<Object> dizziness;

    /// The object's own, which is added when it has none.
    static StunLook& Of(Object& actor);

    /// Colours the outline of `renderer`, or of the one that blinks when it is absent.
    void SetOutline(const std::vector<float>& colorArr, Ref<Renderer> renderer = {});
    /// True stops the animator, and slides the "hit" clip to its middle; false gives the speed back.
    void SetFrozen(bool on);

    static void Describe(Type<StunLook>& type);

private:
    Routine SlideIntoPose();

    /// Set while frozen.
    std::optional<float> prevAnimSpeed;
};

}  // namespace Tavrisk
