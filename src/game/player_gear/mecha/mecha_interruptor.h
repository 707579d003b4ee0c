#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;

/// A gate's scanner, which draws in whoever enters it and passes only the mecha.
class MechaInterruptor : public Component {
public:
    Ref<Animator> anim;
    /// When false, it is ready again once something leaves it.
    bool playOnce = true;
    SceneEvent onZoneEnter;
    SceneEvent onZoneExit;
    SceneEvent onFailure;
    SceneEvent onSuccess;
    bool triggered = false;

    void PlayFailure() { onFailure(); }
    void PlaySuccess() { onSuccess(); }

    static void Describe(Type<MechaInterruptor>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void RemoveIndicator() const;
};

}  // namespace Tavrisk
