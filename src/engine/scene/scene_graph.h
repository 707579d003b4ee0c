#pragma once

#include <map>

#include "engine/scene/scheduler.h"

namespace Tavrisk {

/// Owns one engine's objects and takes their components through their life cycle. Game code has no need of it.
class Scene {
public:
    enum class Step { Physics, Frame, Late };

    static Scene& Current() { return Engine::Current().GetScene(); }

    /// A new root that is not yet active.
    Object& Create(std::string name);
    /// Brings `object` and its subtree in line with their switches, running the hooks that this calls for.
    void Refresh(Object& object) { Refresh(std::array{&object}); }
    void Refresh(std::span<Object* const> subtrees);
    /// Runs the enable or disable hook that the component's state calls for.
    void Refresh(Component& component);
    void Retag(Object& object, const std::string& tag);
    std::vector<Object*>& SiblingsOf(const Object& object) { return object.parent ? object.parent->children : roots; }

    void Doom(Object& object);
    void DoomAfter(Object& object, float seconds);
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    /// Destroys the scene's objects, and with `everything` also those kept across scenes.
    void Unload(bool everything);

    void RunPendingStarts();
    void Run(Step step);
    void Suspend(bool suspended);
    void Quit();

    /// In order of creation.
    const std::vector<std::unique_ptr<Object>>& Objects() const { return objects; }
    const std::vector<Object*>& Roots() const { return roots; }
    std::span<Object* const> Tagged(std::string_view tag) const;

    Scheduler scheduler;

private:
    struct Timed {
        Ref<Object> object;
        double due;
    };

    void UpdateActive(Object& object, std::vector<Component*>& changed);
    void Retire(Object& object);
    void Retire(Component& component);
    void FreeRetired();
    std::vector<Ref<Component>> LiveComponents() const;

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> roots;
    std::map<std::string, std::vector<Object*>, std::less<>> tagged;
    std::vector<Ref<Component>> pendingStarts;
    std::array<std::vector<Component*>, 3> stepping;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Past their destroy hooks, and about to be freed.
    std::vector<Object*> retiredObjects;
    std::vector<Component*> retiredComponents;
    std::vector<Timed> timed;
    std::uint64_t lastSerial = 0;
    bool starting = false;
};

}  // namespace Tavrisk
