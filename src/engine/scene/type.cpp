/*
 * Builds the run-time descriptions of types and finds them by name. BlankType begins one with its
 * name and kinds, AddField and AddOperation fill it, and RegisterType enters it for FindType and
 * AllTypes. The registry stores pointers, so a registered description must stay where it is; those
 * from TypeOf are static.
 */
#include "engine/scene/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

#include "engine/scene/component.h"
#include "engine/scene/type_name.h"

namespace Tavrisk {
namespace {

/// Filled before `main` and never changed after.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    // Built on first use, so types can register during static initialization whatever the order of
    // the source files.
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

/// Lists a class and its bases from the compiler's own tables, so that component searches need no casts.
void CollectKinds(const std::type_info& type, std::vector<const std::type_info*>& kinds) {
    // The class itself comes first, then its bases, depth first. A class without bases matches
    // neither cast and ends the recursion. A base reached by two paths is listed twice, which does
    // not affect a search.
    kinds.push_back(&type);
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        CollectKinds(*single->__base_type, kinds);
    } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(multiple->__base_info, multiple->__base_count)) {
            CollectKinds(*base.__base_type, kinds);
        }
    }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence the release through free. It gives
    // null on failure, and the mangled name then stands in.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string_view name = full ? full.get() : type.name();
    // Template arguments go first because they may hold "::" themselves:
    // "Tavrisk::Ref<Tavrisk::Object>" becomes "Tavrisk::Ref", then "Ref".
    name = name.substr(0, name.find_first_of("<*"));
    const std::size_t scope = name.rfind("::");
    return std::string(scope == std::string_view::npos ? name : name.substr(scope + 2));
}

void ThrowAbsent(const std::type_info& pointerType) {
    throw AbsentError("went through an absent " + TypeName(pointerType));
}

// Lists of different lengths are unequal, so the number of arguments is checked as well.
bool OperationInfo::Matches(Arguments arguments) const {
    return std::ranges::equal(parameters, arguments, {}, &ParameterInfo::kind, &Value::GetKind);
}

// Compares addresses, so it relies on each class having one type_info object in the program.
bool TypeInfo::IsA(const std::type_info& kind) const { return std::ranges::find(kinds, &kind) != kinds.end(); }

bool TypeInfo::IsA(std::string_view kindName) const {
    if (name == kindName) return true;
    // A mangled name holds each part as its length followed by its text.
    const std::string part = std::to_string(kindName.size()) + std::string(kindName);
    // The text search cheaply rules out most kinds before TypeName has to demangle. It can hit by
    // chance: "4Door" also occurs in "14DoorController", which the full comparison then rejects.
    return std::ranges::any_of(kinds, [&](const std::type_info* kind) {
        return std::string_view(kind->name()).find(part) != std::string_view::npos && TypeName(*kind) == kindName;
    });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

// Among overloads with equally many parameters, the first one listed is returned, whatever their
// kinds.
const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, std::size_t argumentCount) const {
    for (const OperationInfo& operation : operations) {
        if (operation.parameters.size() == argumentCount && operation.name == operationName) return &operation;
    }
    return nullptr;
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> AllTypes() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registry()) types.push_back(type);
    return types;
}

namespace detail {

TypeInfo BlankType(const std::type_info& type) {
    TypeInfo info{.name = TypeName(type)};
    CollectKinds(type, info.kinds);
    // Added before the type's own description is applied, so that a type can replace these
    // members.
    if (info.IsA(typeid(Component))) {
        Type<Component>(info)
            .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
            .Operations<&Component::SetEnabled>();
    }
    return info;
}

// A derived type's member replaces the inherited one of the same name and shape.
void AddField(TypeInfo& type, const FieldInfo& field) {
    // The replacement goes to the end of the list, whereas AddOperation replaces in place.
    std::erase_if(type.fields, [&](const FieldInfo& other) { return other.name == field.name; });
    type.fields.push_back(field);
}

void AddOperation(TypeInfo& type, const OperationInfo& operation) {
    for (OperationInfo& other : type.operations) {
        if (other.name != operation.name ||
            !std::ranges::equal(other.parameters, operation.parameters, {}, &ParameterInfo::kind, &ParameterInfo::kind))
            continue;
        // Copied because the next line overwrites it. If a base lists an operation under
        // OwnerRemotes and the derived type under Operations, it stays remote with the Owner rule;
        // under MasterRemotes it would get Master.
        const OperationInfo inherited = other;
        other = operation;
        // A derived type that takes over a remote operation keeps it remote, with its rule unless it names one.
        other.remote |= inherited.remote;
        if (other.sender == RemoteSender::Unset) other.sender = inherited.sender;
        return;
    }
    type.operations.push_back(operation);
}

void RegisterType(const TypeInfo& type, const char* file) {
    const_cast<TypeInfo&>(type).file = file;
    // Registering the same description again is accepted. Since names carry no namespace, two
    // classes that differ only in theirs collide here.
    const auto [entry, added] = Registry().emplace(type.name, &type);
    if (!added && entry->second != &type) throw std::logic_error("two types are named " + type.name);
}

void StartReturnedRoutine(Component& owner, Routine routine, std::string_view name) {
    owner.StartRoutine(std::move(routine), name);
}

}  // namespace detail
}  // namespace Tavrisk
