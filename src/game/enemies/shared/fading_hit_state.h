#pragma once

#include "game/enemies/shared/damage_intake.h"  // IWYU pragma: export

namespace Tavrisk {

/// The hit state of a kind with damage rules of its own, whose reactions are clips that it cross-fades to by name.
class FadingHitState : public EnemyHitState {
public:
    /// The last hit that set or cleared it was stopped by a guard or a shield.
    bool blockedHit = false;

    void OnExit() override;
    void RpcPlayAnim(const std::string& name) { CrossFade(name, fadeDuration); }

    static void Describe(Type<FadingHitState>& type);

protected:
    explicit FadingHitState(float fadeDuration) : fadeDuration(fadeDuration) {}

    /// Takes the standard id, listens, and allows hits and death.
    void OnInit() override;
    /// Plays `blockClip` after a blocked hit, and otherwise "hit" with a blink.
    void ShowReaction(const std::string& blockClip);

    /// The knock-back of the last handled hit.
    Vec3 impactEffect = kZero;

private:
    float fadeDuration;
};

}  // namespace Tavrisk
