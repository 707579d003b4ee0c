#pragma once

#include <functional>
#include <optional>

#include "engine/scene/asset.h"
#include "engine/scene/type.h"

namespace Tavrisk {

class Component;

/// A named, posed node of the scene that carries components.
class Object final : public Entity {
public:
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined with "/".
    std::string Path() const;
    /// "Untagged" unless set.
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(const std::string& value);
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// Counts up in order of creation: a stable sort key.
    std::uint64_t Serial() const { return serial; }
    /// The template it was made from; "" for parts of one and for scene objects.
    const std::string& TemplateName() const { return templateName; }

    /// It and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Destroys it and its children at the end of this frame.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return doomed; }
    /// Makes it a root that outlives scene loads.
    void KeepAcrossScenes();

    Ref<Object> Parent() const { return parent; }
    Object& Root();
    void SetParent(Ref<Object> value, bool keepWorldPose = true);
    void Unparent() { SetParent(nullptr); }
    /// A copy, safe to walk while the children change.
    std::vector<Ref<Object>> Children() const;
    /// The children themselves, for walks that change nothing.
    std::span<Object* const> ChildSpan() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const;
    /// The nearest descendant of that name, active or not; "A/B" is the nearest B below the nearest A.
    Ref<Object> Find(std::string_view path) const;
    /// It is `other` or lies below it.
    bool IsInside(const Object& other) const;
    int SiblingIndex() const;
    /// Out-of-range indices clamp.
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// The product of the local scales; there is no shear.
    Vec3 Scale() const;
    const Pose& WorldPose() const {
        if (poseStale) UpdateWorldPose();
        return world;
    }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Looking along a zero vector keeps the rotation.
    void SetForward(Vec3 direction) { SetRotation(LookAlong(direction, Rotation())); }
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    /// Moves by a world offset.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns by Euler degrees about its own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(local.rotation * FromEuler(degrees)); }
    void TurnAround(Vec3 point, Vec3 axis, float degrees);
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;
    /// Changes whenever the world pose or scale may have.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return poseVersion;
    }

    /// Its first component that is a `T`, or absent.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(typeid(T)));
    }
    /// The first `T` on it or below it, depth first.
    template <class T>
    Ref<T> GetBelow(bool includeInactive = false) const {
        return static_cast<T*>(FindBelow(typeid(T), includeInactive));
    }
    /// The first `T` on it or on an ancestor.
    template <class T>
    Ref<T> GetAbove() const {
        return static_cast<T*>(FindAbove(typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Handles<T>(Collect(typeid(T), false, true));
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(bool includeInactive = false) const {
        return Handles<T>(Collect(typeid(T), true, includeInactive));
    }
    /// Adds a component and, when the object is active, runs its creation and enable hooks.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);
    /// Its first component whose class, or a base of it, has that name.
    Ref<Component> GetNamed(std::string_view typeName) const;
    Component* FindComponent(const std::type_info& kind) const;
    /// In content order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Runs `visit` on each component under the engine's net: a failure is logged and the others still run.
    void ForEachComponent(const std::function<void(Component&)>& visit);
    /// Calls the operation on every component that has it; returns how many did.
    int Broadcast(std::string_view operation, Arguments arguments = {});

    template <class T>
    static std::vector<Ref<T>> Handles(const std::vector<Component*>& found) {
        std::vector<Ref<T>> handles;
        handles.reserve(found.size());
        for (Component* component : found) handles.emplace_back(static_cast<T*>(component));
        return handles;
    }

    static void Describe(Type<Object>& type);

private:
    friend class Scene;
    friend class Builder;
    friend class Component;
    explicit Object(std::string name);

    Component* FindBelow(const std::type_info& kind, bool includeInactive) const;
    Component* FindAbove(const std::type_info& kind) const;
    std::vector<Component*> Collect(const std::type_info& kind, bool below, bool includeInactive) const;
    Component& Attach(const TypeInfo& type);
    void AttachTo(Ref<Object> value) { SetParent(value); }
    void UpdateWorldPose() const;
    void MarkPoseStale();

    // What posing touches comes first, to share cache lines: a crowd has thousands of bones.
    Pose local;
    mutable bool poseStale = true;
    std::vector<Object*> children;
    Object* parent = nullptr;
    Vec3 localScale = kOne;
    mutable Pose world;
    mutable Vec3 worldScale = kOne;
    mutable std::uint32_t poseVersion = 0;

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag = "Untagged";
    std::string templateName;
    std::uint64_t serial = 0;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    /// Still being put together: no hook runs yet.
    bool building = false;
    bool doomed = false;
    bool dying = false;
    bool kept = false;
};

/// Where and how a template is instantiated. What is not given stays as the template has it, relative to `parent`.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Ref<Object> parent;
    std::string name;
    /// Runs when all fields are set, before any creation hook.
    std::function<void(Object&)> prepare;
};

// Creation and enable hooks run inside the call; start is deferred. An unset template gives an absent handle, and so
// does a broken one, with an error line.
Ref<Object> Instantiate(const TemplateId& source, const Placement& placement = {});
Ref<Object> Instantiate(const TemplateId& source, Vec3 position);
Ref<Object> Instantiate(const TemplateId& source, Vec3 position, Quat rotation);
Ref<Object> InstantiateUnder(const TemplateId& source, Ref<Object> parent);
/// An empty object, at its parent's origin.
Ref<Object> CreateObject(std::string name, Ref<Object> parent = {});

// Searches skip inactive and doomed objects, and answer in order of creation.
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);
/// By name, or by a path such as "HUD/Pause".
Ref<Object> FindObject(std::string_view path, bool includeInactive = false);
std::vector<Ref<Object>> RootObjects();

namespace detail {
std::vector<Component*> FindComponents(const std::type_info& kind, bool includeInactive, bool firstOnly);
}
/// Every `T` in the scene. It walks all components: not for every frame.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    return Object::Handles<T>(detail::FindComponents(typeid(T), includeInactive, false));
}
template <class T>
Ref<T> FindFirst(bool includeInactive = false) {
    const std::vector<Component*> found = detail::FindComponents(typeid(T), includeInactive, true);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}
/// The `T` on the first object with that tag.
template <class T>
Ref<T> FindWithTag(std::string_view tag) {
    const Ref<Object> object = FindWithTag(tag);
    return object ? object->Get<T>() : nullptr;
}

/// The number of a layer named in content/settings/; throws `ContentError` for an unknown name.
int LayerNamed(std::string_view name);

}  // namespace Tavrisk
