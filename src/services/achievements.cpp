/*
 * Keeps achievements and board scores in one preference store, under separate key prefixes, so
 * that an achievement and a board of the same name do not collide. Each change is flushed at once.
 */
#include "services/achievements.h"

#include "engine/scene/engine.h"

namespace Tavrisk {
namespace {

std::string AchievementKey(std::string_view id) { return fmt::format("achievement/{}", id); }
std::string BoardKey(std::string_view board) { return fmt::format("board/{}", board); }

}  // namespace

Achievements::Achievements() : store(Engine::Current().device.dataDir, "achievements") {}

void Achievements::Unlock(std::string_view id) {
    if (IsUnlocked(id)) return;
    LogInfo("Achievement unlocked: {}", id);
    store.SetInt(AchievementKey(id), 1);
    store.Flush();
}

bool Achievements::IsUnlocked(std::string_view id) const { return store.HasKey(AchievementKey(id)); }

void Achievements::SubmitScore(std::string_view board, int score) {
    // With a best of 120, a score of 120 or 90 writes nothing and 121 replaces it. A board without
    // a score takes any first one, even 0 or less.
    if (const std::optional<int> best = BestScore(board); best && *best >= score) return;
    store.SetInt(BoardKey(board), score);
    store.Flush();
}

std::optional<int> Achievements::BestScore(std::string_view board) const {
    if (!store.HasKey(BoardKey(board))) return std::nullopt;
    return store.GetInt(BoardKey(board));
}

}  // namespace Tavrisk
