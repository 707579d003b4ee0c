#pragma once

#include "engine/render/renderer.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

class ParticleSystem;
struct Hit;

/// A post that any hit by a player activates; a tap walks the fighter up to it and strikes it.
class Switch : public ClickableElement {
public:
    static constexpr int kNeverResets = -1;

    /// Where the fighter stands to strike.
    Ref<Object> startObj;
    /// A renderer with an animator that has the states "active" and "updown".
    Ref<Object> indicator;
    /// A second renderer that changes its material with the first.
    Ref<Object> subIndicator;
    /// Both play while the switch is idle.
    Ref<ParticleSystem> particleSystem;
    Ref<ParticleSystem> starsParticleSystem;
    Material activeMaterial;
    /// Turns the fighter towards the switch before the stroke.
    bool forceLookAt = false;
    /// In seconds.
    int timerBeforeReset = kNeverResets;
    SceneEvent onSwitched;
    SceneEvent onReset;
    bool activated = false;
    /// Its key in the level's registry of switches.
    std::string path;

    Ref<Object> OnClicked() override;
    void OnLocationReached() override;
    virtual Ref<Object> GetStartObj() const { return startObj; }
    /// Raises `onSwitched` half a second later. It does nothing when activated already, or during an arena battle.
    virtual void ActivateSwitch();
    void Reset();
    void TakeDamage(const Hit& hit);

    static void Describe(Type<Switch>& type);

protected:
    void OnStart() override;

private:
    void ShowLook();

    Material defaultMaterial;
};

}  // namespace Tavrisk
