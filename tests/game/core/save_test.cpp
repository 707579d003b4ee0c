/*
 * Checks how progress is written to the preferences, read back after a restart, migrated from
 * older versions and repaired when values make no sense. Tests put raw values into Store(), let
 * DataManager load them and compare Data(), or go the other way round. Loading happens at
 * Initialize or at the first use of CurrentCharacter, so raw values must be in place before
 * either. Restart begins with a new engine and, unless given a folder, an empty store.
 */
#include <cmath>

#include "engine/render/lighting.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/controls/controls_manager.h"
#include "services/preferences.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class SaveTest : public EngineTest {
protected:
    // Both helpers look their object up at each call, because a reference kept across Restart
    // would belong to the engine before it.
    static Preferences& Store() { return PerEngine<Preferences>(); }
    static DataManager::Shared& Data() { return DataManager::Statics(); }
};

TEST_F(SaveTest, ANewPlayerGetsTheDefaultsAndAStampedVersion) {
    DataManager::Initialize();
    const CharacterData& character = DataManager::CurrentCharacter();
    EXPECT_TRUE(character.unlocked);
    EXPECT_EQ(character.swordId, "default");
    // The default sword is worn without being listed as unlocked.
    EXPECT_EQ(character.unlockedSwordIds, IdList{});
    EXPECT_EQ(character.selectedComboIds, IdList{"ComboSpin"});
    EXPECT_EQ(Data().qualityLevel, 1);
    // A new player has no old levels to convert, so both flags start out as done.
    EXPECT_TRUE(Data().levelConverted && Data().levelConvertedAknowledged);
    EXPECT_FALSE(Data().displayNews);
    EXPECT_EQ(Store().GetInt("cur_game_version"), 16);
}

TEST_F(SaveTest, ProgressIsStoredUnderItsKeysAndSurvivesARestart) {
    const TempDir folder;
    // Both runs share this folder, which is how the second one finds what the first one saved.
    Restart({.dataDir = folder.Path()});
    LevelManager::SetCurrentLevel(25.5f);
    Level& level = *LevelManager::Statics().currentLevel;
    level.completed = true;
    level.goals[2].completed = true;
    DataManager::SaveLevelData(level);
    Data().money = 420;
    Data().controlsMode = 2;
    Data().isTutorialCompleted = true;
    Data().qualityLevel = 2;
    DataManager::SaveQualityLevel();
    DataManager::CurrentCharacter().gunId = "twin";
    DataManager::CurrentCharacter().unlockedGunIds = {"cork", "twin"};
    DataManager::CurrentCharacter().shieldUpgradeCount = 2;
    int uploads = 0;
    Data().saved.Add(nullptr, [&] { ++uploads; });
    DataManager::SaveData();
    EXPECT_EQ(uploads, 1);

    Restart({.dataDir = folder.Path()});
    // Character keys start with the character's index, level keys carry the id as "25.5", and
    // lists are joined with semicolons. An empty list is still written, as an empty text. The
    // previous level is 10 because that is where a new player starts.
    const Preferences::Values expected{{"money", 420},
                                       {"tutorial_completed", 1},
                                       {"cur_world_id", 2},
                                       {"cur_level_id_v2", 25.5f},
                                       {"prev_level_id", 10.0f},
                                       {"unlocked_poster_ids", ""},
                                       {"0character_gun_id", "twin"},
                                       {"0character_unlocked_gun_ids", "cork;twin"},
                                       {"0character_shield_upgrade_count", 2},
                                       {"level_25.5_locked", 0},
                                       {"level_25.5_completed", 1},
                                       {"level_25.5_goal_1", 0},
                                       {"level_25.5_goal_2", 1}};
    for (const auto& [key, value] : expected) EXPECT_TRUE(Store().HasKey(key) && Store().All().at(key) == value) << key;
    // Saving writes nothing for topics that were not touched.
    EXPECT_FALSE(Store().HasKey("chest_goal_lvl") || Store().HasKey("SOUND_ENABLED") ||
                 Store().HasKey("level_converted"));

    // This call loads the saved data, so it has to come before the checks that read the shared
    // fields directly.
    EXPECT_EQ(DataManager::CurrentCharacter().unlockedGunIds, (IdList{"cork", "twin"}));
    EXPECT_EQ(Data().money, 420);
    EXPECT_EQ(LevelManager::Statics().currentLevelId, 25.5f);
    EXPECT_EQ(LevelManager::FindLevel(25.5f)->StarCount(), 1);
    EXPECT_TRUE(ControlsManager::Statics().gestureMove);
    // The stored quality of 2 is level 3 for the renderer; the two scales are not the same.
    EXPECT_EQ(Graphics::QualityLevel(), 3);
    // Moves the engine off the folder before the folder is deleted at the end of the test.
    Restart();
}

TEST_F(SaveTest, SavingBeforeLoadingKeepsTheOldProgress) {
    Store().SetInt("money", 77);
    // Nothing has been loaded, so the money in memory is not the player's; writing it would
    // replace the 77.
    DataManager::SaveData();
    EXPECT_EQ(Store().GetInt("money"), 77);
}

