#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/reader.h"

namespace Tavrisk {

struct TypeInfo;

/// The states, clips and transitions that every animator with one controller shares.
struct AnimatorDefinition {
    static constexpr int kNone = -1;

    struct Parameter {
        std::string name;
        /// Switches and triggers are 0 or 1.
        float initial = 0;
        bool isTrigger = false;
    };
    struct Condition {
        int parameter = 0;
        bool wanted = true;
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        /// The normalised time that the state being left must have reached.
        float after = 0;
        bool usesTrigger = false;
    };
    struct State {
        std::string name;
        Clip clip;
        float speed = 1;
        int speedParameter = kNone;
        /// Seconds over which the pose eases in when the state is played or a transition leads to it.
        float blend = 0;
        std::vector<const TypeInfo*> behaviours;
        /// The first that holds is taken.
        std::vector<Transition> transitions;
    };
    struct Layer {
        /// Never empty.
        std::vector<State> states;
        int defaultState = 0;
        std::vector<Transition> anyState;

        int FindState(std::string_view name) const;
    };

    std::vector<Channel> channels;
    std::vector<Parameter> parameters;
    /// Each lies over the ones before it.
    std::vector<Layer> layers;
    /// Objects that the clips name may be missing, as when one set of clips serves several bodies.
    bool partial = false;

    int FindParameter(std::string_view name) const;
    void ReadFrom(const Value& value, Reader& reader);
};

class Content;
/// Appends a fault for each clip event that no described type has an operation for.
void CheckClipEvents(const Content& content, std::vector<std::string>& faults);

}  // namespace Tavrisk
