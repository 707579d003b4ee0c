/*
 * Builds every template or scene in turn for a visitor to examine, and gives rule books the paths
 * and ancestry of the objects they report on.
 */
#include "playtest/content_rules.h"

#include "engine/content/builder.h"
#include "engine/scene/scene_graph.h"

namespace Tavrisk {

void ForEachTemplate(const Content& content, const BuiltVisit& visit) {
    for (const std::string& name : content.Names("templates")) {
        visit(name, content.Origin("templates", name), Builder::BuildTemplate(name));
        // The root handed to `visit` is gone after this, so a visitor must not keep references
        // into it.
        Engine::Current().GetScene().Unload(true);
    }
}

void ForEachScene(const Content& content, const BuiltVisit& visit) {
    for (const std::string& name : content.SceneNames()) {
        const std::string origin = content.Origin(content.Has("scenes", name) ? "scenes" : "levels", name);
        visit(name, origin, Builder::Build(content.SceneDefinition(name), name, origin));
        Engine::Current().GetScene().Unload(true);
    }
}

std::string RuleBook::PathOf(const Object& object) {
    // Climbs to the root first, so "Hand" below "Arm" below "Body" gives "Body/Arm/Hand".
    const Ref<Object> parent = object.Parent();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

bool RuleBook::IsWithin(const Object& object, const Object& ancestor) {
    // An object counts as within itself.
    if (&object == &ancestor) return true;
    const Ref<Object> parent = object.Parent();
    return parent && IsWithin(*parent, ancestor);
}

}  // namespace Tavrisk
