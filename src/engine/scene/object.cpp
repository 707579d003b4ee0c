/*
 * Implements the scene's object tree and the components its nodes own. The local pose is the
 * stored truth; the world pose and scale are a cache that a change marks stale down the subtree
 * and the next read rebuilds from the parent. Changes to tag, activity, parent or lifetime go
 * through Scene::Current().
 */
#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

const Register<Object> types;

/// Division in which a scale of 0 gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int i = 0; i < 3; ++i) v[i] = scale[i] == 0 ? 0 : v[i] / scale[i];
    return v;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}
// Defined here because the header only declares Component, and unique_ptr needs the full class to
// delete one.
Object::~Object() = default;

// A property with a getter alone has no setter here. "active" reads the state including ancestors
// but writes the object's own switch, so it can still read false after being set to true.
void Object::Describe(Type<Object>& type) {
    using T = Object;
    type.Property<&T::Name>("name")
        .Property<&T::Tag, &T::SetTag>("tag")
        .Property<&T::IsActive, &T::SetActive>("active")
        .Property<&T::Position, &T::SetPosition>("position")
        .Property<&T::Rotation, &T::SetRotation>("rotation")
        .Property<&T::LocalPosition, &T::SetLocalPosition>("localPosition")
        .Property<&T::LocalScale, &T::SetLocalScale>("scale")
        .Property<&T::ChildCount>("childCount")
        .Operations<&T::SetActive, &T::Destroy, &T::DestroyAfter, &T::Unparent>()
        .Operation<&T::AttachTo>("SetParent");
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::SetTag(const std::string& value) { Scene::Current().Retag(*this, value); }

void Object::SetActive(bool value) {
    // Setting the value it already has doesn't reach the scene.
    if (std::exchange(activeSelf, value) != value) Scene::Current().Refresh(*this);
}

void Object::Destroy() { Scene::Current().Doom(*this); }

void Object::DestroyAfter(float seconds) {
    if (seconds <= 0) return Destroy();
    Scene::Current().DoomAfter(*this, seconds);
}

void Object::KeepAcrossScenes() {
    // Must come before the flag is set, because SetParent clears `kept`.
    Unparent();
    kept = true;
}

Object& Object::Root() { return parent ? parent->Root() : *this; }

void Object::SetParent(Ref<Object> value, bool keepWorldPose) {
    Object* newParent = value.Pointer();
    // IsInside counts the object itself, so this also refuses to make it its own parent, besides
    // refusing its descendants.
    if (newParent == parent || (newParent && newParent->IsInside(*this))) return;
    // Read before the link changes. WorldPose also brings worldScale up to date for the next line.
    const Pose pose = WorldPose();
    const Vec3 scale = worldScale;
    Scene& scene = Scene::Current();
    // SiblingsOf is asked once before `parent` changes, for the list to leave, and once after, for
    // the list to join.
    std::erase(scene.SiblingsOf(*this), this);
    parent = newParent;
    scene.SiblingsOf(*this).push_back(this);
    kept = false;
    // Needed even when the local values stay the same, since the setters below mark nothing unless
    // a value changes.
    MarkPoseStale();
    if (keepWorldPose) {
        SetPosition(pose.position);
        SetRotation(pose.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? Unscaled(scale, parent->Scale()) : scale);
    }
    // An object that joins a dying parent is destroyed too.
    if (parent && parent->dying) Destroy();
    scene.Refresh(*this);
}

std::vector<Ref<Object>> Object::Children() const { return {children.begin(), children.end()}; }

Ref<Object> Object::Child(int index) const { return index >= 0 && index < ChildCount() ? children[index] : nullptr; }

Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // A breadth-first queue of objects whose children are still to be checked, so nearer matches
    // come first and the object itself never matches.
    std::vector<const Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (Object* child : queue[i]->children) {
            if (child->name == first) {
                if (slash == std::string_view::npos) return child;
                // If this match has no such path below it, the search goes on to the next object
                // of that name.
                if (const Ref<Object> found = child->Find(path.substr(slash + 1))) return found;
            }
            if (!child->children.empty()) queue.push_back(child);
        }
    }
    return {};
}

bool Object::IsInside(const Object& other) const { return this == &other || (parent && parent->IsInside(other)); }

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Scene::Current().SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Scene::Current().SiblingsOf(*this);
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two remain, so an index of 9 becomes 2, the
    // end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// A stale object's descendants are all stale too, so marking stops at the first one that already is.
void Object::MarkPoseStale() {
    if (std::exchange(poseStale, true)) return;
    for (Object* child : children) child->MarkPoseStale();
}

void Object::UpdateWorldPose() const {
    if (parent) {
        // Reading the parent's pose refreshes the parent first. That makes its worldScale valid
        // below and keeps the rule MarkPoseStale relies on: no fresh object under a stale one.
        const Pose& above = parent->WorldPose();
        world = {above.position + above.rotation * (parent->worldScale * local.position),
                 above.rotation * local.rotation};
        worldScale = parent->worldScale * localScale;
    } else {
        world = local;
        worldScale = localScale;
    }
    // Counts rebuilds, not changes, which is why PoseVersion refreshes the pose before reading it.
    ++poseVersion;
    poseStale = false;
}

