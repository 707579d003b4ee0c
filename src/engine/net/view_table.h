#pragma once

#include <map>
#include <vector>

#include "engine/net/net_view.h"

namespace Tavrisk {

/// Numbers one engine's views, and finds them by number.
class ViewTable {
public:
    /// Numbers a new view: as the next of the spawn under way, by its own fixed id, or else as the next scene view.
    void Add(NetView& view);
    void Renumber(NetView& view, int id);
    void Remove(const NetView& view);
    Ref<NetView> Find(int id) const;
    /// In order of id.
    std::vector<Ref<NetView>> All() const;

    /// The first of a run of unused ids in a player's block.
    int NextSpawnId(int player);
    /// Views added until `EndSpawn` count up from `firstId`.
    void BeginSpawn(int firstId) { spawnId = firstId; }
    void EndSpawn() { spawnId = 0; }
    /// Every peer numbers a new scene's views from the start.
    void BeginScene();

private:
    int NextSceneId();

    std::map<int, Ref<NetView>> views;
    int lastSceneId = 0;
    int lastSpawnSerial = 0;
    int spawnId = 0;
};

}  // namespace Tavrisk
