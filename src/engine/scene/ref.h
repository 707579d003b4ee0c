#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Tavrisk {

/// The root of every type that can be made by name from content.
class Described {
public:
    virtual ~Described() = default;
};

/// Something a `Ref` can point at: an object or a component.
class Entity : public Described {
public:
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    template <class>
    friend class Ref;
    friend class Scene;

    std::uint32_t* slot;
    std::uint32_t generation;
};

/// Thrown on going through an absent handle; the engine logs it at the callback and goes on.
class AbsentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A handle that reads as absent once its target is destroyed. `T` may be only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target) {
        if (!target) return;
        const Entity* entity = target;
        slot = entity->slot;
        generation = entity->generation;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Pointer()), slot(other.slot), generation(other.generation) {}

    /// The target, or null. Never store it.
    T* Pointer() const { return pointer && *slot == generation ? pointer : nullptr; }
    explicit operator bool() const { return Pointer() != nullptr; }
    T& operator*() const {
        T* target = Pointer();
        if (!target) ThrowAbsent(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }
    /// The same target as a `U`, or absent when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Pointer());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Pointer() == other.Pointer();
    }
    bool operator==(const T* other) const { return Pointer() == other; }

private:
    template <class>
    friend class Ref;

    T* pointer = nullptr;
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

}  // namespace Tavrisk
