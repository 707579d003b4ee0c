#pragma once

#include <map>
#include <optional>

#include "engine/animation/animator_definition.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"

namespace Tavrisk {

/// Where one animator stands in its definition: parameters, states, fades, and the hooks and events still to run.
class Playback {
public:
    /// A state's indices in the definition.
    struct Place {
        int layer;
        int state;
    };

    Playback(Animator& animator, const AnimatorDefinition& definition);

    std::optional<Place> Find(std::string_view state, int layer) const;
    void Play(Place place, std::optional<float> normalizedTime);
    void CrossFade(Place place, float duration);
    /// Sends every layer back to its default state and drops the triggers.
    void Restart();

    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    /// Takes the transitions that use a trigger.
    void FollowTriggers() { FollowTransitions(true); }

    AnimatorState Current(int layer) const;
    bool IsFading(int layer) const;

    /// Moves time on, shows the pose, runs hooks and events, and takes the transitions that are due.
    void Advance(float seconds);

private:
    using State = AnimatorDefinition::State;
    using Transition = AnimatorDefinition::Transition;

    struct Cursor {
        const State* state = nullptr;
        double time = 0;
    };
    struct Layer {
        /// The state that is shown, and whose events and behaviours run.
        Cursor playing;
        /// The source of a cross-fade, which still counts as current.
        Cursor leaving;
        /// A state that has only just become current is not left before the game has had a frame to see it.
        bool justArrived = false;
        float blendLength = 0;
        float blendElapsed = 0;
        /// The pose at the last switch, by channel.
        std::vector<std::pair<int, Vec4>> blendFrom;
    };
    /// A hook or event that waits for the animation stage.
    struct Notice {
        enum class Kind { Enter, Exit, Event };
        Kind kind;
        const State* state;
        const ClipEvent* event = nullptr;
    };

    const State& StateAt(Place place) const { return definition.layers[place.layer].states[place.state]; }
    bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }
    void Enter(Place place, float normalizedTime, float blend);
    void RememberPose(Place next);

    void AdvanceLayer(Layer& layer, float seconds);
    double Progressed(const Cursor& cursor, float seconds) const;
    void QueueEvents(const State& state, double from, double to);
    void RunNotices();
    void Run(const Notice& notice);

    void FollowTransitions(bool triggersOnly);
    const Transition* DueTransition(int layer, bool triggersOnly) const;

    /// Fills `pose` from the layers up to and including `topLayer`.
    void Evaluate(int topLayer);

    Animator& animator;
    const AnimatorDefinition& definition;
    std::vector<float> parameters;
    std::vector<Layer> layers;
    std::vector<Notice> notices;
    std::map<const State*, std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
    /// Bound when the first pose is shown, so that whoever made the object has placed it by then.
    std::optional<Rig> rig;
    std::vector<ChannelValue> pose;
};

}  // namespace Tavrisk
