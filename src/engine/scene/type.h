#pragma once

#include <cstdint>
#include <source_location>
#include <span>

#include "engine/scene/codec.h"
#include "engine/scene/engine.h"
#include "engine/scene/routine.h"

namespace Tavrisk {

class Component;
using Arguments = std::span<const Value>;

/// A field that can be read and written by name. `self` is `detail::Erase(instance)`; a component's is `Erased()`.
struct FieldInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    /// Null for a read-only field.
    void (*read)(void* self, const Value& value, Reader& reader) = nullptr;
    Value (*write)(void* self) = nullptr;
    /// The field itself, for fast typed access; null for a property.
    void* (*address)(void* self) = nullptr;
    /// Set for enums.
    detail::EnumSignatures (*enumerators)() = nullptr;
    /// Belongs to the class, not to an instance: `self` is ignored.
    bool shared = false;
};

/// One parameter of an operation.
struct ParameterInfo {
    Value::Kind kind;
    /// Throws `ContentError` when `value` would not do as the argument.
    void (*check)(const Value& value, Reader& reader);
};

/// Who may send a remote call from another peer. `Unset` is what an operation has until its description says: the
/// network refuses it from every other peer, and a test fails on it.
enum class RemoteSender : std::uint8_t {
    Unset,
    /// The owner of the view that the call travels on (the master, for a scene view).
    Owner,
    /// The room's master, whoever owns the view.
    Master,
    /// Any member of the room; the receiver decides what the call may do for its sender.
    Member,
};

/// An operation that can be called by name.
struct OperationInfo {
    std::string_view name;
    std::span<const ParameterInfo> parameters;
    /// Needs exactly one argument for each parameter; throws `ContentError` on one that does not fit.
    void (*invoke)(void* self, Arguments arguments, Reader& reader) = nullptr;
    bool remote = false;
    bool shared = false;
    /// Meaningful only for a remote operation.
    RemoteSender sender = RemoteSender::Unset;

    /// The arguments are exactly of the parameters' kinds, as a remote call demands.
    bool Matches(Arguments arguments) const;
};

/// The one description of a type, which serves content, wiring, clip events, delayed calls, the network and tools.
struct TypeInfo {
    std::string name;
    /// The type itself and all its C++ bases.
    std::vector<const std::type_info*> kinds;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Null for abstract types and plain structs.
    Described* (*create)() = nullptr;
    /// The source file that registered it.
    std::string_view file;

    bool IsA(const std::type_info& kind) const;
    bool IsA(std::string_view kindName) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName, std::size_t argumentCount) const;
};

/// A registered type by its class name without the namespace, or null.
const TypeInfo* FindType(std::string_view name);
/// Every registered type, by name.
std::vector<const TypeInfo*> AllTypes();

namespace detail {

TypeInfo BlankType(const std::type_info& type);
void AddField(TypeInfo& type, const FieldInfo& field);
void AddOperation(TypeInfo& type, const OperationInfo& operation);
void RegisterType(const TypeInfo& type, const char* file);
void StartReturnedRoutine(Component& owner, Routine routine, std::string_view name);

template <class>
struct Member;
template <class C, class F>
struct Member<F C::*> {
    using Class = C;
    using Field = F;
};

/// What is stored for a parameter: `Object&` travels as a `Ref<Object>`, a string view as a string.
template <class A, class Bare = std::remove_cvref_t<A>>
using Stored = std::conditional_t<std::is_base_of_v<Entity, Bare>, Ref<Bare>,
                                  std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>>;

template <class A>
decltype(auto) Argument(const Value& value, Reader& reader) {
    Stored<A> stored{};
    Read(value, stored, reader);
    if constexpr (std::is_base_of_v<Entity, std::remove_cvref_t<A>>)
        return *stored;
    else
        return stored;
}

template <class A>
void CheckArgument(const Value& value, Reader& reader) {
    Stored<A> stored{};
    Read(value, stored, reader);
}

template <class... A>
struct Parameters {
    static constexpr std::array<ParameterInfo, sizeof...(A)> kList{{{KindOf<Stored<A>>(), &CheckArgument<A>}...}};
    using Indices = std::index_sequence_for<A...>;

    /// Converts a caller's arguments as a direct call would, so that the compiler checks them.
    static std::array<Value, sizeof...(A)> Pack(const Stored<A>&... arguments) { return {ToValue(arguments)...}; }

    template <auto F, class C, std::size_t... I>
    static void Invoke([[maybe_unused]] void* self, [[maybe_unused]] Arguments arguments,
                       [[maybe_unused]] Reader& reader, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<C>) {
            F(Argument<A>(arguments[I], reader)...);
        } else if constexpr (std::is_same_v<std::invoke_result_t<decltype(F), C&, A...>, Routine>) {
            C& owner = Restore<C>(self);
            StartReturnedRoutine(owner, (owner.*F)(Argument<A>(arguments[I], reader)...), NameOf<F>());
        } else {
            (Restore<C>(self).*F)(Argument<A>(arguments[I], reader)...);
        }
    }
};

/// The class and parameters of a member function or, with a void class, of a static one.
template <class>
struct Callable;
template <class R, class C, class... A>
struct Callable<R (C::*)(A...)> : Parameters<A...> {
    using Class = C;
};
template <class R, class C, class... A>
struct Callable<R (C::*)(A...) const> : Callable<R (C::*)(A...)> {};
template <class R, class... A>
struct Callable<R (*)(A...)> : Parameters<A...> {
    using Class = void;
};

