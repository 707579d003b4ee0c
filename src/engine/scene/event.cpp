#include "engine/scene/event.h"

namespace Tavrisk::detail {

void Listeners::Append(const Entity* owner, Key key, Call call) {
    auto changed = std::make_shared<std::vector<Listener>>();
    if (list) {
        for (const Listener& listener : *list) {
            if (!listener.owned || listener.owner) changed->push_back(listener);
        }
    }
    changed->push_back({owner, owner != nullptr, key, std::move(call)});
    list = std::move(changed);
}

void Listeners::RemoveLast(const Entity* owner, Key key) {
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
        if (!listener.owned || listener.owner) listener.call(arguments);
    }
}

}  // namespace Tavrisk::detail
