/*
 * Moves progress between the `Shared` fields and the preference store, by topic or by single key.
 * `Initialize` guards a single `LoadData`, which loads the main topics, repairs them, applies
 * quality and controls, checks the version and then loads the characters. The later steps lean on
 * the earlier ones: the version check reads the tutorial flag, and loading a character reads the
 * migration flag that the check may set. Savers write to the store first and flush as a separate
 * step, so several writes can share one flush.
 */
#include "game/core/data_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/lighting.h"
#include "game/core/save_keys.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/controls/controls_manager.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

const Register<DataManager> types;

// Stands for a save whose own version cannot be used; the combo migration skips it.
constexpr int kUnstampedVersion = 1;
constexpr int kLastVersionBeforeLevelSplit = 10;
constexpr int kLastVersionWithFreeCombos = 11;
constexpr int kWorldsBeforeLevelSplit = 3;
constexpr int kLevelsInWorld = 20;
constexpr int kGoalsInLevel = 3;
/// Far above anything play can reach, and far enough below the integer limit for sums to be safe.
constexpr int kMostGems = 999'999'999;
constexpr int kMostUpgrades = 100;

Preferences& Store() { return PerEngine<Preferences>(); }

// Walks the whole table, so the keys of a topic may stand anywhere in it. `character` matters to
// the per-character topic; the other callers leave it at 0.
void LoadTopic(SaveTopic topic, int character = 0) {
    for (const SaveKey& key : SaveKeys()) {
        if (key.topic == topic) key.Load(character);
    }
}

void WriteTopic(SaveTopic topic, int character = 0) {
    for (const SaveKey& key : SaveKeys()) {
        if (key.topic == topic) key.Save(character);
    }
}

void SaveTopicKeys(SaveTopic topic, bool flush) {
    WriteTopic(topic);
    if (flush) Store().Flush();
}

void SaveOneKey(std::string_view name, bool flush, int character = 0) {
    SaveKeyNamed(name).Save(character);
    if (flush) Store().Flush();
}

// Only a stored 1 counts as true; 0, 2 or -1 read as false. When the key is absent, `fallback`
// becomes 1 or 0 and passes the same test.
bool LoadFlag(const std::string& key, bool fallback) { return Store().GetInt(key, fallback) == 1; }

// Searches every world, so it tells that the level exists, not which world it belongs to.
bool IsInCatalogue(const std::map<int, World>& worlds, LevelId id) {
    return std::ranges::any_of(worlds, [id](const auto& world) {
        return std::ranges::any_of(world.second.levels, [id](const auto& level) { return level.first == id; });
    });
}

/// A damaged or edited save must not name what does not exist.
void RepairMainValues(DataManager::Shared& data) {
    LevelManager::Shared& levels = LevelManager::Statics();
    const std::map<int, World> worlds = ReadWorlds();
    // `CurrentCharacter` looks the character up with `at`, which throws on an id outside the list.
    if (data.curCharacterId < 0 || data.curCharacterId >= kCharacterCount) data.curCharacterId = 0;
    // World and level are replaced as a pair, so a bad level does not leave the old world beside
    // the first level.
    if (!worlds.contains(levels.currentWorldlId) || !IsInCatalogue(worlds, levels.currentLevelId)) {
        levels.currentWorldlId = kFirstLevel.World();
        levels.currentLevelId = kFirstLevel;
    }
    if (!IsInCatalogue(worlds, data.previousLevelId)) data.previousLevelId = kFirstLevel;
    // For example, -5 becomes 0 and 2'000'000'000 becomes 999'999'999.
    data.money = std::clamp(data.money, 0, kMostGems);
}

void CheckVersion(DataManager::Shared& data) {
    // A save from a newer build counts as unstamped: with `GAME_VERSION` at 16, a stored 20
    // becomes 1. No combo migration runs for it, but it still goes on to the news or to a new
    // stamp.
    if (data.currentVersion > DataManager::GAME_VERSION) data.currentVersion = kUnstampedVersion;
    const int version = data.currentVersion;
    const bool playedUnsplitLevels =
        data.isTutorialCompleted && version != kUnstampedVersion && version <= kLastVersionBeforeLevelSplit;
    if (!playedUnsplitLevels) data.levelConverted = true;

    // A returning player's save at 12 gets only the news. One at 9 gets the combos too, and
    // because its version stays 9 until the panel is closed, the same happens on the next launch.
    if (version == DataManager::GAME_VERSION) return;
    // Versions 2 to 11 qualify. The flag outlasts the stamping below, so `LoadCharacter` still
    // migrates in a run where the version already reads 16.
    if (version > kUnstampedVersion && version <= kLastVersionWithFreeCombos) data.migrateCombos = true;
    // A returning player's save is stamped when the news panel is closed.
    if (data.isTutorialCompleted)
        data.displayNews = true;
    else
        DataManager::SetGameVersion();
}

