#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace Tavrisk {

namespace detail {

/// The listener list behind every `Event`, free of its argument types.
class Listeners {
public:
    using Key = std::array<std::uintptr_t, 2>;
    using Call = std::function<void(void** arguments)>;

    /// Drops every listener that `owner` added.
    void RemoveAll(const Entity* owner);
    /// Drops every listener added in code.
    void Clear() { list.reset(); }
    bool IsEmpty() const { return !list || list->empty(); }

protected:
    struct Listener {
        Ref<const Entity> owner;
        bool owned;
        Key key;
        Call call;
    };

    void Append(const Entity* owner, Key key, Call call);
    void RemoveLast(const Entity* owner, Key key);
    void Raise(void** arguments) const;

    /// Replaced, never changed, so a dispatch under way keeps its snapshot.
    std::shared_ptr<const std::vector<Listener>> list;
};

}  // namespace detail

/// A multicast event. It dispatches over a snapshot, allows duplicates and drops a listener when its owner dies.
template <class... Args>
class Event : public detail::Listeners {
public:
    template <class Owner, class Class, class R, class... Params>
    void Add(Owner* owner, R (Class::*method)(Params...)) {
        Append(owner, std::bit_cast<Key>(method), Wrap([owner, method](auto&... args) { (owner->*method)(args...); }));
    }
    /// A null owner listens for as long as the event lives.
    template <std::invocable<Args&...> Function>
    void Add(const Entity* owner, Function function) {
        Append(owner, {}, Wrap(std::move(function)));
    }
    /// Removes one subscription of that method; none is no error.
    template <class Class, class R, class... Params>
    void Remove(const Entity* owner, R (Class::*method)(Params...)) {
        RemoveLast(owner, std::bit_cast<Key>(method));
    }

    void operator()(Args... args) const {
        void* arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        Raise(arguments);
    }

private:
    template <class Function>
    static Call Wrap(Function function) {
        return [function = std::move(function)](void** arguments) mutable {
            Unpack(function, arguments, std::index_sequence_for<Args...>());
        };
    }
    template <class Function, std::size_t... I>
    static void Unpack(Function& function, [[maybe_unused]] void** arguments, std::index_sequence<I...>) {
        function(*static_cast<std::remove_reference_t<Args>*>(arguments[I])...);
    }
};

}  // namespace Tavrisk
