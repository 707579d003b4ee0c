/*
 * Maps view ids to views and hands out the ids. `Add` takes an id from the running spawn, from the
 * view itself or from the scene counter, and `Renumber` then files the view under it. An id has
 * one holder at a time, and 0 means unfiled.
 */
#include "engine/net/view_table.h"

#include "engine/net/protocol.h"

namespace Tavrisk {

void ViewTable::Add(NetView& view) {
    view.registered = true;
    // The view goes to 0 first, so that if its id is refused it does not keep a number that
    // belongs to another view.
    int id = std::exchange(view.viewId, 0);
    if (spawnId != 0) {
        id = spawnId++;
    } else if (id == NetView::kUnnumbered) {
        id = NextSceneId();
    }
    Renumber(view, id);
}

void ViewTable::Renumber(NetView& view, int id) {
    // Checked before `Remove`, so a refused view stays filed under the id it had.
    if (const Ref<NetView> holder = Find(id); holder && holder != &view) {
        LogWarning("{} cannot have view id {}: {} has it", view.Self().Path(), id, holder->Self().Path());
        return;
    }
    Remove(view);
    view.viewId = id;
    if (id != 0) views[id] = view;
}

void ViewTable::Remove(const NetView& view) {
    if (Find(view.viewId) == &view) views.erase(view.viewId);
}

Ref<NetView> ViewTable::Find(int id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second;
}

std::vector<Ref<NetView>> ViewTable::All() const {
    std::vector<Ref<NetView>> all;
    for (const auto& [id, view] : views) {
        if (view) all.push_back(view);
    }
    return all;
}

int ViewTable::NextSpawnId(int player) {
    // The ids just ahead are kept free for the views of the template's parts.
    constexpr int kViewsPerTemplate = 16;
    const int block = player * Net::kViewBlock;
    while (true) {
        lastSpawnSerial = lastSpawnSerial % (Net::kViewBlock - kViewsPerTemplate) + 1;
        const int id = block + lastSpawnSerial;
        const auto next = views.lower_bound(id);
        // With a serial of 5, an entry at any of block + 5 to block + 20 rules the run out.
        if (next == views.end() || next->first >= id + kViewsPerTemplate) return id;
    }
}

void ViewTable::BeginScene() {
    lastSceneId = 0;
    std::erase_if(views, [](const auto& entry) { return !entry.second; });
}

int ViewTable::NextSceneId() {
    do {
        lastSceneId = lastSceneId % (Net::kViewBlock - 1) + 1;
    } while (lastSceneId == NetView::kReservedId || Find(lastSceneId));
    return lastSceneId;
}

}  // namespace Tavrisk
