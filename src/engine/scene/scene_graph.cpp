/*
 * Owns the scene's objects and takes their components from creation through start and stepping to
 * destruction. A change of activity spreads down a subtree and then into each component's live
 * flag, which decides whether step hooks run. A component that becomes live is queued, started
 * before the next step and then listed for stepping. Destruction has two stages: dooming marks and
 * queues, while DestroyDoomed runs the hooks and then frees everything in one sweep.
 */
#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

constexpr std::string_view kUntagged = "Untagged";
/// Destroy hooks may make new objects; an unload gives up on a chain longer than this.
constexpr int kUnloadPasses = 8;

}  // namespace

Object& Scene::Create(std::string name) {
    Object& object = *objects.emplace_back(new Object(std::move(name)));
    // New objects go to the back with a rising serial, so the list stays sorted by serial, as the
    // binary search in FreeRetired needs.
    object.serial = ++lastSerial;
    roots.push_back(&object);
    return object;
}

void Scene::UpdateActive(Object& object, std::vector<Component*>& changed) {
    const bool active = object.activeSelf && !object.building && (!object.parent || object.parent->active);
    // Children depend on this object only through its active flag, so when that stays the same the
    // walk can end here.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Object* child : object.children) UpdateActive(*child, changed);
}

void Scene::Refresh(std::span<Object* const> subtrees) {
    std::vector<Component*> changed;
    for (Object* object : subtrees) UpdateActive(*object, changed);
    for (Component* component : changed) {
        if (!component->object->active) {
            scheduler.Stop(*component);
        } else if (!component->created && !component->dying) {
            // Set before the hook, so a nested Refresh cannot create the component twice. Enabling
            // waits for the second loop, after this batch has had its creation hooks.
            component->created = true;
            component->Guarded([&] { component->OnCreate(); });
        }
    }
    for (Component* component : changed) Refresh(*component);
}

void Scene::Refresh(Component& component) {
    // Acts only when the derived state differs from the stored one, so a repeated call runs no
    // hook.
    const bool live = component.created && component.enabled && component.object->active && !component.dying;
    if (live == component.live) return;
    component.live = live;
    if (live && !component.started && !component.startQueued) {
        component.startQueued = true;
        pendingStarts.emplace_back(component);
    }
    component.Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Scene::Retag(Object& object, const std::string& tag) {
    if (object.tag != kUntagged) std::erase(tagged[object.tag], &object);
    object.tag = tag;
    if (tag == kUntagged) return;
    std::vector<Object*>& list = tagged[tag];
    // Keeps each list in order of creation, whatever the order of tagging: serial 3 tagged after 2
    // and 5 goes between them.
    list.insert(std::ranges::upper_bound(list, object.serial, {}, &Object::serial), &object);
}

std::span<Object* const> Scene::Tagged(std::string_view tag) const {
    const auto found = tagged.find(tag);
    return found == tagged.end() ? std::span<Object* const>() : found->second;
}

void Scene::RunPendingStarts() {
    // A hook that leads back here returns at once; the outer loop reaches whatever was queued
    // meanwhile.
    if (starting) return;
    starting = true;
    // Starts may queue further starts, so the list grows while it is walked.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Pointer();
        if (!component) continue;
        component->startQueued = false;
        // Switched off while waiting. With startQueued already cleared, becoming live again queues
        // it anew.
        if (!component->live) continue;
        component->started = true;
        for (auto& list : stepping) list.push_back(component);
        component->Guarded([&] { component->OnStart(); });
    }
    pendingStarts.clear();
    starting = false;
}

void Scene::Run(Step step) {
    // This array and the stepping lists are both indexed by Step, so their order must match the
    // enum.
    constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto hook = kHooks[static_cast<int>(step)];
    std::vector<Component*>& list = stepping[static_cast<int>(step)];
    RunPendingStarts();
    // The count is fixed up front, so components that join during the walk wait for the next run.
    // Access is by index because joining may reallocate the list.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component->live) continue;
        component->Guarded([&] { (component->*hook)(); });
        // Nulled rather than erased, so the indexes still ahead stay valid.
        if (std::exchange(component->stepUnused, false)) list[i] = nullptr;
    }
    std::erase(list, nullptr);
}

