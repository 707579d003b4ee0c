#pragma once

#include <optional>
#include <string_view>

#include "services/preferences.h"

namespace Tavrisk {

/// Unlocked achievements and the best score of each leaderboard, `PerEngine<Achievements>()`. They are stored apart
/// from the save, so wiping the progress keeps them.
class Achievements {
public:
    Achievements();

    /// Unlocking again changes nothing.
    void Unlock(std::string_view id);
    bool IsUnlocked(std::string_view id) const;

    /// Keeps `score` when it beats the board's best.
    void SubmitScore(std::string_view board, int score);
    std::optional<int> BestScore(std::string_view board) const;

private:
    Preferences store;
};

}  // namespace Tavrisk
