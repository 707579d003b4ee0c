/*
 * Answers which states a controller offers by name and which one is the default, looking only at
 * its first layer; without a controller both answers are empty.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animator_definition.h"

namespace Tavrisk {

namespace {
const Register<ClipPlayer> types;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    if (!controller) return names;
    for (const auto& state : controller->layers.front().states) names.push_back(state.name);
    return names;
}

std::string ClipPlayer::DefaultClip() const {
    if (!controller) return {};
    const auto& layer = controller->layers.front();
    return layer.states[layer.defaultState].name;
}

}  // namespace Tavrisk
