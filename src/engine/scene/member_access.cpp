/*
 * Resolves a member named in text and uses it: MemberName splits the text, FindInstance finds the
 * type and instance, and CallMember invokes an operation or sets a field on them. Lookup failures
 * are reported through the reader.
 */
#include "engine/scene/member_access.h"

#include "engine/scene/component.h"

namespace Tavrisk {

MemberName::MemberName(std::string_view text) {
    const std::size_t dot = text.find('.');
    type = dot == std::string_view::npos ? "Object" : text.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole text is the member. "A.B.C" splits into "A"
    // and "B.C".
    member = text.substr(dot + 1);
}

Instance FindInstance(Object* object, const MemberName& name, const Reader& reader) {
    if (!object) {
        const TypeInfo* type = FindType(name.type);
        if (!type) reader.Fail(fmt::format("unknown type \"{}\"", name.type));
        return {type, nullptr};
    }
    if (name.type == "Object") return {&TypeOf<Object>(), detail::Erase(*object)};
    const Ref<Component> component = object->GetNamed(name.type);
    if (!component) reader.Fail(fmt::format("\"{}\" has no {}", object->Name(), name.type));
    return {&component->GetType(), component->Erased()};
}

void CallMember(Instance instance, const MemberName& name, Arguments arguments, Reader& reader) {
    const OperationInfo* operation = instance.type->FindOperation(name.member, arguments.size());
    // Without an instance only a shared operation qualifies; otherwise a field of that name gets
    // its turn.
    if (operation && (instance.self || operation->shared)) return operation->invoke(instance.self, arguments, reader);
    const FieldInfo* field = instance.type->FindField(name.member);
    if (!field || !field->read || arguments.size() != 1 || !(instance.self || field->shared)) {
        // Fail must not return, as `field` may be null below.
        reader.Fail(
            fmt::format("{} has no operation \"{}\" with {} arguments", name.type, name.member, arguments.size()));
    }
    field->read(instance.self, arguments[0], reader);
}

}  // namespace Tavrisk
