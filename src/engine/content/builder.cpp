/*
 * Makes scene objects out of content definitions and brings them to life. Filling creates the
 * whole tree and reads plain values, while work that depends on other objects is queued and run in
 * phases: build hooks, then attachments, then links. A built root stays marked as building until
 * Release or BuildScene clears the mark and refreshes the scene. The Instantiate functions wrap
 * this for game code and turn content errors into a log line and an empty reference.
 */
#include "engine/content/builder.h"

#include "engine/scene/scene_graph.h"

namespace Tavrisk {
namespace {

template <class T>
T As(const Value& value, Reader& reader) {
    T result{};
    Read(value, result, reader);
    return result;
}

int ReadLayer(const Value& value, Reader& reader) {
    const Value* number = reader.GetContent().Definition("settings", "layers").Find(As<std::string>(value, reader));
    // The lines after a Fail rely on it not returning; here the pointer would be null.
    if (!number) reader.Fail("unknown layer " + ToJson(value));
    return static_cast<int>(number->Number());
}

}  // namespace

Builder::Builder(std::string origin) : reader(Engine::Current().GetContent(), std::move(origin)) {
    // The reader points into this very object, so a Builder must stay where it was constructed.
    reader.deferred = &links;
}

Object& Builder::Build(const Value& definition, const std::string& name, std::string origin) {
    Object& root = Scene::Current().Create(name);
    root.building = true;
    try {
        Builder builder(std::move(origin));
        builder.Fill(root, definition);
        // Hooks run while `links` can still take entries, so references read in a hook are
        // resolved in the last phase with the others.
        builder.RunDeferred(builder.buildHooks);
        // The remaining steps run for good: nothing may be added to `links` while it is being
        // walked.
        builder.reader.deferred = nullptr;
        builder.RunDeferred(builder.attachments);
        builder.RunDeferred(builder.links);
    } catch (...) {
        // Takes the half-built tree down before the error goes on to the caller.
        root.Destroy();
        throw;
    }
    return root;
}

Object& Builder::BuildTemplate(const std::string& name) {
    const Content& content = Engine::Current().GetContent();
    Object& root = Build(content.Definition("templates", name), name, content.Origin("templates", name));
    root.templateName = name;
    return root;
}

void Builder::Fill(Object& object, const Value& definition) {
    for (const auto& [key, value] : detail::ReadMap(definition, reader)) {
        if (key == "children") continue;
        const Reader::Step step(reader, key);
        reader.scope = &object;
        // A capital letter alone marks a component, so a misspelt one is reported as an unknown
        // component and not as an unknown property. A lower-case key counts as one only if it
        // holds a map and names a known type.
        if (!key.empty() &&
            (std::isupper(static_cast<unsigned char>(key[0])) || (value.If<Value::Map>() && FindType(key)))) {
            AddComponent(object, key, value);
        } else {
            ReadProperty(object, key, value);
        }
    }
    // Children come after the object's own keys, and the recursion moves `reader.scope` on to
    // them.
    const Value* children = definition.Find("children");
    if (!children) return;
    for (const auto& [name, childDefinition] : detail::ReadMap(*children, reader)) {
        const Reader::Step step(reader, name);
        Object& child = Scene::Current().Create(name);
        child.SetParent(object, false);
        Fill(child, childDefinition);
    }
}

void Builder::ReadProperty(Object& object, const std::string& key, const Value& value) {
    if (key == "position") return object.SetLocalPosition(As<Vec3>(value, reader));
    if (key == "rotation") return object.SetLocalRotation(As<Quat>(value, reader));
    if (key == "scale") return object.SetLocalScale(As<Vec3>(value, reader));
    if (key == "active") return object.SetActive(As<bool>(value, reader));
    if (key == "tag") return object.SetTag(As<std::string>(value, reader));
    if (key == "layer") return object.SetLayer(ReadLayer(value, reader));
    if (key != "attach") reader.Fail("an object has no such property");
    // Only the name is read now, since the object it refers to may not have been created yet. The
    // lookup waits until the whole tree exists.
    const auto attach = [name = As<std::string>(value, reader)](Reader& late) {
        Object* parent = late.Resolve(name);
        // Attaching an object below itself would close a loop in the tree.
        if (parent && parent->IsInside(*late.scope)) late.Fail("cannot be attached to a part of itself");
        late.scope->SetParent(parent, false);
    };
    attachments.push_back({attach, &object, reader.Place()});
}

void Builder::AddComponent(Object& object, const std::string& key, const Value& fields) {
    // Whatever follows '#' only tells keys apart, so \"Door#2\" is looked up as \"Door\" and an
    // object can carry two of a type.
    const TypeInfo* type = FindType(std::string_view(key).substr(0, key.find('#')));
    if (!type || !type->create || !type->IsA(typeid(Component))) reader.Fail("unknown component");
    Component& component = object.Attach(*type);
    detail::ReadStruct(fields, *type, component.Erased(), reader);
    // The hook waits for the whole tree, so it can find siblings and children that come later in
    // the definition. It refers to the component, which must still exist by then.
    buildHooks.push_back({[&component](Reader& late) { component.OnBuild(late); }, &object, reader.Place()});
}

void Builder::RunDeferred(std::vector<Reader::Deferred>& steps) {
    for (Reader::Deferred& entry : steps) {
        reader.scope = entry.scope;
        // Restores the place where the step was queued, so a late failure names the right spot.
        // The place is moved out, so a list can be run only once.
        reader.origin = std::move(entry.place);
        entry.step(reader);
    }
}

void Builder::Release(Object& root, const Placement& placement) {
    if (!placement.name.empty()) root.SetName(placement.name);
    root.SetParent(placement.parent, false);
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    // The callback sees the object in its final place but still marked as building, and can adjust
    // it before it comes to life.
    if (placement.prepare) placement.prepare(root);
    root.building = false;
    Scene::Current().Refresh(root);
}

void Builder::BuildScene(const std::string& name) {
    const Content& content = Engine::Current().GetContent();
    // Scenes win over levels of the same name, matching the choice in SceneDefinition.
    const char* kind = content.Has("scenes", name) ? "scenes" : "levels";
    Object& holder = Build(content.SceneDefinition(name), name, content.Origin(kind, name));
    if (!holder.components.empty())
        LogError("{}: a scene's components belong on its children", content.Origin(kind, name));
    // A copy, because detaching a root changes the holder's own list.
    std::vector<Object*> roots = holder.children;
    for (Object* root : roots) {
        // Marks every root before any is released, so that none comes to life while its neighbours
        // are still under the holder.
        root->building = true;
        root->SetParent(nullptr, false);
    }
    for (Object* root : roots) root->building = false;
    holder.Destroy();
    Scene::Current().Refresh(roots);
}

Ref<Object> Instantiate(const TemplateId& source, const Placement& placement) {
    if (!source) return {};
    try {
        Object& root = Builder::BuildTemplate(source.Name());
        Builder::Release(root, placement);
        // Only content errors are caught here; any other exception reaches the caller.
        return root;
    } catch (const ContentError& failure) {
        LogError("{}", failure.what());
        return {};
    }
}

Ref<Object> Instantiate(const TemplateId& source, Vec3 position) { return Instantiate(source, {.position = position}); }

Ref<Object> Instantiate(const TemplateId& source, Vec3 position, Quat rotation) {
    return Instantiate(source, {.position = position, .rotation = rotation});
}

Ref<Object> InstantiateUnder(const TemplateId& source, Ref<Object> parent) {
    return Instantiate(source, {.parent = parent});
}

Ref<Object> CreateObject(std::string name, Ref<Object> parent) {
    Object& object = Scene::Current().Create(std::move(name));
    // Nothing was deferred for a bare object, but Release still gives it its parent and refreshes
    // the scene.
    Builder::Release(object, {.parent = parent});
    return object;
}

}  // namespace Tavrisk
