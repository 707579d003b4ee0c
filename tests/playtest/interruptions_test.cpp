/*
 * Plays a level up to a delicate moment, interrupts it there, and checks that the game goes on and
 * that nothing leaks into what follows. The state a player would notice is condensed into one line
 * of text, taken when the level and the next level begin and compared with the same line after the
 * interruption. Each test first records those two baselines, lets the autopilot reach the moment,
 * applies one interruption, and ends by opening the next level from the running game.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/music_keeper.h"
#include "game/core/state_machine.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/level_manager.h"
#include "game/levels/mechanisms/elevator.h"
#include "game/player/puzzles/state_mc_block_move.h"
#include "game/player_gear/camera/camera_follow.h"
#include "playtest/autopilot/fight.h"
#include "playtest/script.h"

namespace Tavrisk {
namespace {

constexpr float kLongestLevel = 600;
/// By then the fighter has landed and the music has faded in.
constexpr float kSettlingTime = 4;
constexpr const char* kNextLevel = "LevelNext";

bool FighterIsIn(std::string_view state) { return Pilot::Fighter() && Pilot::Fighter()->stateMachine->IsIn(state); }

// Looks for Atk anywhere in the state id of the first foe, so it holds in each attack state whose
// id contains that.
bool BossAttacks() {
    const std::vector<Ref<Health>> foes = Fight::Foes();
    return !foes.empty() && foes.front()->stateMachine->CurrentStateId().find("Atk") != std::string::npos;
}

/// Something that takes a while: the autopilot plays `level` until `isReached`, and then the lines of `start` run.
struct Moment {
    const char* name;
    // Arguments of the rooms line; an empty string makes Begin restart PracticeFlight instead.
    const char* level;
    // A plain function pointer, so a lambda stored here cannot capture anything and has to look up
    // the game's state itself.
    bool (*isReached)();
    std::vector<const char*> start;
};

// GoogleTest finds this function by its name and shows the moment's name in its messages instead
// of the bytes of the struct.
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

constexpr const char* kArena = R"(green [{"room": "small_arena", "waves": [{"ranger": 3}]}]
    {"imposeLoadout": true, "loadout": {"comboId1": "ComboSpin", "comboId2": "Combo", "superId": "earthquake"}})";

bool FoeIsNear() {
    const std::vector<Ref<Health>> foes = Fight::Foes();
    return !foes.empty() && Pilot::DistanceTo(foes.front()->Position()) < 3;
}

// An entry without lines leaves start empty, and the interruption then comes as soon as isReached
// holds. Combo and Super wait for a foe closer than 3 and then use their lines to begin the attack
// itself.
const Moment kMoments[] = {
    {"Dialog", R"(green [{"room": "vista"}])", [] { return DialogAI::Statics().playingDialog; }},
    {"Cinematic", R"(green [{"room": "vista"}])", [] { return CameraFollow::Statics().playingCinematic; }},
    {"Combo",
     kArena,
     FoeIsNear,
     {"until @player StateMachine.currentStateId State_MC_Idle", "tap ComboButton2", "wait 0.2",
      "expect @player StateMachine.currentStateId State_MC_Combo"}},
    {"Super",
     kArena,
     FoeIsNear,
     {"call @player Health.AddSuperPoints 10", "wait 0.1", "tap SuperButton",
      "until @player StateMachine.currentStateId State_MC_Super"}},
    {"Elevator", R"(snow [{"room": "elevator"}])", [] { return FindAll<Elevator>().front()->isOn; }, {"wait 0.5"}},
    {"BlockPush", R"(desert [{"room": "push_block"}])",
     [] { return FighterIsIn("State_MC_BlockMove") && GameManager::LocalPlayer<State_MC_BlockMove>()->nextPoint; }},
    {"Mecha", R"(green [{"room": "mecha_nest", "waves": [{"ranger": 2}]}] {"player": "fighter_Pilot"})",
     [] { return FighterIsIn("State_MC_Pilot") && !Fight::Foes().empty(); }},
    {"JetPack", "", [] { return bool(FindWithTag("Foe")); }},
    {"Boss", R"(green [{"room": "warlord_arena", "boss": "warlord_rematch"}])", BossAttacks},
};

/// What a player notices when it is left over from before.
std::string Condition() {
    // The result is text so that two conditions can be compared at once and a failure shows both
    // in full. The fighter and the music are used without a check, so a level that has them must
    // be running; without a main camera the view reads 0.
    const auto usable = [](const char* name) { return FindObject(name) && TouchDriver::CanReach(*FindObject(name)); };
    const Ref<AudioSource> music = MusicKeeper::Statics().instance->audioSource;
    return fmt::format(
        "time {}, physics {}, paused {}, pause button {}, sword {}, stick {}, cinematic {}, view {:.0f}, battle {}, "
        "music {} {} {:.1f}, fighter {}",
        Clock::Scale(), Clock::PhysicsStep(), HUDManager::Statics().gamePaused, usable("PauseButton"),
        usable("SwordButton"), usable("Movement"), CameraFollow::Statics().playingCinematic,
        CameraFollow::Main() ? CameraFollow::Main()->currentOrthoSize : 0, BattleManager::Statics().battleInProgress,
        music->clip.Name(), music->IsPlaying(), music->Volume(), Pilot::Fighter()->stateMachine->CurrentStateId());
}

enum class Interruption { Pause, Restart, Quit, Retry, Revive, SceneChange };
// Indexed by the values of Interruption, and its size sets how many of them are run, so both lists
// need the same order and length.
constexpr const char* kInterruptionNames[] = {"Pause", "Restart", "Quit", "Retry", "Revive", "SceneChange"};

class InterruptionTest : public testing::TestWithParam<std::tuple<Moment, int>> {
protected:
    void Run(const std::vector<const char*>& lines) {
        // A line that throws fails the test and ends Run, so the lines after it are skipped, but
        // the caller carries on.
        for (const char* line : lines) {
            SCOPED_TRACE(line);
            ASSERT_NO_THROW(RunScriptLine(game, line));
        }
    }

    std::string SettledCondition() {
        game.Wait(kSettlingTime);
        return Condition();
    }

    /// Answers how the level began.
    std::string Begin(const Moment& moment) {
        Run({"equip 2-5", "set @static DataManager.money 500", R"(shorten LevelNext valley [{"room": "path"}])"});
        // The next level is opened before the moment's level has run, so its recorded condition
        // cannot hold traces of it.
        game.Restart(kNextLevel);
        nextLevelAtItsStart = SettledCondition();
        RunScriptLine(game, *moment.level ? fmt::format("rooms {}", moment.level) : "restart PracticeFlight");
        scene = game.GetEngine().SceneName();
        return SettledCondition();
    }

    /// A fighter that is held or shielded dies in the first frame in which it can.
    void Die(Pilot& pilot) {
        // The predicate itself deals the damage: each time PlayUntil asks, it hits for all the
        // health that is left, until a hit gets through.
        const auto dies = [fighter = Pilot::Fighter()] {
            fighter->ForceDamage(fighter->currentHealth);
            return !fighter->IsAlive();
        };
        pilot.PlayUntil(dies, 60);
        const Ref<HUDManager> hud = HUDManager::Find();
        ASSERT_TRUE(game.WaitUntil([&] { return hud->revival->IsActive() || hud->gameOver->IsActive(); }, 20));
        game.Wait(1);
    }

    /// Has the autopilot tap through the screens that stand before the level's new start.
    std::string ConditionOfNewStart(Pilot& pilot, Ref<HUDManager> oldHud) {
        // The level starts again under the same scene name, so the name alone would match at once.
        // The old HUD turning null shows that the old scene is gone.
        pilot.PlayUntil([&] { return !oldHud && game.GetEngine().SceneName() == scene; }, 30);
        return SettledCondition();
    }

    void PlayUntilScene(Pilot& pilot, const std::string& name) {
        pilot.PlayUntil([&] { return game.GetEngine().SceneName() == name; }, kLongestLevel);
    }

    void ExpectLevelGoesOn(Pilot& pilot) {
        pilot.PlayUntil([] { return !BattleManager::Statics().battleInProgress; }, kLongestLevel);
        game.Wait(kSettlingTime);
        const Ref<AudioSource> music = MusicKeeper::Statics().instance->audioSource;
        EXPECT_TRUE(music->IsPlaying() && music->Volume() > 0) << Condition();
        EXPECT_EQ(Clock::Scale(), 1);
        PlayUntilScene(pilot, "LevelComplete");
    }

    void ExpectNextLevelUntouched(Pilot& pilot) {
        LevelManager::Statics().instance->OpenScene(kNextLevel);
        PlayUntilScene(pilot, kNextLevel);
        EXPECT_EQ(SettledCondition(), nextLevelAtItsStart);
    }

    Playthrough game{{}};
    std::string scene;
    std::string nextLevelAtItsStart;
};

TEST_P(InterruptionTest, TheGameGoesOnAndNothingIsLeftOver) {
    const auto& [moment, interruption] = GetParam();
    const std::string atTheStart = Begin(moment);
    // Taken before the interruption, because ConditionOfNewStart waits for this very HUD to vanish
    // and Revive looks at its screens.
    const Ref<HUDManager> hud = HUDManager::Find();
    Pilot pilot(game);
    pilot.PlayUntil(moment.isReached, 60);
    Run(moment.start);

    switch (static_cast<Interruption>(interruption)) {
        case Interruption::Pause: {
            // The two frames let the pause take hold before the position is noted; from then on
            // the fighter may move by less than 0.01.
            Run({"tap PauseButton", "frames 2"});
            const Vec3 pausedAt = Pilot::Position();
            game.Wait(3);
            EXPECT_EQ(Clock::Scale(), 0);
            EXPECT_LT(Distance(Pilot::Position(), pausedAt), 0.01f);
            Run({"tap Resume"});
            ExpectLevelGoesOn(pilot);
            break;
        }
        case Interruption::Restart:
            Run({"tap PauseButton", "wait 0.5", "tap PauseMenu/Restart"});
            EXPECT_EQ(ConditionOfNewStart(pilot, hud), atTheStart);
            break;
        case Interruption::Quit:
            Run({"tap PauseButton", "wait 0.5", "tap PauseMenu/Quit", "until scene WorldChooser"});
            game.Wait(1);
            EXPECT_EQ(Clock::Scale(), 1);
            break;
        case Interruption::Retry:
            Die(pilot);
            EXPECT_EQ(ConditionOfNewStart(pilot, hud), atTheStart);
            break;
        case Interruption::Revive:
            Die(pilot);
            // Vehicle levels offer no revival: there the scene changes under the game-over screen.
            if (!hud->revival->IsActive()) break;
            Run({"tap ReviveByGems", "until @player Health.isDead false"});
            ExpectLevelGoesOn(pilot);
            EXPECT_EQ(LevelManager::Statics().playerDeathCount, 1);
            break;
        // Nothing to do here: the shared check below opens the next level right in the middle of
        // the moment.
        case Interruption::SceneChange: break;
    }
    game.Step(2);
    ExpectNextLevelUntouched(pilot);
    EXPECT_EQ(game.Errors(), 0);
}

// Nine moments times six interruptions give 54 tests, with names such as Boss_Retry. GoogleTest
// wants these names unique and made of letters, digits and underscores, which also binds the names
// in both tables.
INSTANTIATE_TEST_SUITE_P(In, InterruptionTest,
                         testing::Combine(testing::ValuesIn(kMoments),
                                          testing::Range(0, static_cast<int>(std::size(kInterruptionNames)))),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<0>(test.param).name,
                                                kInterruptionNames[std::get<1>(test.param)]);
                         });

}  // namespace
}  // namespace Tavrisk
