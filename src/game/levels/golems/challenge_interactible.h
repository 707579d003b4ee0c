#pragma once

#include "engine/render/renderer.h"
#include "game/levels/dialogs/talker.h"
#include "game/levels/golems/challenge_dialog.h"

namespace Tavrisk {

class ChallengeZone;

/// A golem that sells a trial: it takes the fee, sends the fighter to its zone, brings it back and rewards a win.
class ChallengeInteractible : public NPC_clickable {
public:
    /// Won once for each level, for good; from then on the golem offers `secondaryReward`.
    Reward primaryReward;
    Reward secondaryReward;
    Ref<ChallengeZone> challengeZone;
    Ref<Renderer> golemRenderer;
    /// Its look once it is beaten.
    Material idleMaterial;

    Reward& CurrentReward() { return offersPrimary ? primaryReward : secondaryReward; }
    /// Saves the primary reward as won; any other is not kept.
    void UnlockReward(const Reward& reward) const;
    void OnLocationReached() override;

    static void Describe(Type<ChallengeInteractible>& type);

private:
    void OnStart() override;
    void OnDialogEnded() override;

    void OnChallengeDialogEnded(bool accepted);
    void EnterZone();
    void OnChallengeEnded(bool success);
    void Concede();
    void LeaveZone(bool success);
    /// Fades to black, moves the fighter, runs `onBlack` and fades back.
    Routine Travel(bool towardChallenge, std::function<void()> onBlack);
    Routine FadeInRoutine(Ref<Object> place);
    /// Holds the fighter at `place` until the picture is back, or the challenge has started or ended as awaited.
    Routine FadeOutRoutine(Ref<Object> place, bool towardChallenge);

    bool offersPrimary = true;
};

}  // namespace Tavrisk
