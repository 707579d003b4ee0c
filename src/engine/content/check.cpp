/*
 * Tries out all content and gathers the faults as text. Assets are decoded, templates and scenes
 * are built but never released, and registered checks run last, so one failure does not hide the
 * next.
 */
#include "engine/content/builder.h"
#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

const RegisterAsset<Color> colors("colors");

// A static inside a function exists before its first use, even when a check registers during
// static initialisation.
std::vector<RegisterCheck::Check>& Checks() {
    static std::vector<RegisterCheck::Check> checks;
    return checks;
}

}  // namespace

RegisterCheck::RegisterCheck(Check check) { Checks().push_back(check); }

std::vector<std::string> CheckContent(const Content& content) {
    std::vector<std::string> faults = content.Problems();
    // The builder reaches content and scene through the current engine.
    Engine engine(content);
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const std::exception& failure) {
            // One broken definition can fail every user of it with the same words, so it is listed
            // once.
            if (std::ranges::find(faults, failure.what()) == faults.end()) faults.emplace_back(failure.what());
        }
        // Runs after failures too, so no step sees the objects of the one before.
        engine.GetScene().Unload(true);
    };
    for (const AssetKind& kind : AssetKinds()) {
        if (!kind.decode) continue;
        for (const std::string& name : content.Names(kind.folder)) {
            attempt([&] { content.Decoded(*kind.type, kind.folder, name, kind.decode); });
        }
    }
    for (const std::string& name : content.Names("templates")) attempt([&] { Builder::BuildTemplate(name); });
    for (const std::string& name : content.SceneNames()) {
        const std::string origin = content.Origin(content.Has("scenes", name) ? "scenes" : "levels", name);
        attempt([&] { Builder::Build(content.SceneDefinition(name), name, origin); });
    }
    for (const RegisterCheck::Check check : Checks()) attempt([&] { check(content, faults); });
    return faults;
}

}  // namespace Tavrisk
