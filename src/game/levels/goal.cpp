/*
 * Turns the kind of a goal into its text and its test by way of one table. Both methods look the
 * row up afresh on each call. The test reads the shared statistics of the run, so its answer can
 * change from one moment to the next, and neither method writes `completed`.
 */
#include "game/levels/goal.h"

#include "game/levels/level_manager.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

using Run = LevelManager::Shared;

/// What a kind of goal says and asks.
struct GoalRule {
    GOAL_ID id;
    const char* entry;
    bool (*isMet)(const Run& run);
    const char* argument = "";
};

// The limit itself still counts: for 3 minutes, 180 seconds pass and 180.5 do not.
bool Within(int minutes, const Run& run) { return Clock::Time() - run.levelTime <= static_cast<float>(minutes * 60); }

// A kind without a row here, such as `KILL_BOSS`, has an empty name and is not achieved. `NO_GUN`
// and `NO_SWORD` also ask that the other weapon was used, so a run without a blow or a shot meets
// neither.
constexpr GoalRule kRules[] = {
    {GOAL_ID::COMPLETE_LEVEL, "Goal_Complete_Level", [](const Run& run) { return run.levelEnded; }},
    {GOAL_ID::TAKE_NO_DAMAGE, "Goal_No_Damage", [](const Run& run) { return !run.playerHit; }},
    {GOAL_ID::LESS_THAN_3_MIN, "Goal_Less_min", [](const Run& run) { return Within(3, run); }, "3"},
    {GOAL_ID::LESS_THAN_5_MIN, "Goal_Less_min", [](const Run& run) { return Within(5, run); }, "5"},
    {GOAL_ID::NO_GUN, "Goal_No_Gun", [](const Run& run) { return run.usedSword && !run.usedGun; }},
    {GOAL_ID::NO_SWORD, "Goal_No_Sword", [](const Run& run) { return run.usedGun && !run.usedSword; }},
    {GOAL_ID::SAVE_3_RABBITS, "Goal_Save_Rabbits", [](const Run& run) { return run.rescuedCages >= 3; }},
    {GOAL_ID::DONT_DIE, "Goal_No_Death", [](const Run& run) { return run.playerDeathCount == 0; }},
    {GOAL_ID::KILL_ALL_ENEMIES, "Goal_Kill_All", [](const Run& run) { return run.killedAllEnemies; }},
    {GOAL_ID::PROTECTOR, "Goal_Protector", [](const Run& run) { return !run.npcHit; }},
    {GOAL_ID::USE_GUN_SWORD, "Goal_Gun_Sword", [](const Run& run) { return run.usedGun && run.usedSword; }},
    {GOAL_ID::KILL_100_SPIDERS, "Goal_100_Spiders", [](const Run& run) { return run.enemiesKilled >= 100; }},
    {GOAL_ID::DESTROY_20_BOMBS, "Goal_20_Bombs", [](const Run& run) { return run.destroyedBombs >= 20; }},
};

// Null for a kind without a row; both callers check for it.
const GoalRule* RuleOf(GOAL_ID id) {
    for (const GoalRule& rule : kRules) {
        if (rule.id == id) return &rule;
    }
    return nullptr;
}

}  // namespace

std::string Goal::GetName() const {
    const GoalRule* rule = RuleOf(id);
    return rule ? Localize("WorldChooser", rule->entry, rule->argument) : "";
}

bool Goal::IsAchieved() const {
    const GoalRule* rule = RuleOf(id);
    return rule && rule->isMet(LevelManager::Statics());
}

}  // namespace Tavrisk
