/*
 * Keeps listeners in an immutable, shared vector and calls them in the order they were added.
 * Adding or removing copies the vector, edits the copy and swaps the pointer, so a listener may do
 * either while Raise is still walking the old one.
 */
#include "engine/scene/event.h"

#include "engine/scene/component.h"

namespace Tavrisk::detail {

void Listeners::Append(const Entity* owner, Key key, Call call) {
    auto changed = std::make_shared<std::vector<Listener>>();
    if (list) {
        for (const Listener& listener : *list) {
            // Entries whose owner has died are left out of the copy, so they don't pile up.
            if (!listener.owned || listener.owner) changed->push_back(listener);
        }
    }
    // The flag tells a listener whose owner died from one that never had an owner.
    changed->push_back({owner, owner != nullptr, key, std::move(call)});
    list = std::move(changed);
}

void Listeners::RemoveLast(const Entity* owner, Key key) {
    // Searches from the back: after adding A, B, A, removing A leaves A, B.
    for (std::ptrdiff_t i = list ? std::ssize(*list) - 1 : -1; i >= 0; --i) {
        if ((*list)[i].key != key || (*list)[i].owner != owner) continue;
        auto changed = std::make_shared<std::vector<Listener>>(*list);
        changed->erase(changed->begin() + i);
        list = std::move(changed);
        return;
    }
}

void Listeners::RemoveAll(const Entity* owner) {
    if (!list) return;
    auto changed = std::make_shared<std::vector<Listener>>(*list);
    std::erase_if(*changed, [owner](const Listener& listener) { return listener.owner == owner; });
    list = std::move(changed);
}

void Listeners::Raise(void** arguments) const {
    const auto snapshot = list;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // An owner may die during this very dispatch, so the snapshot alone isn't enough.
        if (listener.owned && !listener.owner) continue;
        try {
            listener.call(arguments);
        } catch (const std::exception& failure) {
            // The failure is the listener's: the other listeners and the raiser go on.
            const auto* component = dynamic_cast<const Component*>(listener.owner.Pointer());
            // With no component to name, the exception goes to the raiser and the remaining
            // listeners aren't called.
            if (!component) throw;
            LogError("{} {}: {}", component->Self().Path(), component->GetType().name, failure.what());
        }
    }
}

}  // namespace Tavrisk::detail
