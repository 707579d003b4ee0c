/*
 * Holds the scene references and the entry points by which clip events drive the warlord. Paired
 * calls switch its hands and its turning on and off, FireBall passes on to the fire ball state,
 * and FinalAttack leads to LoadScene after a delay.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

class CKG_FollowPlayer;
class Health;
class State_CKG_Atk_FireBalls;

/// Receives the events of the warlord's clips, the last of which ends the prologue.
class CatKingEvents : public Component {
public:
    Ref<Object> handDamage1;
    Ref<Object> handDamage2;
    // EnableRightHandDamage switches this on by itself, but DisableHandDamage switches it off
    // together with both hands.
    Ref<Object> armDamage1;
    Ref<Object> handHealth1;
    Ref<Object> handHealth2;
    SoundId shakeClip;
    SoundId finalAtkClip;
    Ref<CKG_FollowPlayer> playerFollower;
    Ref<State_CKG_Atk_FireBalls> stateFireBalls;

    void EnableHandDamage();
    void EnableRightHandDamage();
    void DisableHandDamage();
    void EnableHandHealth() { ExposeHands(true); }
    void DisableHandHealth() { ExposeHands(false); }
    void StartRotation() { SetTurning(true); }
    void StopRotation() { SetTurning(false); }
    void ShakeCamera();
    void FireBall();
    void FinalAttack();
    void LoadScene();

    static void Describe(Type<CatKingEvents>& type);

private:
    void OnStart() override;

    void ExposeHands(bool exposed);
    void SetTurning(bool turning);

    // Both are looked up in OnStart through playerFollower and may stay empty, so test them before
    // use.
    Ref<Health> enemyHealth;
    Ref<Health> playerHealth;
};

/// Lets a control leave the prologue at once.
class CatKingManager : public Component {
public:
    void LoadFirstScene();

    static void Describe(Type<CatKingManager>& type);
};

}  // namespace Tavrisk