TEST_F(SaveTest, OlderSavesAreMigratedByTheirVersion) {
    struct Case {
        int stored;
        bool tutorial;
        int version;
        bool news;
        bool combos;
        bool converted;
    };
    // Stored versions 2, 5, 10 and 11 are granted the two combos; 1, 12, 16 and 20 are not.
    // Versions 2 and 10 still have levels to convert. Version 5 has not finished the tutorial, so
    // it moves straight to 16 without news. Version 20 is newer than the game and is treated as 1.
    for (const Case& c : {Case{1, true, 1, true, false, true}, Case{2, true, 2, true, true, false},
                          Case{5, false, 16, false, true, true}, Case{10, true, 10, true, true, false},
                          Case{11, true, 11, true, true, true}, Case{12, true, 12, true, false, true},
                          Case{16, true, 16, false, false, true}, Case{20, true, 1, true, false, true}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        Store().SetInt("cur_game_version", c.stored);
        Store().SetInt("tutorial_completed", c.tutorial);
        DataManager::Initialize();
        // Read before LoadData, so this is the state that Initialize alone leaves behind.
        EXPECT_EQ(Data().levelConverted, c.converted);
        DataManager::LoadData();
        EXPECT_EQ(Data().currentVersion, c.version);
        EXPECT_EQ(Data().displayNews, c.news);
        EXPECT_EQ(Store().GetString("0character_unlocked_combo_ids"), c.combos ? "ComboSpin;Slash360" : "");
    }
    Restart();
    Store().SetInt("cur_game_version", 5);
    Store().SetString("0character_unlocked_combo_ids", "ComboSpin;Slash360");
    // A player who already has both combos must not get them a second time.
    EXPECT_EQ(DataManager::CurrentCharacter().unlockedComboIds, (IdList{"ComboSpin", "Slash360"}));
}

TEST_F(SaveTest, ResettingSplitLevelsTakesBackTheStarsOfBothHalves) {
    // Levels 39 and 39.5 are the halves of a split level and lose their stars; 11 and 40 lie
    // outside it and must keep theirs.
    for (const char* key : {"level_39_completed", "level_39_goal_0", "level_39.5_goal_2", "level_11_goal_0",
                            "level_40_completed", "level_40_goal_0"}) {
        Store().SetInt(key, 1);
    }
    DataManager::SetLevelConvertedAknowledgement(true);
    EXPECT_EQ(Store().GetInt("level_39_goal_0") + Store().GetInt("level_39.5_goal_2"), 0);
    EXPECT_EQ(Store().GetInt("level_11_goal_0") + Store().GetInt("level_40_goal_0"), 2);
    EXPECT_EQ(Store().GetInt("level_converted_aknowledged"), 1);
}

TEST_F(SaveTest, AbsurdValuesFallBackToSoundOnes) {
    // Not a number, far too large, neither whole nor a half, and negative: each one sends the
    // player back to level 10. The world then falls back to 1 as well, although 3 was stored.
    for (const float levelId : {NAN, 1e30f, 10.25f, -3.0f}) {
        Restart();
        Store().SetFloat("cur_level_id_v2", levelId);
        Store().SetInt("cur_world_id", 3);
        Store().SetInt("cur_character_id", 7);
        // Text under a number's key, and a number under a text's key below, count as missing. A
        // flag of 2 counts as not set.
        Store().SetString("money", "lots");
        Store().SetInt("tutorial_completed", 2);
        Store().SetInt("0character_sword_id", 5);
        Store().SetInt("0character_health_upgrade_count", -9);
        EXPECT_EQ(DataManager::CurrentCharacter().swordId, "default");
        EXPECT_EQ(DataManager::CurrentCharacter().healthUpgradeCount, 0);
        EXPECT_EQ(Data().money, 0);
        EXPECT_FALSE(Data().isTutorialCompleted);
        EXPECT_EQ(LevelManager::Statics().currentWorldlId, 1);
        EXPECT_EQ(LevelManager::Statics().currentLevelId, 10.0f);
    }
    // Money is kept between 0 and 999999999, so -40 loads as 0 and the largest int as the upper
    // limit.
    for (const auto& [stored, loaded] : {std::pair{-40, 0}, std::pair{2'147'483'647, 999'999'999}}) {
        Restart();
        Store().SetInt("money", stored);
        DataManager::Initialize();
        EXPECT_EQ(Data().money, loaded);
    }
}

TEST_F(SaveTest, ListsKeepEmptyPiecesAndAPosterIsWrittenOnce) {
    Store().SetString("unlocked_poster_ids", "a;;b");
    DataManager::SetPosterFound("c", true);
    const int flushes = Store().FlushCount();
    // The poster is already known, so this must neither add it again nor write to disk; the flush
    // count shows that.
    DataManager::SetPosterFound("c", true);
    EXPECT_EQ(Data().unlockedWantedPosters, (IdList{"a", "", "b", "c"}));
    EXPECT_EQ(Store().GetString("unlocked_poster_ids"), "a;;b;c");
    EXPECT_EQ(Store().FlushCount(), flushes);
}

TEST_F(SaveTest, ATopicFlushesOnlyWhenAsked) {
    DataManager::LoadButtonBonus();
    // The count starts at 5, so 4 in the store proves that the value was written even though
    // nothing was flushed.
    --Data().bonusButtonCount;
    DataManager::SaveButtonBonus(false);
    EXPECT_EQ(Store().GetInt("BUTTON_REWARD_COUNT"), 4);
    EXPECT_EQ(Store().FlushCount(), 0);
    DataManager::SaveButtonBonus(true);
    EXPECT_EQ(Store().FlushCount(), 1);
}

}  // namespace
}  // namespace Tavrisk
