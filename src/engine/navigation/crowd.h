#pragma once

#include "engine/navigation/walker.h"

namespace Tavrisk::Navigation {

/// Moves every agent once a frame, and keeps them from standing in one another.
class Crowd : public System {
public:
    void Add(NavAgent& agent, Walker& walker) { members.push_back({&agent, &walker}); }
    void Remove(const NavAgent& agent);

    void OnStage(Stage stage) override;

private:
    struct Member {
        NavAgent* agent;
        Walker* walker;
    };
    /// Two agents that are close enough to meet this frame.
    struct Neighbours {
        int first;
        int second;
        /// From the first to the second.
        Vec3 direction;
        /// The room between them; negative when they overlap.
        float gap;
    };

    void FindNeighbours();
    void AddIfClose(int first, int second);
    void GiveWay();
    void PushApart(float seconds);

    std::vector<Member> members;
    // Working lists, kept for their memory.
    std::vector<Walker*> walkers;
    std::vector<Stride> strides;
    std::vector<Neighbours> neighbours;
    std::vector<std::pair<std::int64_t, int>> cells;
};

}  // namespace Tavrisk::Navigation
