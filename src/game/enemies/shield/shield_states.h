#pragma once

#include "game/enemies/shared/fading_hit_state.h"
#include "game/enemies/shared/stun_state.h"

namespace Tavrisk {

/// The shield bearer's damage handler: it blocks shots and strokes, is hurt by blasts, and is stunned by a dash.
class State_ESC_Hit : public FadingHitState {
public:
    State_ESC_Hit();

    /// The shield, on which `shieldBlockFX` is shown.
    Ref<Object> shieldFXTransform;
    TemplateId shieldBlockFX;

    void TakeDamage(const Hit& hit) override;
    void OnEnter() override;
    void OnUpdate() override;
    void RpcLookAt(Vec3 lookAt);

    static void Describe(Type<State_ESC_Hit>& type);

private:
    void Stagger(const Hit& hit, std::string_view stateId);
    void ShowBlock(Vec3 hitPoint);
};

/// A stun behind a shield that still blocks, and the weak spot, whose hits reach the bearer's health in every state.
class State_ES_Stunned : public StunState {
public:
    Ref<Health> weakSpotHealth;
    /// Raised when the weak spot of a living bearer that is not helpless already is hit: the cue for this stun.
    SceneEvent onWeakSpotHit;

    void TakeDamage(const Hit& hit) override;
    void TakeDamageWeakSpot(const Hit& hit);

    static void Describe(Type<State_ES_Stunned>& type);

protected:
    void OnInit() override;
};

}  // namespace Tavrisk
