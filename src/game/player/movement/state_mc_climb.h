#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/state.h"

namespace Tavrisk {

class Animator;
class NavAgent;

/// Carries any walker over a navigation link while its current state allows this one; it is never current itself.
class State_MC_Climb : public State {
public:
    /// The tags of a link onto or off a block, and of one over a gap. Any other link is walked.
    static constexpr const char* TAG_BLOCK = "Jump_block_1";
    static constexpr const char* TAG_GAP = "Jump_block_2";

    /// The height added to the straight way, over 0 to 1.
    Curve curveUp;
    Curve curveDown;
    Curve curveJump;
    float durationUp = 0.8f;
    float durationDown = 0.4f;
    float durationJump = 0.4f;
    SoundId jumpAudio;

    bool climbing = false;
    Event<> onClimbEnd;

    void OnExit() override;
    /// A clip event.
    void ClimbEnded();

    static void Describe(Type<State_MC_Climb>& type);

private:
    enum class Crossing { Up, Down, Jump };
    struct Style {
        const Curve& curve;
        float duration;
        const char* clip;
    };

    void OnStart() override;

    Routine WatchLinks();
    Routine Traverse();
    Routine FollowCurve(Crossing crossing, Vec3 end);
    Routine WalkAlong(Vec3 end);
    Style StyleOf(Crossing crossing) const;
    /// Has a copy, which the owner's stream moves, make the crossing's sound and poses.
    void RpcShowCrossing(int crossing);
    /// Scrubs the crossing's clip, calling `step` in each frame with the progress.
    Routine Act(Crossing crossing, std::function<void(float)> step);
    void PlayJumpSound() const;
    void PuffDustAround(float progress) const;

    Ref<Animator> animator;
    Ref<NavAgent> agent;
};

}  // namespace Tavrisk
