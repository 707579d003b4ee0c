#pragma once

#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

class PuzzleState;

/// A mechanism with a handle, which the fighter walks to and takes hold of in order to work it with swipes.
class HandledMechanism : public ClickableElement {
public:
    /// Where the fighter stands, and which way it faces.
    Ref<Object> startObj;

    Ref<Object> OnClicked() override;
    void OnIndicatorClicked() override { SendFighterTo(startObj); }
    void OnLocationReached() override;

    static void Describe(Type<HandledMechanism>& type);

protected:
    /// The local fighter's state for working it, or absent.
    virtual Ref<PuzzleState> WorkingState() const = 0;
    virtual bool IsWorkable() const = 0;
    /// Tells `state` what it is about to work.
    virtual void Link(PuzzleState& state) = 0;
    /// The fighter stands at the handle, in the working state.
    virtual void OnGrabbed(Object& fighter) = 0;
};

}  // namespace Tavrisk
