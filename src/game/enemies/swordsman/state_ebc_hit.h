#pragma once

#include "game/enemies/shared/fading_hit_state.h"

namespace Tavrisk {

/// The sword fighter's damage handler: it parries some hits, and answers a run of them with a counter-attack.
class State_EBC_Hit : public FadingHitState {
public:
    enum class GuardType { HORIZONTAL, VERTICAL };

    State_EBC_Hit();

    bool stopBullets = false;
    /// Parries every second shot, on average.
    bool canRandomlyStopBullets = false;
    /// When false, strokes against its stance or its strike always land, and do not interrupt it.
    bool stopAtk = true;
    /// The hits after which it counter-attacks; -1 for never.
    int bufferHit = -1;
    SoundId warnAtk;
    GuardType guardtype = GuardType::HORIZONTAL;

    void TakeDamage(const Hit& hit) override { CmdTakeDamage(hit); }
    void CmdTakeDamage(const Hit& hit);
    void OnEnter() override;

    static void Describe(Type<State_EBC_Hit>& type);

protected:
    void OnInit() override;

private:
    /// The number to show, and whether the hit state is entered.
    struct Outcome {
        int amount = 0;
        bool reacting = false;
    };

    Outcome Meet(const Hit& hit);
    Outcome MeetShot(const Hit& hit);
    Outcome MeetStroke(const Hit& hit);
    Outcome MeetDash(const Hit& hit);
    Outcome MeetBlast(const Hit& hit);
    Outcome Guard(GuardType type);
    Outcome Land(const Hit& hit);
    Outcome DentArmor(const Hit& hit);
    Outcome BounceOffArmor();

    bool IsAttacking() const;
    void CountTowardsCounter();
    Routine ExitState();

    int curBufferHit = 0;
};

}  // namespace Tavrisk
