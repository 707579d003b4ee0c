#pragma once

#include "game/encounters/bosses/boss_state.h"
#include "game/encounters/bosses/giant_hit_state.h"
#include "game/encounters/bosses/summoner.h"

namespace Tavrisk {

/// Turns the warlord after the opponent that was closest when it arrived.
class CKG_FollowPlayer : public Component {
public:
    float rotationSpeed = 2;

    static void Describe(Type<CKG_FollowPlayer>& type);

private:
    void OnStart() override { target.TakeClosest(); }
    void OnFrame() override;

    TargetTracker target{*this};
};

/// The warlord between attacks: four countdowns race each other for the next one.
class State_CKG_Default : public GiantIdleState {
public:
    float timerBeforeDoubleHands = 6;
    float timerBeforeFireBalls = 15;
    float timerBeforePunch = 5;
    float timerBeforeSummon = 25;
    SoundId laughClip;

    float curHandsTimer = 0;
    float curFireBallsTimer = 0;
    float curPunchTimer = 0;
    float curSummonTimer = 0;

    void OnEnter() override;
    void OnUpdate() override;
    void Heal();

    static void Describe(Type<State_CKG_Default>& type);

private:
    void OnInit() override;
    bool IsSlamDue();

    Quat originalRotation = kIdentity;
};

/// An attack of the warlord, which a flinch or the final phase may cut short.
class WarlordAttack : public BossClipAttack {
public:
    using BossClipAttack::BossClipAttack;

protected:
    void OnInit() override;
};

/// Slams both fists down; twice once below half its life.
class State_CKG_Atk_DoubleHands : public WarlordAttack {
public:
    State_CKG_Atk_DoubleHands() : WarlordAttack("Atk_Boom_Boom") {}

    void RpcPlayDoubleHands();

    static void Describe(Type<State_CKG_Atk_DoubleHands>& type);

private:
    void Launch() override { SendToAll<&State_CKG_Atk_DoubleHands::RpcPlayDoubleHands>(); }
    bool IsOnClip() const override;
};

/// Breathes a volley of fire balls.
class State_CKG_Atk_FireBalls : public WarlordAttack {
public:
    State_CKG_Atk_FireBalls() : WarlordAttack("Atk_Fire_Balls") {}

    /// One shot, unless the gun is still cooling down.
    void Fire();
    void RpcPlayFireBalls() { FadeTo(clip); }

    static void Describe(Type<State_CKG_Atk_FireBalls>& type);

private:
    void Launch() override { SendToAll<&State_CKG_Atk_FireBalls::RpcPlayFireBalls>(); }
};

/// Throws one fist straight ahead.
class State_CKG_Atk_Punch : public WarlordAttack {
public:
    State_CKG_Atk_Punch() : WarlordAttack("Atk_Punch") {}

    void RpcPlayPunch() { FadeTo(clip); }

    static void Describe(Type<State_CKG_Atk_Punch>& type);

private:
    void Launch() override { SendToAll<&State_CKG_Atk_Punch::RpcPlayPunch>(); }
};

/// Calls minions, unless the arena is crowded already.
class State_CKG_Atk_Summon : public WarlordAttack, public Summoner {
public:
    State_CKG_Atk_Summon() : WarlordAttack("Atk_Summon") {}

    SoundId spawnClip;
    std::vector<Ref<Health>> summonedEnemyHealths;

    void KillAll();
    void RpcPlaySummon();

    static void Describe(Type<State_CKG_Atk_Summon>& type);

private:
    void OnInit() override;
    void Launch() override;
    Routine SummonRoutine();
};

/// The warlord's damage handler: only a super attack takes more than one point.
class State_CKG_Hit : public GiantHitState {
private:
    void OnInit() override;
    void ApplyDamage(const Hit& hit, Outcome& outcome) override;
};

/// The final phase: the warlord stops fighting, loses its minions and speaks. Its dialog's wiring decides what follows.
class State_CKG_Death : public BossState {
public:
    static constexpr int FINAL_PHASE_HEALTH = 10;

    Ref<Object> camTargetFinalAttack;
    Ref<Object> AttackFX;
    SoundId chargeClip;

    bool IsValid() override { return health && health->currentHealth <= FINAL_PHASE_HEALTH; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { target.StopRefreshing(); }
    void PlayFinalAttack();
    void ActivateFX();
    void RpcPlayDeath() { FadeTo("Idle"); }

    static void Describe(Type<State_CKG_Death>& type);
};

}  // namespace Tavrisk
