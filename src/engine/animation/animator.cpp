/*
 * Passes an animator's calls on to its playback and moves the enabled animators forward once per
 * animation stage. Enabling a component puts it on the list of a system that each engine has; at
 * the stage the system advances those still live and then drops the rest. The playback is made by
 * whichever call needs it first, so states and parameters can be set before the first pass.
 */
#include "engine/animation/animator.h"

#include "engine/animation/playback.h"

namespace Tavrisk {

/// Advances the live animators, in the order in which they were enabled.
class AnimationSystem : public System {
public:
    // The flag keeps an animator from being listed twice. One that is disabled and enabled again
    // before the next pass keeps its old place in the order.
    void Schedule(Animator& animator) {
        if (!std::exchange(animator.scheduled, true)) animators.emplace_back(animator);
    }

    void OnStage(Stage stage) override {
        if (stage != Stage::Animate) return;
        // By index: a clip or an event may enable more animators, which then run in this same pass.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Taken out of the list before the call, since Advance may enable others and the
            // growing list may then move its entries.
            Animator* animator = animators[i].Pointer();
            if (animator && animator->IsLive()) animator->Guarded([animator] { animator->Advance(); });
        }
        // Dropping waits until the pass is over, so that no index shifts during it. Clearing the
        // flag here is what lets a later OnEnable list the animator again.
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) animator->scheduled = animator->IsLive();
            return !animator || !animator->scheduled;
        });
    }

private:
    std::vector<Ref<Animator>> animators;
};

namespace {
const Register<Animator> types;
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Type<Animator>& type) {
    using T = Animator;
    type.Fields<&T::controller, &T::speed, &T::unscaledTime>()
        .Property<&T::StateName>("state")
        .Property<&T::NormalizedTime>("normalizedTime")
        .Operation<&T::PlayByName>("Play")
        .Operation<&T::CrossFadeByName>("CrossFade")
        .Operations<&T::Replay, &T::SetTrigger, &T::ResetTrigger, &T::SetBool, &T::SetFloat>();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    // GetPlayback in the condition has filled `playback`, so the member can be used directly after
    // it. An unknown state finds no place and nothing happens.
    if (const auto place = GetPlayback().Find(state, layer)) playback->Play(*place, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
    if (const auto place = GetPlayback().Find(state, layer)) playback->CrossFade(*place, duration);
}

// Following the triggers at once, and not at the next stage, is what makes the new state show in
// CurrentState right after this call.
void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
    playback->FollowTriggers();
}

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

// Switches and triggers share the storage of numbers, as 1 and 0. GetBool therefore also reads a
// number such as 0.5 as true.
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

void Animator::SetFloat(std::string_view name, float value) { GetPlayback().SetParameter(name, value); }

float Animator::GetFloat(std::string_view name) const { return GetPlayback().Parameter(name); }

AnimatorState Animator::CurrentState(int layer) const { return GetPlayback().Current(layer); }

bool Animator::HasFinished(std::string_view state, int layer) const {
    const AnimatorState current = CurrentState(layer);
    return current.name == state && current.normalizedTime >= 1;
}

bool Animator::IsFading(int layer) const { return GetPlayback().IsFading(layer); }

bool Animator::HasState(std::string_view state, int layer) const {
    return GetPlayback().Find(state, layer).has_value();
}

void Animator::OnBuild(Reader& reader) {
    if (!controller || controller->partial) return;
    reader.Later([this](Reader& later) { Rig::RequireTargets(Self(), controller->channels, later); });
}

void Animator::OnEnable() { PerEngine<AnimationSystem>().Schedule(*this); }

// Runs for a disabled component and for a deactivated object alike; only an inactive object leads
// to a restart.
void Animator::OnDisable() {
    if (playback && !Self().IsActive()) playback->Restart();
}

// The controller is looked at only on the first call, so it has to be set before then. Without
// one, a shared blank definition stands in; it is static so that it outlives every playback made
// from it.
Playback& Animator::GetPlayback() const {
    static const AnimatorDefinition blank;
    if (!playback)
        playback = std::make_unique<Playback>(const_cast<Animator&>(*this), controller ? *controller : blank);
    return *playback;
}

void Animator::Advance() {
    const float seconds = unscaledTime ? Clock::RealDelta() : Clock::Delta();
    // A negative speed counts as 0 and holds the pose; clips do not run backwards.
    GetPlayback().Advance(seconds * std::max(speed, 0.0f));
}

}  // namespace Tavrisk
