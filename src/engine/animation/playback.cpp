/*
 * Steps an animator's layers through their states and works out the resulting pose. An advance
 * moves the clocks and queues the clip events they pass, shows the pose, runs what is queued, then
 * takes the transitions that are due and runs their hooks in a second round. Changes of state all
 * go through Enter, which saves the old pose to blend from and queues hooks and events. Until the
 * first advance there is no rig, and states then change without a blend.
 */
#include "engine/animation/playback.h"

#include <algorithm>
#include <cmath>

namespace Tavrisk {

namespace {

/// The nearest equal turn to rest, so that a blend does not unwind a finished spin.
Vec4 Unwound(Vec4 degrees) {
    return {AngleDifference(0, degrees.x), AngleDifference(0, degrees.y), AngleDifference(0, degrees.z), 0};
}

/// The value of the last key reached: switches flip at their keys, not between them.
Vec4 SampleSwitch(const Track& track, float seconds) {
    // A key counts as reached at its exact time. Before the first key its value is shown already.
    const auto next = std::ranges::upper_bound(track.keys, seconds, {}, &Track::Key::time);
    return next == track.keys.begin() ? next->value : (next - 1)->value;
}

}  // namespace

Playback::Playback(Animator& animator, const AnimatorDefinition& definition)
    : animator(animator), definition(definition), layers(definition.layers.size()) {
    for (const auto& parameter : definition.parameters) parameters.push_back(parameter.initial);
    // Gives each layer a playing state, which the other methods dereference without a check.
    Restart();
}

// With any layer allowed, the lowest one that has a state of this name wins.
std::optional<Playback::Place> Playback::Find(std::string_view state, int layer) const {
    for (int i = 0; HasLayer(i); ++i) {
        if (layer != i && layer != Animator::kAnyLayer) continue;
        const int index = definition.layers[i].FindState(state);
        if (index != AnimatorDefinition::kNone) return Place{i, index};
    }
    return std::nullopt;
}

void Playback::Play(Place place, std::optional<float> normalizedTime) {
    Layer& layer = layers[place.layer];
    const State& state = StateAt(place);
    if (!normalizedTime && layer.playing.state == &state) {
        // Asking for the state that already plays does not restart it, but ends a cross-fade so
        // that it counts as current at once. Giving a time, even 0, enters it afresh.
        layer.leaving = {};
        return;
    }
    // A pose picked by its time, or for a stopped animator, is shown exactly.
    const float time = std::max(normalizedTime.value_or(0), 0.0f);
    Enter(place, time, time > 0 || animator.speed <= 0 ? 0 : state.blend);
}

void Playback::CrossFade(Place place, float duration) {
    Layer& layer = layers[place.layer];
    const State& state = StateAt(place);
    // A repeated request does not restart a fade under way or a looping clip; a clip that does not
    // loop and is not fading plays again.
    if (layer.playing.state == &state && (layer.leaving.state || state.clip.loops)) return;
    // If a fade is interrupted, its source remains the current state. This is a copy, because
    // Enter overwrites both cursors.
    const Cursor source = layer.leaving.state ? layer.leaving : layer.playing;
    // The duration is a share of the source clip: 0.25 of a clip of 2 s fades for 0.5 s.
    Enter(place, 0, duration * source.state->clip.length);
    // Must follow Enter, which clears the cursor.
    if (duration > 0) layer.leaving = source;
}

void Playback::Restart() {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (definition.parameters[i].isTrigger) parameters[i] = 0;
    }
    // Waiting events are dropped before the loop below, which queues those at the very start of
    // the default states. Hooks stay queued, so that an entry already run still gets its exit.
    std::erase_if(notices, [](const Notice& notice) { return notice.event != nullptr; });
    for (int i = 0; HasLayer(i); ++i) Enter({i, definition.layers[i].defaultState}, 0, 0);
}

void Playback::Enter(Place place, float normalizedTime, float blend) {
    Layer& layer = layers[place.layer];
    // The pose must be remembered while `playing` still names the old state, since that is what
    // gets evaluated.
    const State& state = StateAt(place);
    if (rig && blend > 0)
        RememberPose(place);
    else
        layer.blendFrom.clear();
    if (rig) rig->Invalidate();

    // A state that is replaced before its entry hook has run was never entered, as far as behaviours go.
    const State* old = layer.playing.state;
    const auto isUnrunEntry = [old](const Notice& n) { return n.kind == Notice::Kind::Enter && n.state == old; };
    if (old && !old->behaviours.empty() && std::erase_if(notices, isUnrunEntry) == 0)
        notices.push_back({Notice::Kind::Exit, old});
    if (!state.behaviours.empty()) notices.push_back({Notice::Kind::Enter, &state});
    for (const ClipEvent& event : state.clip.events) {
        // QueueEvents leaves out the moment it starts from, so an event exactly at the entry time
        // would be missed without this.
        if (event.normalizedTime == normalizedTime) notices.push_back({Notice::Kind::Event, &state, &event});
    }

    layer.playing = {&state, normalizedTime};
    layer.leaving = {};
    layer.justArrived = false;
    layer.blendLength = blend;
    layer.blendElapsed = 0;
}

