/*
 * Turns lists from content into calls on objects and runs them when an event is raised. Read
 * parses each entry into a shared Call and hands its Link to Reader::Later, so targets and
 * arguments are checked once the objects can be found. Run looks the member up again and passes it
 * the constants, plus the live argument where one is wanted. An exception from one call is logged
 * with its place, and the next call still runs.
 */
#include "engine/scene/scene_event.h"

#include "engine/scene/component.h"
#include "engine/scene/member_access.h"

namespace Tavrisk {

namespace {

/// Fails when `field` is one of those types and `constant` would not do for it.
template <class... Types>
void CheckConstant(const FieldInfo& field, const Value& constant, Reader& reader) {
    // The constant is read into a scratch value that is thrown away, so a misfit shows when
    // content is linked and not at the first raise. A field of a type outside the list passes
    // unchecked.
    const auto check = [&]<class T>(T scratch) {
        if (field.type && *field.type == typeid(T)) Read(constant, scratch, reader);
    };
    (check(Types{}), ...);
}

}  // namespace

struct WiredCalls::Call {
    std::string targetName;
    MemberName name;
    Value::List constants;
    Ref<Object> owner;
    Ref<Object> target;
    std::string place;

    bool IsStatic() const { return targetName == "@static"; }
    /// Its target may not exist yet when the call is read.
    bool IsLoose() const { return targetName.starts_with("tag:") || targetName.starts_with('/'); }

    /// The live argument goes to an operation or field that the constants leave one short.
    bool WantsLive(const TypeInfo& type) const {
        // With one constant, an operation taking one argument wins and the live value is dropped;
        // if only a two-argument form exists, the live value becomes the second. With no
        // constants, the lack of a no-argument operation is enough, since the name may be a field
        // to set.
        return !type.FindOperation(name.member, constants.size()) &&
               (constants.empty() || type.FindOperation(name.member, constants.size() + 1));
    }

    void Link(bool live, Reader& reader) {
        // Static calls keep a null target and loose ones are looked up on every run, so only a
        // fixed target is resolved here.
        if (!IsStatic() && !IsLoose()) target = reader.Resolve(targetName);
        const TypeInfo& type = *FindInstance(target.Pointer(), name, reader).type;
        const std::size_t count = constants.size() + (live && WantsLive(type) ? 1 : 0);
        const OperationInfo* operation = type.FindOperation(name.member, count);
        const FieldInfo* field = count == 1 ? type.FindField(name.member) : nullptr;
        if (!operation && !(field && field->read)) {
            reader.Fail(fmt::format("{} has no operation \"{}\" with {} arguments", name.type, name.member, count));
        }
        if (IsStatic() && !(operation ? operation->shared : field->shared)) reader.Fail(name.member + " is not static");
        if (!operation && !constants.empty()) {
            CheckConstant<bool, int, float, std::string, Vec2, Vec3, Quat, Color, TemplateId>(*field, constants[0],
                                                                                              reader);
        }
        for (std::size_t i = 0; operation && i < constants.size(); ++i) {
            operation->parameters[i].check(constants[i], reader);
        }
    }

    void Run(const Value* live) const {
        Reader reader(owner.Pointer());
        Object* object = IsLoose() ? reader.Resolve(targetName) : target.Pointer();
        // A destroyed target or an absent loose one ends the call quietly.
        if (!IsStatic() && !object) return;
        // Objects of one tag differ, so a loose target may well lack the component.
        if (IsLoose() && name.type != "Object" && !object->GetNamed(name.type)) return;
        const Instance instance = FindInstance(object, name, reader);
        // Copied, because the live argument is appended and the constants must stay as read for
        // the next run.
        Value::List arguments = constants;
        if (live && WantsLive(*instance.type)) arguments.push_back(*live);
        CallMember(instance, name, arguments, reader);
    }
};

void WiredCalls::Read(const Value& value, bool live, Reader& reader) {
    calls.clear();
    for (const Value& entry : detail::ReadList(value, reader)) {
        const Value::List& items = entry.Items();
        if (items.size() < 2 || items[0].Text().empty() || items[1].Text().empty()) {
            reader.Fail("expected [target, operation, constants...], found " + ToJson(entry));
        }
        // Shared, because the deferred Link and a running snapshot may still need the call after
        // the list is cleared.
        auto call = std::make_shared<Call>(Call{.targetName = items[0].Text(),
                                                .name = MemberName(items[1].Text()),
                                                .constants = {items.begin() + 2, items.end()},
                                                .owner = reader.scope,
                                                .place = reader.Place()});
        calls.push_back(call);
        reader.Later([call, live](Reader& late) { call->Link(live, late); });
    }
}

void WiredCalls::Run(const Value* live) const {
    // The copy shares ownership, so a call that makes the event read its list anew cannot destroy
    // the calls still being walked.
    const auto snapshot = calls;
    for (const auto& call : snapshot) {
        try {
            call->Run(live);
        } catch (const std::exception& failure) {
            LogError("{}: {}.{}: {}", call->place, call->name.type, call->name.member, failure.what());
        }
    }
}

}  // namespace Tavrisk
