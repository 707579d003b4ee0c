#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/scene.h"

namespace Tavrisk {

struct AnimatorDefinition;
class Playback;

/// The state that a layer of an animator is in.
struct AnimatorState {
    std::string_view name;
    /// Lengths of the state played so far; it runs past 1.
    float normalizedTime = 0;
    /// In seconds.
    float length = 0;
};

/// Runs a state machine of clips (content/animators/) that pose its object and the objects below it.
///
/// A play, or a trigger that has a transition, shows in `CurrentState` at once; the pose, behaviours and clip events
/// follow at the frame's animation stage. Unknown states, layers and parameters are harmless. Disabling the component
/// pauses it; deactivating its object sends it back to its default states.
class Animator : public Component {
public:
    /// As a layer: the first one that has a state of that name.
    static constexpr int kAnyLayer = -1;

    Asset<AnimatorDefinition> controller;
    float speed = 1;
    /// Keeps running through slow motion and pause.
    bool unscaledTime = false;

    Animator();
    ~Animator() override;

    /// Enters a state at a normalised time. Without a time it starts at 0, or goes on if it is playing already.
    void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Plays a state from its start, even if it is playing already.
    void Replay(std::string_view state) { Play(state, kAnyLayer, 0); }
    /// Fades to a state over `duration` lengths of the current one, which stays current until the fade is over.
    /// A state that is already being faded to, or a loop that is already playing, goes on undisturbed.
    void CrossFade(std::string_view state, float duration, int layer = kAnyLayer);

    /// A trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorState CurrentState(int layer = 0) const;
    bool IsIn(std::string_view state, int layer = 0) const { return CurrentState(layer).name == state; }
    /// The state is current and has played to its end.
    bool HasFinished(std::string_view state, int layer = 0) const;
    /// A cross-fade is under way.
    bool IsFading(int layer = 0) const;
    bool HasState(std::string_view state, int layer = kAnyLayer) const;

    static void Describe(Type<Animator>& type);

protected:
    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// Made on first use, so that calls work before the object has ever been active.
    Playback& GetPlayback() const;
    void Advance();
    void PlayByName(std::string_view state) { Play(state); }
    void CrossFadeByName(std::string_view state, float duration) { CrossFade(state, duration); }
    std::string StateName() const { return std::string(CurrentState().name); }
    float NormalizedTime() const { return CurrentState().normalizedTime; }

    mutable std::unique_ptr<Playback> playback;
    bool scheduled = false;
};

}  // namespace Tavrisk
