#pragma once

#include "game/enemies/shared/clip_watch.h"
#include "game/enemies/shared/damage_intake.h"  // IWYU pragma: export

namespace Tavrisk {

class HexaShield;

/// A hit state that runs the whole standard course of a hit: filters, hexagonal shield, its heir's damage rules,
/// effect and number, the reaction or the escape, and the killer's push. While current, it plays the hit clip out.
class ReactingHitState : public EnemyHitState {
public:
    /// A reacting hit enters this state.
    bool reactToHit = true;
    /// Hits are ignored while the actor is off screen.
    bool onlyIfVisible = false;
    Ref<HexaShield> hexaShield;
    /// Raised on each reacting hit.
    SceneEvent onHit;
    /// Reacting hits since the last escape. It never decays.
    int hitCount = 0;

    void TakeDamage(const Hit& hit) override;
    void RpcPlayHit();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<ReactingHitState>& type);

protected:
    /// What becomes of one hit, as the steps decide it.
    struct Outcome {
        /// The damage to deal, and then the number to show.
        int amount = 0;
        /// It raises `onHit`, counts for the combo, blinks and pushes.
        bool reacting = true;
        /// A reacting hit leaves the current state as it is.
        bool keepsState = false;
        /// The hexagonal shield stopped it.
        bool shielded = false;
        HitKind effect = HitKind::Gun;
        Vec3 effectPoint = kZero;
    };

    /// Makes it owner-only, listens, and allows the standard hit and death ids. The id stays the class name.
    void OnInit() override;
    /// The damage rules; these are the standard enemy's.
    virtual void ApplyDamage(const Hit& hit, Outcome& outcome);
    /// Enters this state, when `reactToHit`.
    virtual void EnterReaction();

    // The standard rules, one for each `HitKind`.
    void ApplyShot(Outcome& outcome);
    void ApplyDash(Outcome& outcome);
    void ApplyBlast(Outcome& outcome);
    void ApplyBlade(Outcome& outcome);
    /// The hit bounces off: the block sound, a number of 0 and no reaction.
    void Deflect(Outcome& outcome);

    std::string hitAnimation = "hit";

private:
    bool IsOutOfSight() const;
    void MeetShield(const Hit& hit, Outcome& outcome);
    void React(const Hit& hit, const Outcome& outcome);
    void FallToKiller(const Hit& hit);

    ClipWatch clip;
};

}  // namespace Tavrisk
