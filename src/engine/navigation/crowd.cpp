#include "engine/navigation/crowd.h"

#include <algorithm>
#include <cmath>

namespace Tavrisk::Navigation {
namespace {

/// Agents with less room than this between them take notice of each other.
constexpr float kNoticeGap = 0.25f;
/// Agents farther apart in height are on different floors.
constexpr float kSameFloor = 1.5f;
constexpr int kPasses = 3;
/// Overlaps are undone no faster than this.
constexpr float kFastestPush = 12;
/// Overlaps this small are left alone, which lets a packed crowd come to rest.
constexpr float kAllowedOverlap = 0.01f;
/// The share of a blocked step with which an agent leans on an equal who stands in its way.
constexpr float kLean = 0.2f;
/// The share of a blocked step that is spent on going round.
constexpr float kSidestep = 0.7f;
constexpr std::int64_t kRowLength = std::int64_t{1} << 32;

/// How often an agent was blocked this frame, and by what last.
struct Hindrance {
    int count = 0;
    Vec3 direction = kZero;
    float lost = 0;
    /// How far it must go to be past the blocker.
    float width = 0;
};

/// Takes the part of `own`'s walk that would carry it into `other` away, and returns how much that was.
float HoldBack(Stride& own, const Stride& other, Vec3 direction, float gap) {
    if (own.weight > other.weight) return 0;
    const float room = std::max(gap + glm::dot(other.walk, direction), 0.0f);
    const float excess = glm::dot(own.walk, direction) - room;
    if (excess <= 0) return 0;
    own.walk -= direction * excess;
    return excess;
}

void GoRound(Stride& stride, const Hindrance& hindrance) {
    Vec3 side = glm::cross(kUp, hindrance.direction);
    if (glm::dot(side, stride.walk) < -1e-5f) side = -side;
    const float sideways = glm::dot(side, stride.walk);
    stride.walk += side * std::max(hindrance.lost * kSidestep - sideways, 0.0f);
}

}  // namespace

void Crowd::Remove(const NavAgent& agent) {
    std::erase_if(members, [&](const Member& member) { return member.agent == &agent; });
}

void Crowd::OnStage(Stage stage) {
    if (stage != Stage::Agents || members.empty()) return;
    PerEngine<Ground>().Follow();
    const float seconds = Clock::Delta();
    walkers.clear();
    strides.clear();
    for (const Member& member : members) {
        if (!member.agent->Self().IsActive()) continue;
        walkers.push_back(member.walker);
        strides.push_back(member.walker->BeginFrame(seconds));
    }
    FindNeighbours();
    GiveWay();
    PushApart(seconds);
    for (std::size_t index = 0; index < walkers.size(); ++index) walkers[index]->EndFrame(strides[index], seconds);
}

void Crowd::FindNeighbours() {
    float cellSize = kNoticeGap;
    for (const Stride& stride : strides)
        if (stride.takesRoom) cellSize = std::max(cellSize, 2 * stride.radius + kNoticeGap);
    cells.clear();
    for (int index = 0; index < std::ssize(strides); ++index) {
        if (!strides[index].takesRoom) continue;
        const Vec3 cell = glm::floor(strides[index].position / cellSize);
        cells.emplace_back(static_cast<std::int64_t>(cell.z) * kRowLength + static_cast<std::int64_t>(cell.x), index);
    }
    std::ranges::sort(cells);

    // Each agent looks at the rest of its cell, the next cell, and the three that touch it in the next row.
    neighbours.clear();
    auto nextRow = cells.begin();
    for (auto own = cells.begin(); own != cells.end(); ++own) {
        const auto meet = [&](auto other, std::int64_t lastCell) {
            for (; other != cells.end() && other->first <= lastCell; ++other) AddIfClose(own->second, other->second);
        };
        meet(own + 1, own->first + 1);
        while (nextRow != cells.end() && nextRow->first < own->first + kRowLength - 1) ++nextRow;
        meet(nextRow, own->first + kRowLength + 1);
    }
}

void Crowd::AddIfClose(int first, int second) {
    const Vec3 apart = strides[second].position - strides[first].position;
    const float distance = Length(Flat(apart));
    const float gap = distance - strides[first].radius - strides[second].radius;
    if (gap > kNoticeGap || std::abs(apart.y) > kSameFloor) return;
    // Agents on the very same point each leave in a direction of their own.
    const auto angle = static_cast<float>(first + 2 * second);
    const Vec3 direction = distance > 1e-4f ? Flat(apart) / distance : Vec3(std::cos(angle), 0, std::sin(angle));
    neighbours.push_back({first, second, direction, gap});
}

void Crowd::GiveWay() {
    std::vector<Hindrance> hindrances(strides.size());
    const auto meet = [&](int own, int other, Vec3 direction, float gap, bool record) {
        const float lost = HoldBack(strides[own], strides[other], direction, gap);
        if (!record || lost <= 0) return;
        Hindrance& hindrance = hindrances[own];
        hindrance = {hindrance.count + 1, direction, lost, 2 * (strides[own].radius + strides[other].radius)};
        const bool isIdleEqual = strides[other].legLength == 0 && strides[other].weight == strides[own].weight;
        if (isIdleEqual) strides[own].drift += direction * (lost * kLean);
    };
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Neighbours& pair : neighbours) {
            meet(pair.first, pair.second, pair.direction, pair.gap, pass == 0);
            meet(pair.second, pair.first, -pair.direction, pair.gap, pass == 0);
        }
        if (pass > 0) continue;
        for (std::size_t index = 0; index < strides.size(); ++index) {
            const Hindrance& hindrance = hindrances[index];
            if (hindrance.count == 1 && strides[index].legLength > hindrance.width) GoRound(strides[index], hindrance);
        }
    }
}

void Crowd::PushApart(float seconds) {
    std::vector<Vec3> pushes(strides.size(), kZero);
    const auto moveOf = [&](int index) { return strides[index].walk + strides[index].drift + pushes[index]; };
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const auto& [first, second, direction, gap] : neighbours) {
            const float overlap = glm::dot(moveOf(first) - moveOf(second), direction) - gap - kAllowedOverlap;
            if (overlap <= 0) continue;
            const float firstShare = strides[second].weight / (strides[first].weight + strides[second].weight);
            pushes[first] -= direction * (overlap * firstShare);
            pushes[second] += direction * (overlap * (1 - firstShare));
        }
    }
    for (std::size_t index = 0; index < strides.size(); ++index)
        if (pushes[index] != kZero) strides[index].drift += MoveTowards(kZero, pushes[index], kFastestPush * seconds);
}

}  // namespace Tavrisk::Navigation