void LoadCharacter(DataManager::Shared& data, int index) {
    LoadTopic(SaveTopic::Character, index);
    CharacterData& character = data.characterConfigs[index];
    // Character 0 is what `RepairMainValues` falls back to, so it is unlocked whatever the save
    // says.
    if (index == 0) character.unlocked = true;
    for (int* count : {&character.healthUpgradeCount, &character.dashUpgradeCount, &character.speedUpgradeCount,
                       &character.shieldUpgradeCount}) {
        *count = std::clamp(*count, 0, kMostUpgrades);
    }
    if (!data.migrateCombos) return;
    // Only what is absent, or every launch would add them again.
    AddId(character.unlockedComboIds, "ComboSpin");
    AddId(character.unlockedComboIds, "Slash360");
    // Written and flushed here for this character alone, so the migrated combos do not depend on a
    // later `SaveData`.
    SaveOneKey("character_unlocked_combo_ids", true, index);
}

/// Each old level became two, so the stars won on it belong to neither half.
void ForgetStarsOfSplitLevels() {
    // The halves are an odd number and the even one after it, from 1 and 2 up to 19 and 20. When
    // level 3 is completed, the goals of 3 and 4 are set to 0 and their completed flags stay; when
    // it is not, both keep their goals.
    for (int world = 1; world <= kWorldsBeforeLevelSplit; ++world) {
        for (int number = 1; number < kLevelsInWorld; number += 2) {
            const LevelId level = LevelId::Of(world, number);
            if (!LoadFlag(LevelCompletedKey(level), false)) continue;
            for (int goal = 0; goal < kGoalsInLevel; ++goal) {
                Store().SetInt(LevelGoalKey(level, goal), 0);
                Store().SetInt(LevelGoalKey(level.Next(), goal), 0);
            }
        }
    }
}

}  // namespace

void DataManager::Describe(Type<DataManager>& type) {
    using S = Shared;
    type.SharedFields<&S::money, &S::survivalScore, &S::controlsMode, &S::qualityLevel, &S::currentVersion,
                      &S::displayNews, &S::isTutorialCompleted, &S::isTutorialDiamondsCompleted,
                      &S::showTutorialUpgrade, &S::previousLevelId, &S::unlockedWantedPosters, &S::unlockedRewards,
                      &S::chestGoalLevel, &S::chestGoalScore, &S::curDailyRewardId, &S::bonusButtonCount,
                      &S::allowDailyRewards, &S::soundEnabled, &S::musicEnabled, &S::levelSkipCount>()
        .Operations<&DataManager::Initialize, &DataManager::SaveData, &DataManager::SetGameVersion>();
}

void DataManager::Initialize() {
    if (Statics().initialized) return;
    // Set before loading, so that a call arriving during the load returns at once instead of
    // starting a second one.
    Statics().initialized = true;
    LoadData();
}

void DataManager::LoadData() {
    Shared& data = Statics();
    using enum SaveTopic;
    for (const SaveTopic topic : {Main, Quality, Version, Chest, LevelSplit}) LoadTopic(topic);
    RepairMainValues(data);
    ApplyQualityLevel();
    ControlsManager::SetMode(data.controlsMode);
    CheckVersion(data);

    // The list needs its full size before the loop, since `LoadCharacter` indexes it without a
    // check. Blank entries also keep nothing from an earlier load.
    data.characterConfigs.assign(kCharacterCount, {});
    for (int index = 0; index < kCharacterCount; ++index) LoadCharacter(data, index);
}

void DataManager::SaveData() {
    // Writing fields that were never loaded would wipe the save.
    Initialize();
    // Only the main and character topics are written here; sound, rating, rewards and the rest
    // have savers of their own. The flush below also carries whatever those savers left unflushed.
    WriteTopic(SaveTopic::Main);
    for (int index = 0; index < kCharacterCount; ++index) WriteTopic(SaveTopic::Character, index);
    Store().Flush();
    Statics().saved();
}

CharacterData& DataManager::CurrentCharacter() {
    // Before the load the list is empty and `at` would throw. The returned reference points into
    // that list, so it must not be kept across another `LoadData`, which refills it.
    Initialize();
    return Statics().characterConfigs.at(Statics().curCharacterId);
}

void DataManager::SetGameVersion() {
    Statics().currentVersion = GAME_VERSION;
    SaveTopicKeys(SaveTopic::Version, true);
}

