/*
 * Reads animators from content into definitions in which states and parameters are referred to by
 * index. The content is first read into source structs that mirror how it is written, and a reader
 * then resolves names, inherited entries and transitions from them. Parameters come before layers,
 * and all of a layer's state names before the states themselves, because later steps look those
 * names up. A separate check goes through the finished definitions for clip events that no
 * registered type can receive.
 */
#include "engine/animation/animator_definition.h"

#include <algorithm>

#include "engine/animation/clip_reader.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/content.h"

namespace Tavrisk {

namespace {

constexpr const char* kFolder = "animators";
constexpr int kLongestLikeChain = 16;

const RegisterAsset<AnimatorDefinition> animators(kFolder);
const RegisterCheck clipEvents(CheckClipEvents);

template <class Named>
int IndexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? AnimatorDefinition::kNone : static_cast<int>(found - items.begin());
}

/// A state as content writes it.
struct StateSource : ClipSource {
    // Either a number or the name of a parameter that supplies the speed.
    Value speed = 1;
    // Optional, so that a state can ask for 0 explicitly and not get its layer's blend.
    std::optional<float> blend;
    std::vector<std::string> behaviours;
    Value to;
    std::string next;

    static void Describe(Type<StateSource>& type) {
        using T = StateSource;
        type.Fields<&T::pose, &T::keys, &T::tracks, &T::events, &T::length, &T::loop, &T::mirror>()
            .Fields<&T::speed, &T::blend, &T::behaviours, &T::to, &T::next>();
    }
};

/// A layer as content writes it.
struct LayerSource {
    Value states;
    std::string defaultState;
    Value any;
    std::vector<std::string> only;
    float blend = 0;

    static void Describe(Type<LayerSource>& type) {
        using T = LayerSource;
        type.Fields<&T::states, &T::any, &T::only, &T::blend>().Field<&T::defaultState>("default");
    }
};

/// An animator as content writes it: its first layer, and the rest.
struct AnimatorSource : LayerSource {
    Value parameters;
    Value poses;
    Value layers;
    bool partial = false;

    static void Describe(Type<AnimatorSource>& type) {
        using T = AnimatorSource;
        type.Fields<&T::states, &T::any, &T::blend, &T::parameters, &T::poses, &T::layers, &T::partial>()
            .Field<&T::defaultState>("default");
    }
};

/// Fills in a definition from its source.
class DefinitionReader {
public:
    DefinitionReader(const AnimatorSource& source, AnimatorDefinition& out, Reader& reader)
        : source(source), out(out), reader(reader), clips(source.poses, out.channels, reader) {}

    // The parameters must be in place before any layer, since speeds and conditions turn their
    // names into indexes. The animator's own states become layer 0, and the entries under "layers"
    // follow it.
    void ReadAll() {
        out.partial = source.partial;
        clips.CheckPoses();
        ReadParameters();
        ReadLayer(source);
        const Reader::Step step(reader, "layers");
        for (const auto& [name, value] : EntriesOf(source.layers)) {
            const Reader::Step layerStep(reader, name);
            LayerSource layer;
            Read(value, layer, reader);
            ReadLayer(layer);
        }
    }

private:
    using Definition = AnimatorDefinition;

    // A map left out of the content stays null and skips ReadMap; any other value goes through it.
    const Value::Map& EntriesOf(const Value& map) {
        return map.IsNull() ? map.Entries() : detail::ReadMap(map, reader);
    }

    void ReadParameters() {
        const Reader::Step step(reader, "parameters");
        for (const auto& [name, value] : EntriesOf(source.parameters)) {
            // The value written gives both the kind and the starting value: true starts at 1,
            // false at 0, and 0.5 at 0.5. The only text accepted is "trigger".
            const bool* flag = value.If<bool>();
            const bool isTrigger = value.Text() == "trigger";
            if (!flag && !isTrigger && !value.IsNumber())
                reader.Fail("'" + name + "' must be a switch, a number or \"trigger\"");
            out.parameters.push_back({name, static_cast<float>(flag ? *flag : value.Number()), isTrigger});
        }
    }

    void ReadLayer(const LayerSource& from) {
        Definition::Layer& layer = out.layers.emplace_back();
        // All names go in before any state is read, so a state may lead to one written further
        // down. It also means the list no longer grows while the loop below holds references into
        // it.
        for (const auto& [name, value] : EntriesOf(from.states)) layer.states.emplace_back().name = name;
        if (layer.states.empty()) reader.Fail("a layer needs at least one state");
        if (!from.defaultState.empty()) layer.defaultState = StateNamed(from.defaultState);
        layer.anyState = ReadTransitions(from.any, "any");
        const Reader::Step step(reader, "states");
        for (Definition::State& state : layer.states) {
            const Reader::Step stateStep(reader, state.name);
            ReadState(from, state);
        }
    }