template <class F>
FieldInfo FieldOfType(std::string_view name) {
    FieldInfo field{.name = name, .type = &typeid(F)};
    if constexpr (std::is_enum_v<F>) field.enumerators = [] { return SignaturesOf<F>(); };
    return field;
}

}  // namespace detail

/// Collects a description, inside `static void Describe(Type<Door>& type)`:
///
///     using T = Door;
///     type.Base<Mechanism>().Fields<&T::speed, &T::onOpened>().Operations<&T::Open>().OwnerRemotes<&T::RpcOpen>();
///
/// Names come from the members. A class without a `Describe` of its own has its base's.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the description of a base class.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T> && std::is_polymorphic_v<B> == std::is_polymorphic_v<T>);
        if constexpr (requires { &B::Describe; }) Apply(&B::Describe);
        return *this;
    }

    template <auto... Members>
    Type& Fields() {
        (AddMember<Members, false>(NameOf<Members>()), ...);
        return *this;
    }
    /// A field whose name in content differs from its member's.
    template <auto Member>
    Type& Field(std::string_view name) {
        AddMember<Member, false>(name);
        return *this;
    }
    /// Members of the class's per-engine struct (`PerEngine<Shared>()`).
    template <auto... Members>
    Type& SharedFields() {
        (AddMember<Members, true>(NameOf<Members>()), ...);
        return *this;
    }
    /// A field reached through a getter and, unless read-only, a setter. Content sets it before any hook has run.
    template <auto Getter, auto Setter = nullptr>
    Type& Property(std::string_view name) {
        using F = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), T&>>;
        FieldInfo field = detail::FieldOfType<F>(name);
        field.write = [](void* self) { return ToValue<F>((detail::Restore<T>(self).*Getter)()); };
        if constexpr (!std::is_null_pointer_v<decltype(Setter)>) {
            static_assert(!detail::kIs<F, Ref>, "references are linked late, so they must be plain fields");
            field.read = [](void* self, const Value& value, Reader& reader) {
                (detail::Restore<T>(self).*Setter)(detail::Argument<F>(value, reader));
            };
        }
        detail::AddField(info, field);
        return *this;
    }

    /// Member or static functions callable by name. One that returns a `Routine` is started under its name.
    template <auto... Functions>
    Type& Operations() {
        (AddFunction<Functions>(NameOf<Functions>(), false), ...);
        return *this;
    }
    /// An operation whose name in content differs from its function's.
    template <auto Function>
    Type& Operation(std::string_view name) {
        AddFunction<Function>(name, false);
        return *this;
    }
    // A remote operation always says who may send it, so there is no plain `Remotes`: one without a rule would be
    // refused from every other peer.
    /// Remote operations that only the owner of the object's view may send from another peer.
    template <auto... Functions>
    Type& OwnerRemotes() {
        (AddFunction<Functions>(NameOf<Functions>(), true, RemoteSender::Owner), ...);
        return *this;
    }
    /// Remote operations that only the room's master may send from another peer.
    template <auto... Functions>
    Type& MasterRemotes() {
        (AddFunction<Functions>(NameOf<Functions>(), true, RemoteSender::Master), ...);
        return *this;
    }
    /// Remote operations that any member may send; the receiver checks what its sender may ask for.
    template <auto... Functions>
    Type& MemberRemotes() {
        (AddFunction<Functions>(NameOf<Functions>(), true, RemoteSender::Member), ...);
        return *this;
    }

private:
    template <class U>
    void Apply(void (*describe)(Type<U>&)) {
        Type<U> type(info);
        describe(type);
    }

    template <auto Member, bool Shared>
    static auto& Access([[maybe_unused]] void* self) {
        if constexpr (Shared)
            return PerEngine<typename detail::Member<decltype(Member)>::Class>().*Member;
        else
            return detail::Restore<T>(self).*Member;
    }

    template <auto Member, bool Shared>
    void AddMember(std::string_view name) {
        FieldInfo field = detail::FieldOfType<typename detail::Member<decltype(Member)>::Field>(name);
        field.read = [](void* self, const Value& value, Reader& r) { Read(value, Access<Member, Shared>(self), r); };
        field.write = [](void* self) { return ToValue(Access<Member, Shared>(self)); };
        field.address = [](void* self) -> void* { return &Access<Member, Shared>(self); };
        field.shared = Shared;
        detail::AddField(info, field);
    }

    template <auto Function>
    void AddFunction(std::string_view name, bool remote, RemoteSender sender = RemoteSender::Unset) {
        using Call = detail::Callable<decltype(Function)>;
        constexpr bool shared = std::is_void_v<typename Call::Class>;
        auto invoke = [](void* self, Arguments arguments, Reader& reader) {
            using Self = std::conditional_t<shared, void, T>;
            Call::template Invoke<Function, Self>(self, arguments, reader, typename Call::Indices());
        };
        detail::AddOperation(info, {name, Call::kList, invoke, remote, shared, sender});
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo described = [] {
        TypeInfo info = detail::BlankType(typeid(T));
        if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>)
            info.create = []() -> Described* { return new T(); };
        Type<T>(info).template Base<T>();
        return info;
    }();
    return described;
}

/// Makes types known by name. At namespace scope of the file that defines them: `const Register<Door, Gate> types;`
template <class... Types>
struct Register {
    explicit Register(std::source_location where = std::source_location::current()) {
        (detail::RegisterType(TypeOf<Types>(), where.file_name()), ...);
    }
};

}  // namespace Tavrisk
