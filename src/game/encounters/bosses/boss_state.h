#pragma once

#include "game/enemies/shared/enemy_state.h"     // IWYU pragma: export
#include "game/enemies/shared/target_tracker.h"  // IWYU pragma: export

namespace Tavrisk {

/// A state of a boss: it runs on the owner only, and starts out with the closest opponent as its target.
class BossState : public State_Sonorized {
public:
    /// Seconds.
    static constexpr float CLIP_FADE = 0.2f;
    static constexpr float TARGET_CHECK_INTERVAL = 0.1f;

    TargetTracker target{*this};

protected:
    void PreStart() override;

    void FadeTo(std::string_view clip, float seconds = CLIP_FADE);
    bool HasFinished(std::string_view clip) const;
    bool HasLivingTarget() const { return target && target->IsAlive(); }
    /// Takes the closest opponent now and every 2 s, even while the present one lives.
    void StartRetargeting();
    void StopRetargeting();

private:
    Routine UpdateClosestEnemyRoutine();
};

/// A giant between attacks: it stands in "Idle" and keeps its target for as long as that one lives.
class GiantIdleState : public BossState {
public:
    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnExit() override { target.StopRefreshing(); }
    void RpcPlayIdle() { FadeTo("Idle"); }

    static void Describe(Type<GiantIdleState>& type);
};

/// An attack that lasts until its clip has been seen and the animator is back on "Idle".
class BossClipAttack : public BossState {
public:
    explicit BossClipAttack(const char* clip) : clip(clip) {}

    void OnEnter() override;
    void OnUpdate() override;

protected:
    /// Starts the clip on every peer. Each attack has a remote call of its own for that.
    virtual void Launch() = 0;
    virtual bool IsOnClip() const { return IsPlaying(clip); }

    const char* const clip;

private:
    bool playedAnim = false;
};

/// The share of its starting life that an actor has left.
float LifeFraction(const Health& health);
/// One frame's turn towards a point, pitching too; `speed` is the share of the way covered in a second.
void TurnTowards(Object& object, Vec3 point, float speed);
/// Cross-fades in that many seconds, however long the clip that is playing.
void FadeInSeconds(Ref<Animator> animator, std::string_view clip, float seconds);

}  // namespace Tavrisk
