/*
 * Searches the current scene by tag, path or component kind, and looks up layer numbers in the
 * settings. The searches by tag, path and kind share one filter, while RootObjects returns the
 * roots unfiltered. FindObject and FindComponents walk the objects in order of creation, so the
 * oldest match comes first.
 */
#include "engine/content/content.h"
#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

// Doomed objects stay listed until they are destroyed, so they are left out here even when
// inactive ones are wanted.
bool IsFindable(const Object& object, bool includeInactive = false) {
    return (object.IsActive() || includeInactive) && !object.IsDoomed();
}

}  // namespace

Ref<Object> FindWithTag(std::string_view tag) {
    for (Object* object : Scene::Current().Tagged(tag)) {
        if (IsFindable(*object)) return object;
    }
    return {};
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    const std::span<Object* const> tagged = Scene::Current().Tagged(tag);
    std::vector<Ref<Object>> found;
    found.reserve(tagged.size());
    for (Object* object : tagged) {
        if (IsFindable(*object)) found.emplace_back(object);
    }
    return found;
}

Ref<Object> FindObject(std::string_view path, bool includeInactive) {
    const std::size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = path.substr(slash + 1);
    // The earlier names of the path are its ancestors, in order, though not always the immediate ones.
    const auto liesOnPath = [&](const Object& object) {
        // For "Hall/Door/Knob" this starts as "Hall/Door". An ancestor named Door shortens it to
        // "Hall", and one named Hall further up empties it; other ancestors are passed over. A
        // path without a slash starts empty, so the name alone decides.
        std::string_view above = path.substr(0, slash == std::string_view::npos ? 0 : slash);
        for (Ref<Object> ancestor = object.Parent(); ancestor && !above.empty(); ancestor = ancestor->Parent()) {
            const std::size_t cut = above.rfind('/');
            if (ancestor->Name() == above.substr(cut + 1))
                above = above.substr(0, cut == std::string_view::npos ? 0 : cut);
        }
        return above.empty();
    };
    for (const auto& object : Scene::Current().Objects()) {
        // The name is compared first, which spares most objects the walk up their ancestors.
        if (object->Name() == name && IsFindable(*object, includeInactive) && liesOnPath(*object)) return *object;
    }
    return {};
}

std::vector<Ref<Object>> RootObjects() {
    const std::vector<Object*>& roots = Scene::Current().Roots();
    return {roots.begin(), roots.end()};
}

std::vector<Component*> detail::FindComponents(const std::type_info& kind, bool includeInactive, bool firstOnly) {
    std::vector<Component*> found;
    for (const auto& object : Scene::Current().Objects()) {
        if (!IsFindable(*object, includeInactive)) continue;
        for (const auto& component : object->Components()) {
            if (component->GetType().IsA(kind)) found.push_back(component.get());
        }
        // Stops after the first object with a match, yet that object's other matching components
        // are returned too.
        if (firstOnly && !found.empty()) break;
    }
    return found;
}

// A name that the settings lack throws instead of falling back to some layer.
int LayerNamed(std::string_view name) {
    const Value* number = Engine::Current().GetContent().Definition("settings", "layers").Find(name);
    if (!number) throw ContentError(fmt::format("content/settings/layers.json has no layer \"{}\"", name));
    return static_cast<int>(number->Number());
}

}  // namespace Tavrisk