void DataManager::SetLevelConvertedAknowledgement(bool reset) {
    // Clearing the stars does not flush. The flush that saves the acknowledgement below carries
    // both, so this must come first.
    if (reset) ForgetStarsOfSplitLevels();
    Statics().levelConvertedAknowledged = true;
    SaveOneKey("level_converted_aknowledged", true);
}

void DataManager::SaveControlsMode() { SaveOneKey("controls_mode", true); }
void DataManager::SaveQualityLevel() { SaveTopicKeys(SaveTopic::Quality, true); }

void DataManager::ApplyQualityLevel() {
    const int chosen = Statics().qualityLevel;
    // 0 stays 0, 2 means the best level, and any other value, such as 1 or 7, gives 1.
    Graphics::SetQualityLevel(chosen == 0 ? 0 : chosen == 2 ? Graphics::kBestQuality : 1);
}

void DataManager::LoadSoundConfig() { LoadTopic(SaveTopic::Sound); }
void DataManager::SaveSoundConfig(bool save) { SaveTopicKeys(SaveTopic::Sound, save); }
void DataManager::LoadRatingState() { LoadTopic(SaveTopic::Rating); }
void DataManager::SaveRatingState() { SaveTopicKeys(SaveTopic::Rating, false); }
void DataManager::LoadLevelSkipData() { LoadTopic(SaveTopic::LevelSkip); }
void DataManager::SaveLevelSkipData(bool save) { SaveTopicKeys(SaveTopic::LevelSkip, save); }
void DataManager::LoadButtonBonus() { LoadTopic(SaveTopic::ButtonBonus); }
void DataManager::SaveButtonBonus(bool save) { SaveTopicKeys(SaveTopic::ButtonBonus, save); }
void DataManager::LoadDailyReward() { LoadTopic(SaveTopic::DailyReward); }
void DataManager::SaveDailyReward(bool save) { SaveTopicKeys(SaveTopic::DailyReward, save); }
void DataManager::LoadFirstDailyReward() { LoadTopic(SaveTopic::FirstDailyReward); }
void DataManager::SaveFirstDailyReward(bool save) { SaveTopicKeys(SaveTopic::FirstDailyReward, save); }
void DataManager::SaveChestGoalData(bool save) { SaveTopicKeys(SaveTopic::Chest, save); }

void DataManager::LoadLevelData(Level& level) {
    // The two fallbacks differ: without a stored key `completed` keeps the value the level came
    // with, while a goal becomes not completed.
    level.completed = LoadFlag(LevelCompletedKey(level.id), level.completed);
    for (int goal = 0; goal < kGoalsInLevel; ++goal) {
        level.goals[goal].completed = LoadFlag(LevelGoalKey(level.id, goal), false);
    }
}

void DataManager::SaveLevelData(const Level& level) {
    Store().SetInt(LevelLockedKey(level.id), Level::locked);
    Store().SetInt(LevelCompletedKey(level.id), level.completed);
    for (int goal = 0; goal < kGoalsInLevel; ++goal) {
        Store().SetInt(LevelGoalKey(level.id, goal), level.goals[goal].completed);
    }
}

void DataManager::SaveWorldData(const World& world) { Store().SetInt(WorldLockedKey(world.id), World::locked); }

bool DataManager::IsPosterFound(const std::string& id) {
    Initialize();
    return ContainsId(Statics().unlockedWantedPosters, id);
}

void DataManager::SetPosterFound(const std::string& id, bool save) {
    Initialize();
    // The list is written only when `AddId` returns true. With `save` false the write waits for a
    // later flush.
    if (AddId(Statics().unlockedWantedPosters, id)) SaveOneKey("unlocked_poster_ids", save);
}

bool DataManager::IsRewardUnlocked(const std::string& id) {
    Initialize();
    return ContainsId(Statics().unlockedRewards, id);
}

void DataManager::SetRewardUnlocked(const std::string& id, bool save) {
    Initialize();
    if (AddId(Statics().unlockedRewards, id)) SaveOneKey("unlocked_reward_ids", save);
}

IdList DataManager::GetDataArray(const std::string& key, const std::string& defaultValue) {
    const std::string text = Store().GetString(key, defaultValue);
    // Without this check an empty text would give a list of one empty id instead of an empty list.
    if (text.empty()) return {};
    // One id is there from the start to take the letters before the first separator. "a;b" gives
    // "a" and "b"; "a;" gives "a" and an empty id.
    IdList ids(1);
    for (const char letter : text) {
        if (letter == ';')
            ids.emplace_back();
        else
            ids.back() += letter;
    }
    return ids;
}

void DataManager::SetDataArray(const std::string& key, const IdList& ids) {
    // An empty list becomes an empty text. An id must not contain ";", or it would come back as
    // two.
    Store().SetString(key, fmt::format("{}", fmt::join(ids, ";")));
}

}  // namespace Tavrisk