void Scene::Doom(Object& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void Scene::DoomAfter(Object& object, float seconds) { timed.push_back({object, Clock::ExactTime() + seconds}); }

void Scene::DestroyDoomed() {
    std::erase_if(timed, [this](const Timed& entry) {
        // An entry counts as due up to 1e-5 seconds early, so rounding does not hold it back for
        // another pass.
        const bool due = entry.object && entry.due <= Clock::ExactTime() + 1e-5;
        if (due) Doom(*entry.object);
        return due || !entry.object;
    });
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    // Everything stays readable until every hook has run, and hooks may doom more.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // The queue is swapped out first, so whatever a hook dooms lands in an empty list and is
        // taken on the next turn.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) Retire(*component);
        for (const Ref<Object>& object : std::exchange(doomedObjects, {})) Retire(*object);
    }
    FreeRetired();
}

void Scene::Retire(Object& object) {
    if (object.dying) return;
    object.dying = object.doomed = true;
    retiredObjects.push_back(&object);
    for (std::size_t i = 0; i < object.components.size(); ++i) Retire(*object.components[i]);
    for (const Ref<Object>& child : object.Children()) {
        // A hook may have moved the child to another parent, in which case it is not retired along
        // with this object.
        if (child->parent == &object) Retire(*child);
    }
}

void Scene::Retire(Component& component) {
    // Setting dying first makes Refresh below turn a live component off, so OnDisable comes before
    // OnDestroy. It also keeps a second call from repeating the hooks.
    if (std::exchange(component.dying, true)) return;
    retiredComponents.push_back(&component);
    Refresh(component);
    if (component.created) component.Guarded([&] { component.OnDestroy(); });
    scheduler.Stop(component);
    scheduler.Cancel(component);
}

// Something small dies in most frames, so this touches only the retired and the lists that hold them.
void Scene::FreeRetired() {
    scheduler.Sweep();
    // Holds ownership until the function returns, so destructors run after the scene's lists have
    // dropped the retired.
    std::vector<std::unique_ptr<Entity>> freed;
    std::vector<const Entity*> retired(retiredComponents.begin(), retiredComponents.end());
    retired.insert(retired.end(), retiredObjects.begin(), retiredObjects.end());
    std::ranges::sort(retired);
    const auto isRetired = [&](const Entity* entity) { return std::ranges::binary_search(retired, entity); };
    for (auto& list : stepping) std::erase_if(list, isRetired);

    for (Component* component : std::exchange(retiredComponents, {})) {
        auto& siblings = component->object->components;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        freed.push_back(std::move(*place));
        siblings.erase(place);
    }
    std::vector<std::unique_ptr<Object>*> places;
    for (Object* object : std::exchange(retiredObjects, {})) {
        Retag(*object, std::string(kUntagged));
        // A dying parent is freed in the same sweep, so only a surviving parent or the root list
        // has to let go of the object.
        if (!object->parent || !object->parent->dying) std::erase(SiblingsOf(*object), object);
        places.push_back(&*std::ranges::lower_bound(objects, object->serial, {}, &Object::serial));
    }
    // Emptied only after every place is found, because a null would break the search by serial.
    // With serials 1, 2 and 3, emptying 2 first would make the search for 3 read through a null
    // pointer.
    for (std::unique_ptr<Object>* place : places) freed.push_back(std::move(*place));
    std::erase(objects, nullptr);
    // Raising the generation makes handles read as absent before the first destructor runs.
    for (const auto& entity : freed) ++*entity->slot;
}

void Scene::Unload(bool everything) {
    for (int pass = 0; pass < kUnloadPasses; ++pass) {
        for (Object* root : roots) {
            // Doom only marks and queues, so the root list does not change during this walk.
            if (everything || !root->kept) Doom(*root);
        }
        if (doomedObjects.empty()) return;
        DestroyDoomed();
    }
}

std::vector<Ref<Component>> Scene::LiveComponents() const {
    std::vector<Ref<Component>> found;
    for (const auto& object : objects) {
        for (const auto& component : object->components) {
            // Asks for created and active, not for live, so disabled components are told of a
            // suspend or quit too.
            if (component->created && object->active) found.emplace_back(*component);
        }
    }
    return found;
}

void Scene::Suspend(bool suspended) {
    for (const Ref<Component>& component : LiveComponents())
        component->Guarded([&] { component->OnSuspend(suspended); });
}

void Scene::Quit() {
    for (const Ref<Component>& component : LiveComponents()) component->Guarded([&] { component->OnQuit(); });
}

}  // namespace Tavrisk