// Takes the pose only up to this layer, so that values from layers above do not leak into its
// blend. The channels kept are those of the old clip, the new clip and any blend still running.
// Switches are left out because they flip rather than mix.
void Playback::RememberPose(Place next) {
    Layer& layer = layers[next.layer];
    Evaluate(next.layer);
    std::vector<bool> involved(pose.size());
    for (const auto& [channel, value] : layer.blendFrom) involved[channel] = true;
    for (const Track& track : layer.playing.state->clip.tracks) involved[track.channel] = true;
    for (const Track& track : StateAt(next).clip.tracks) involved[track.channel] = true;
    layer.blendFrom.clear();
    for (int channel = 0; channel < std::ssize(pose); ++channel) {
        if (!involved[channel] || rig->IsSwitch(channel)) continue;
        const bool turns = definition.channels[channel].kind == Channel::Kind::Rotation;
        layer.blendFrom.emplace_back(channel, turns ? Unwound(pose[channel].value) : pose[channel].value);
    }
}

void Playback::SetParameter(std::string_view name, float value) {
    const int index = definition.FindParameter(name);
    if (index != AnimatorDefinition::kNone) parameters[index] = value;
}

float Playback::Parameter(std::string_view name) const {
    const int index = definition.FindParameter(name);
    return index == AnimatorDefinition::kNone ? 0 : parameters[index];
}

// During a cross-fade this reports the source, not the state that is already shown.
AnimatorState Playback::Current(int layer) const {
    if (!HasLayer(layer)) return {};
    const Cursor& cursor = IsFading(layer) ? layers[layer].leaving : layers[layer].playing;
    return {cursor.state->name, static_cast<float>(cursor.time), cursor.state->clip.length};
}

bool Playback::IsFading(int layer) const { return HasLayer(layer) && layers[layer].leaving.state; }

void Playback::Advance(float seconds) {
    if (layers.empty()) return;
    if (!rig) rig.emplace(animator.Self(), definition.channels);
    for (Layer& layer : layers) AdvanceLayer(layer, seconds);
    Evaluate(static_cast<int>(layers.size()) - 1);
    rig->Show(pose);
    // Events come after the pose, since they read where hands and barrels are.
    RunNotices();
    // Transitions look at the parameters after hooks and events had their chance to set them. A
    // state entered here is first shown by the next advance.
    FollowTransitions(false);
    RunNotices();
}

void Playback::AdvanceLayer(Layer& layer, float seconds) {
    const double time = Progressed(layer.playing, seconds);
    // Only the playing state raises events; the source of a fade merely keeps its clock running.
    QueueEvents(*layer.playing.state, layer.playing.time, time);
    layer.playing.time = time;
    layer.justArrived = false;
    layer.blendElapsed += seconds;
    if (layer.leaving.state) layer.leaving.time = Progressed(layer.leaving, seconds);
    if (layer.blendElapsed < layer.blendLength) return;
    // Set for a single advance after a cross-fade ends, as the next one clears it above.
    layer.justArrived = layer.leaving.state != nullptr;
    layer.leaving = {};
    layer.blendFrom.clear();
}

// Time counts in clip lengths: 0.5 s at speed 2 in a clip of 4 s adds 0.25. A speed parameter
// replaces the state's speed, and a negative rate stands still instead of running backwards.
double Playback::Progressed(const Cursor& cursor, float seconds) const {
    const State& state = *cursor.state;
    const float rate =
        state.speedParameter == AnimatorDefinition::kNone ? state.speed : parameters[state.speedParameter];
    return cursor.time + static_cast<double>(seconds) * std::max(rate, 0.0f) / state.clip.length;
}