void Object::SetLocalPosition(Vec3 value) {
    if (std::exchange(local.position, value) != value) MarkPoseStale();
}

void Object::SetLocalRotation(Quat value) {
    if (value == local.rotation) return;
    // Keeps rounding errors from building up over repeated turns, and lets the conjugate serve as
    // the inverse elsewhere.
    local.rotation = glm::normalize(value);
    MarkPoseStale();
}

void Object::SetLocalScale(Vec3 value) {
    if (std::exchange(localScale, value) != value) MarkPoseStale();
}

Vec3 Object::Scale() const {
    // Called for its side effect: it rebuilds worldScale if stale.
    WorldPose();
    return worldScale;
}

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }
// The conjugate undoes the parent's rotation, leaving the part that is the object's own.
void Object::SetRotation(Quat value) { SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value); }

void Object::TurnAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AroundAxis(axis, degrees);
    // Turns the offset from the point: an object at (1, 0, 0) turned 90 degrees about y around the
    // origin lands at (0, 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return Position() + Rotation() * (Scale() * localPoint); }

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Undoes ToWorld in reverse order: position, rotation, then scale. On an axis scaled to 0 the
    // original coordinate is lost and comes back as 0.
    return Unscaled(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale());
}

Mat4 Object::WorldMatrix() const {
    // glm::scale multiplies on the right, so points are scaled before they are rotated.
    Mat4 matrix = glm::scale(glm::mat4_cast(Rotation()), Scale());
    matrix[3] = Vec4(Position(), 1);
    return matrix;
}

Component& Object::Attach(const TypeInfo& type) {
    // Checked before anything is added, so a throw leaves the object unchanged.
    if (!type.create || !type.IsA(typeid(Component))) throw ContentError(type.name + " cannot be put on an object");
    Component& component = *components.emplace_back(static_cast<Component*>(type.create()));
    component.object = this;
    component.type = &type;
    component.dying = dying;
    return component;
}

Component& Object::Add(const TypeInfo& type) {
    Component& component = Attach(type);
    Reader reader(this);
    component.Guarded([&] { component.OnBuild(reader); });
    // On an inactive or dying object the component is built and attached, but its creation hook
    // doesn't run here.
    if (active && !dying) {
        // Set before the hook, so it holds even if OnCreate fails.
        component.created = true;
        component.Guarded([&] { component.OnCreate(); });
        Scene::Current().Refresh(component);
    }
    return component;
}

Component* Object::FindComponent(const std::type_info& kind) const {
    for (const auto& component : components) {
        if (component->type->IsA(kind)) return component.get();
    }
    return nullptr;
}

Ref<Component> Object::GetNamed(std::string_view typeName) const {
    // Exact class names go first, so a component of that very class wins over an earlier one that
    // merely derives from it.
    for (const auto& component : components) {
        if (component->type->name == typeName) return *component;
    }
    for (const auto& component : components) {
        if (component->type->IsA(typeName)) return *component;
    }
    return {};
}

Component* Object::FindBelow(const std::type_info& kind, bool includeInactive) const {
    if (Component* own = FindComponent(kind)) return own;
    for (const Object* child : children) {
        // Skips the child's whole subtree. The object the search starts from isn't tested, so its
        // own components are found even when it is switched off.
        if (!child->activeSelf && !includeInactive) continue;
        if (Component* found = child->FindBelow(kind, includeInactive)) return found;
    }
    return nullptr;
}

Component* Object::FindAbove(const std::type_info& kind) const {
    Component* own = FindComponent(kind);
    return own || !parent ? own : parent->FindAbove(kind);
}

std::vector<Component*> Object::Collect(const std::type_info& kind, bool below, bool includeInactive) const {
    std::vector<Component*> found;
    const auto visit = [&](const auto& self, const Object& object) -> void {
        for (const auto& component : object.components) {
            if (component->type->IsA(kind)) found.push_back(component.get());
        }
        for (const Object* child : object.children) {
            // Without `below` the walk ends at the first object; the lambda receives itself as an
            // argument in order to recurse.
            if (below && (child->activeSelf || includeInactive)) self(self, *child);
        }
    };
    visit(visit, *this);
    return found;
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) {
    // Walks by index with a fixed count: `visit` may add components, which can reallocate the
    // vector, and those aren't visited. It must not remove any, or the index could run past the
    // end.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        component.Guarded([&] { visit(component); });
    }
}

int Object::Broadcast(std::string_view operation, Arguments arguments) {
    int receivers = 0;
    // A call that throws is not counted, because the exception leaves before the addition.
    ForEachComponent([&](Component& component) { receivers += component.Call(operation, arguments) ? 1 : 0; });
    return receivers;
}

}  // namespace Tavrisk