    /// A state's entries over those of the state that it is "like", of its own layer or the first.
    Value WithLikeWorkedIn(const LayerSource& layer, const Value& state, int depth = 0) {
        const Value* like = state.Find("like");
        if (!like) return state;
        // Loops are not looked for as such. A state that is like itself comes back here one level
        // deeper each time, until the depth passes the limit.
        if (depth > kLongestLikeChain) reader.Fail("a state is like itself");
        // The layer's own states win over the first layer's if both have the name. The same layer
        // is handed on to the next level, so a first-layer state's own "like" is also looked up in
        // this layer first.
        const Value* base = layer.states.Find(like->Text());
        if (!base) base = source.states.Find(like->Text());
        if (!base) reader.Fail("unknown state '" + like->Text() + "'");
        Value merged = WithLikeWorkedIn(layer, *base, depth + 1);
        // Entries are replaced key by key. With a base of speed 2 and loop true, a state that
        // gives only speed 1 ends with speed 1 and loop true. The loop also copies "like" itself,
        // which has served its purpose and is erased afterwards.
        for (const auto& [key, value] : state.Entries()) merged.Set(key, value);
        merged.Erase("like");
        return merged;
    }

    void ReadState(const LayerSource& layer, Definition::State& state) {
        StateSource from;
        Read(WithLikeWorkedIn(layer, layer.states[state.name]), from, reader);
        state.clip = clips.ReadClip(from, layer.only);
        state.blend = from.blend.value_or(layer.blend);
        if (from.speed.IsNumber())
            state.speed = static_cast<float>(from.speed.Number());
        else
            state.speedParameter = ParameterNamed(from.speed.Text());
        for (const std::string& name : from.behaviours) state.behaviours.push_back(BehaviourNamed(name));
        state.transitions = ReadTransitions(from.to, "to");
        // A short form: "next": "idle" adds the same transition as an "idle" entry with the number
        // 1 under "to". It goes behind those from "to".
        if (!from.next.empty()) state.transitions.push_back({.target = StateNamed(from.next), .after = 1});
    }

    std::vector<Definition::Transition> ReadTransitions(const Value& map, std::string_view key) {
        const Reader::Step step(reader, key);
        std::vector<Definition::Transition> transitions;
        for (const auto& [target, when] : EntriesOf(map)) {
            Definition::Transition& transition = transitions.emplace_back();
            transition.target = StateNamed(target);
            // A lone condition is wrapped in a list, so that "jump" and ["jump"] read the same.
            for (const Value& condition : when.If<Value::List>() ? when.Items() : Value::List{when})
                ReadCondition(condition, transition);
        }
        return transitions;
    }

    // A number sets the transition's `after`, and with several numbers the last one stays.
    // Anything else names a parameter, with '!' asking for it to be off. So [0.8, "!grounded"]
    // gives an `after` of 0.8 and one condition that expects `grounded` to be false.
    void ReadCondition(const Value& condition, Definition::Transition& transition) {
        if (condition.IsNumber()) return Read(condition, transition.after, reader);
        const bool negated = condition.Text().starts_with('!');
        const int parameter = ParameterNamed(condition.Text().substr(negated ? 1 : 0));
        transition.conditions.push_back({parameter, !negated});
        // Only a trigger that must be set counts here; "!jump" leaves the mark as it was.
        transition.usesTrigger |= out.parameters[parameter].isTrigger && !negated;
    }

    // Searches the layer added last, which is the one being read. Transitions therefore stay
    // within their layer, and ReadLayer must add its layer before it calls this.
    int StateNamed(const std::string& name) {
        const int index = out.layers.back().FindState(name);
        if (index == Definition::kNone) reader.Fail("unknown state '" + name + "'");
        return index;
    }

    // ReadCondition uses the result as an index straight away, so this relies on Fail not
    // returning.
    int ParameterNamed(const std::string& name) {
        const int index = out.FindParameter(name);
        if (index == Definition::kNone) reader.Fail("unknown parameter '" + name + "'");
        return index;
    }

    // The type must be one that can be created and that derives from StateBehaviour. The
    // definition keeps the type alone, not an instance of it.
    const TypeInfo* BehaviourNamed(const std::string& name) {
        const TypeInfo* type = FindType(name);
        if (!type || !type->create || !type->IsA(typeid(StateBehaviour)))
            reader.Fail("unknown state behaviour '" + name + "'");
        return type;
    }

    const AnimatorSource& source;
    AnimatorDefinition& out;
    Reader& reader;
    ClipReader clips;
};

void CheckEventsOf(const AnimatorDefinition::State& state, const std::string& origin,
                   std::vector<std::string>& faults) {
    for (const ClipEvent& event : state.clip.events) {
        // Any registered type with an operation of that name and number of arguments will do.
        // Whether the animated object really carries such a component is not looked at.
        const auto receives = [&](const TypeInfo* type) {
            return type->FindOperation(event.operation, event.arguments.size()) != nullptr;
        };
        if (std::ranges::none_of(AllTypes(), receives))
            faults.push_back(
                fmt::format("{}: {}: nothing receives the event '{}'", origin, state.name, event.operation));
    }
}

}  // namespace

int AnimatorDefinition::Layer::FindState(std::string_view name) const { return IndexByName(states, name); }

int AnimatorDefinition::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

void AnimatorDefinition::ReadFrom(const Value& value, Reader& reader) {
    AnimatorSource source;
    Read(value, source, reader);
    DefinitionReader(source, *this, reader).ReadAll();
}

// Faults are collected and not thrown, so one run lists the unmatched events of all animators,
// each with its origin and state.
void CheckClipEvents(const Content& content, std::vector<std::string>& faults) {
    for (const std::string& name : content.Names(kFolder)) {
        for (const auto& layer : content.Load<AnimatorDefinition>(kFolder, name).layers) {
            for (const auto& state : layer.states) CheckEventsOf(state, content.Origin(kFolder, name), faults);
        }
    }
}

}  // namespace Tavrisk