// Takes events after `from` up to and including `to`, so that adjoining steps never raise one
// twice. For a loop going from 0.9 to 2.1, an event at 0 is raised at 1 and 2, and one at 0.5 only
// at 1.5. Without a loop only the first lap counts.
void Playback::QueueEvents(const State& state, double from, double to) {
    if (state.clip.events.empty()) return;
    const int firstLap = state.clip.loops ? static_cast<int>(from) : 0;
    const int lastLap = state.clip.loops ? static_cast<int>(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const ClipEvent& event : state.clip.events) {
            const double time = lap + static_cast<double>(event.normalizedTime);
            if (time > from && time <= to) notices.push_back({Notice::Kind::Event, &state, &event});
        }
    }
}

void Playback::RunNotices() {
    if (notices.empty()) return;
    // What these cause waits for the next round, so that two behaviours cannot chase each other for ever.
    for (const Notice& notice : std::exchange(notices, {})) animator.Guarded([&] { Run(notice); });
}

void Playback::Run(const Notice& notice) {
    if (notice.event) {
        animator.Self().Broadcast(notice.event->operation, notice.event->arguments);
        return;
    }
    auto& instances = behaviours[notice.state];
    // Behaviours are made when the first hook of their state runs and are then kept, so their
    // members last from one visit to the next.
    if (instances.empty()) {
        for (const TypeInfo* type : notice.state->behaviours)
            instances.emplace_back(static_cast<StateBehaviour*>(type->create()));
    }
    const auto hook = notice.kind == Notice::Kind::Enter ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
    for (const auto& behaviour : instances) ((*behaviour).*hook)(animator, notice.state->name);
}

// Takes at most one transition per layer in a call, so a chain of states needs several calls.
void Playback::FollowTransitions(bool triggersOnly) {
    // Every layer sees a trigger before it is used up.
    std::vector<int> used;
    for (int layer = 0; HasLayer(layer); ++layer) {
        const Transition* transition = DueTransition(layer, triggersOnly);
        if (!transition) continue;
        for (const auto& condition : transition->conditions) used.push_back(condition.parameter);
        const Place target{layer, transition->target};
        Enter(target, 0, animator.speed > 0 ? StateAt(target).blend : 0);
    }
    for (const int parameter : used) {
        // Only triggers are used up; switches and numbers keep their values.
        if (definition.parameters[parameter].isTrigger) parameters[parameter] = 0;
    }
}

const Playback::Transition* Playback::DueTransition(int index, bool triggersOnly) const {
    const Layer& layer = layers[index];
    const auto isMet = [this](const auto& condition) {
        return (parameters[condition.parameter] != 0) == condition.wanted;
    };
    const auto holds = [&](const Transition& transition) {
        if (triggersOnly && !transition.usesTrigger) return false;
        // The time is not wrapped, so `after` can count laps: 2 waits for two full rounds of a
        // loop. A transition without conditions needs only the time.
        return layer.playing.time >= transition.after && std::ranges::all_of(transition.conditions, isMet);
    };
    for (const Transition& transition : definition.layers[index].anyState) {
        // Without a trigger, a transition from any state back to the playing one would restart it
        // for as long as its conditions hold.
        const bool toItself = &StateAt({index, transition.target}) == layer.playing.state;
        if ((transition.usesTrigger || !toItself) && holds(transition)) return &transition;
    }
    // Until a cross-fade has ended and one advance has passed, the state's own transitions need a
    // trigger to leave it.
    const bool arriving = layer.leaving.state || layer.justArrived;
    for (const Transition& transition : layer.playing.state->transitions) {
        if ((transition.usesTrigger || !arriving) && holds(transition)) return &transition;
    }
    return nullptr;
}

void Playback::Evaluate(int topLayer) {
    // Starting from rest returns channels that no layer drives any more to their rest value. Later
    // layers then overwrite the channels they have tracks for.
    pose = rig->RestPose();
    for (const Layer& layer : std::span(layers).first(topLayer + 1)) {
        const Clip& clip = layer.playing.state->clip;
        const float seconds = clip.SecondsAt(layer.playing.time);
        for (const Track& track : clip.tracks)
            pose[track.channel] = {rig->IsSwitch(track.channel) ? SampleSwitch(track, seconds) : track.Sample(seconds),
                                   true};
        // The old pose drains away fast at first, so that even a long fade answers at once.
        const float left = 1 - Progress(layer.blendElapsed, layer.blendLength);
        // With half the blend left, the old pose weighs only a quarter. A channel that the new
        // clip lacks eases towards what the layers below or the rest pose give.
        for (const auto& [channel, from] : layer.blendFrom)
            pose[channel] = {glm::mix(pose[channel].value, from, left * left), true};
    }
}

}  // namespace Tavrisk
