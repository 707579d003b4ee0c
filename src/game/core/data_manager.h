#pragma once

#include "engine/scene/scene.h"
#include "game/levels/level_id.h"
#include "game/meta/items/character_data.h"

namespace Tavrisk {

struct Level;
struct World;

/// Holds the player's progress and moves it to and from the preference store, by the table in save_keys.h.
class DataManager {
public:
    /// The save format of this build.
    static constexpr int GAME_VERSION = 16;

    struct Shared {
        bool initialized = false;
        int currentVersion = 0;
        bool displayNews = false;
        bool migrateCombos = false;
        bool levelConverted = false;
        bool levelConvertedAknowledged = false;

        /// Gems.
        int money = 0;
        int survivalScore = 0;
        int controlsMode = 0;
        int qualityLevel = 1;
        int curCharacterId = 0;
        /// Empty until loaded.
        std::vector<CharacterData> characterConfigs;
        bool isTutorialCompleted = false;
        bool isTutorialDiamondsCompleted = false;
        /// The upgrade tutorial has been shown since the program started; not saved.
        bool showTutorialUpgrade = false;
        /// The highest level completed so far.
        LevelId previousLevelId = kFirstLevel;
        IdList unlockedWantedPosters;
        IdList unlockedRewards;
        int chestGoalLevel = 0;
        int chestGoalScore = 0;

        // Topics, loaded by the screens that need them.
        std::string lastDailyRewardTime;
        int curDailyRewardId = 0;
        std::string lastBonusRewardTime;
        int bonusButtonCount = 5;
        bool allowDailyRewards = false;
        bool firstTimeDailyRewards = false;
        bool soundEnabled = true;
        bool musicEnabled = true;
        bool ratingPopupShowed = false;
        int homeLaunchCount = 0;
        std::string levelSkipDate;
        int levelSkipCount = 2;

        /// Raised at the end of `SaveData`, once the store is flushed: the moment to upload the cloud copy.
        Event<> saved;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// Runs `LoadData` the first time; calling it again is harmless.
    static void Initialize();
    /// Reads the main and per-character values, and migrates an older save.
    static void LoadData();
    /// Writes the main and per-character values and flushes the store.
    static void SaveData();
    /// The saved state of the current character; loads the save when needed.
    static CharacterData& CurrentCharacter();

    static void SetGameVersion();
    /// With `reset`, the stars of levels that were split in two are taken back.
    static void SetLevelConvertedAknowledgement(bool reset);
    static void SaveControlsMode();
    static void SaveQualityLevel();
    static void ApplyQualityLevel();

    // A saver flushes the store only when `save` is true.
    static void LoadSoundConfig();
    static void SaveSoundConfig(bool save);
    static void LoadRatingState();
    static void SaveRatingState();
    static void LoadLevelSkipData();
    static void SaveLevelSkipData(bool save);
    static void LoadButtonBonus();
    static void SaveButtonBonus(bool save);
    static void LoadDailyReward();
    static void SaveDailyReward(bool save);
    static void LoadFirstDailyReward();
    static void SaveFirstDailyReward(bool save);
    static void SaveChestGoalData(bool save);

    // These never flush: their callers go on to `SaveData`.
    static void LoadLevelData(Level& level);
    static void SaveLevelData(const Level& level);
    static void SaveWorldData(const World& world);

    static bool IsPosterFound(const std::string& id);
    static void SetPosterFound(const std::string& id, bool save);
    static bool IsRewardUnlocked(const std::string& id);
    static void SetRewardUnlocked(const std::string& id, bool save);

    /// An id list is stored as one text, joined with ";".
    static IdList GetDataArray(const std::string& key, const std::string& defaultValue);
    static void SetDataArray(const std::string& key, const IdList& ids);

    static void Describe(Type<DataManager>& type);
};

}  // namespace Tavrisk
