/*
 * Finds and keeps the opponent that a state is after. Searches go through lists of opponents by
 * team, shared by the trackers of one engine, and the nearest that can be fought is taken. A state
 * may search whenever it likes, or leave it to a routine that replaces the target only once it is
 * lost.
 */
#include "game/enemies/shared/target_tracker.h"

#include <ranges>

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

constexpr std::string_view kRefreshRoutine = "SetClosestTargetRoutine";

/// The registered actors outside each team, listed once a frame: were every member of a crowd to search the whole
/// registry, the cost would grow with the square of the crowd.
class Opponents {
public:
    const std::vector<Ref<Health>>& Of(int team) {
        const auto& registry = GameManager::Statics().healths;
        List& list = lists[team];
        // The size is compared too, so an actor registered in mid-frame is found at once. Deaths
        // need no new list, as the search tests each candidate for life.
        if (list.frame == Clock::Frame() && list.registered == registry.size()) return list.members;
        list.frame = Clock::Frame();
        list.registered = registry.size();
        list.members.clear();
        for (const Ref<Health>& actor : std::views::values(registry))
            if (actor && actor->teamId != team) list.members.push_back(actor);
        return list.members;
    }

private:
    struct List {
        std::int64_t frame = -1;
        std::size_t registered = 0;
        std::vector<Ref<Health>> members;
    };

    std::map<int, List> lists;
};

// A negative team marks an actor that is never a target.
bool CanBeFought(const Health& candidate) { return candidate.teamId >= 0 && candidate.IsAlive(); }

}  // namespace

void TargetTracker::TakeClosest() {
    if (!ownHealth) ownHealth = owner.Get<Health>();
    // Without health there is no team to oppose, and the target stays as it was.
    if (!ownHealth) return;
    playerHealth = Utils::Nearest(PerEngine<Opponents>().Of(ownHealth->teamId), owner.Position(), CanBeFought);
}

void TargetTracker::KeepOrReplace() {
    if (!playerHealth || !CanBeFought(*playerHealth)) TakeClosest();
}

void TargetTracker::StartRefreshing(float interval) {
    // A second call thus changes the interval instead of adding a second routine.
    StopRefreshing();
    owner.StartRoutine(SetClosestTargetRoutine(interval), kRefreshRoutine);
}

void TargetTracker::StopRefreshing() { owner.StopRoutine(kRefreshRoutine); }

Routine TargetTracker::SetClosestTargetRoutine(float interval) {
    while (true) {
        KeepOrReplace();
        co_await Seconds(interval);
    }
}

float TargetTracker::Distance() const {
    // Infinity makes a test against a finite range fail without a target.
    return playerHealth ? Tavrisk::Distance(owner.Position(), playerHealth->Position()) : kInfinity;
}

bool TargetTracker::IsInReach(float reach) const {
    // The target's radius replaces the reach, even when smaller. At a distance of 2.5 with a reach
    // of 1, a radius of 3 is in reach, while a radius of -1 falls back on the reach and is not.
    return playerHealth && Distance() <= (playerHealth->radius > -1 ? playerHealth->radius : reach);
}

Ref<Object> TargetTracker::GetObject() const { return playerHealth ? &playerHealth->Self() : nullptr; }

}  // namespace Tavrisk
