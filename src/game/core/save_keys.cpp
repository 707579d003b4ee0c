/*
 * Ties each stored key to the live field that holds its value in one compile-time table, and loads
 * or saves rows of that table through the Preferences store. A row keeps a function that finds its
 * field at call time; Load and Save pass the resulting typed pointer to std::visit, and the
 * pointed-to type selects the LoadField or SaveField overload. Adding a value therefore means
 * adding a row, as long as its type already has both overloads. Level and world flags have no
 * rows: the functions at the end only build their key text.
 */
#include "game/core/save_keys.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

using Data = DataManager::Shared;
using Levels = LevelManager::Shared;
using Topic = SaveTopic;
using enum CloudRule;

// Holds std::monostate, so Or finds no value in it and hands the store the field's present value
// as the default.
constexpr SaveKey::Fallback kAsItIs;

// Derives the stored form from the field type, so a row cannot disagree with its own field.
// LevelId needs its own test because it is not an integral type and would otherwise be classed as
// String. A bool is integral and becomes Int, while texts and id lists fall through to String.
template <class Field>
constexpr StoredAs StorageOf() {
    if constexpr (std::is_same_v<Field, LevelId>) return StoredAs::Float;
    return std::is_integral_v<Field> ? StoredAs::Int : StoredAs::String;
}

// Only CharacterData exists once per character and uses the index. Every other owner is a single
// object for the engine, and the argument is ignored.
template <class Owner>
Owner& OwnerOfFields(int character) {
    if constexpr (std::is_same_v<Owner, CharacterData>)
        return DataManager::Statics().characterConfigs.at(character);
    else
        return PerEngine<Owner>();
}

// Takes the member as a template argument, so both the owner class and the field type are deduced
// from it and the table needs to name neither.
template <auto Member>
constexpr SaveKey Row(std::string_view name, Topic topic, CloudRule cloud, SaveKey::Fallback fallback) {
    using Parts = detail::Member<decltype(Member)>;
    // The lambda captures nothing, which lets it convert to the plain function pointer in SaveKey.
    // The owner is looked up on each call, so the table can be a compile-time constant although
    // the objects it leads to exist only at run time.
    auto field = [](int character) -> SaveKey::Field {
        return &(OwnerOfFields<typename Parts::Class>(character).*Member);
    };
    return {name, topic, cloud, fallback, field, StorageOf<typename Parts::Field>()};
}

// Fixes the topic to Character, which is what makes SaveKey::Key put the index in front. A
// per-character field entered through plain Row with another topic would share one key among all
// characters.
template <auto Member>
constexpr SaveKey CharacterRow(std::string_view name, CloudRule cloud, SaveKey::Fallback fallback) {
    return Row<Member>(name, Topic::Character, cloud, fallback);
}

// Released saves hold these keys: their spelling, slips included, must never change.
constexpr SaveKey kKeys[] = {
    Row<&Data::money>("money", Topic::Main, Required, 0),
    Row<&Data::levelConverted>("level_converted", Topic::LevelSplit, Optional, 0),
    Row<&Data::levelConvertedAknowledged>("level_converted_aknowledged", Topic::LevelSplit, Optional, 1),
    Row<&Data::survivalScore>("survival_score_1", Topic::Main, Optional, 0),
    Row<&Data::currentVersion>("cur_game_version", Topic::Version, Optional, 1),
    Row<&Data::controlsMode>("controls_mode", Topic::Main, Optional, 0),
    Row<&Data::curCharacterId>("cur_character_id", Topic::Main, Required, 0),
    Row<&Data::isTutorialCompleted>("tutorial_completed", Topic::Main, Required, 0),
    Row<&Data::isTutorialDiamondsCompleted>("tutorial_diamonds_completed", Topic::Main, Required, 0),
    Row<&Levels::currentWorldlId>("cur_world_id", Topic::Main, Required, kAsItIs),
    Row<&Levels::currentLevelId>("cur_level_id_v2", Topic::Main, Optional, kAsItIs),
    Row<&Data::unlockedWantedPosters>("unlocked_poster_ids", Topic::Main, Required, ""),
    Row<&Data::unlockedRewards>("unlocked_reward_ids", Topic::Main, Required, ""),

    CharacterRow<&CharacterData::unlocked>("character_unlocked", Required, 0),
    CharacterRow<&CharacterData::colorId>("character_color_id", Required, "default"),
    CharacterRow<&CharacterData::tieColorId>("character_tie_color_id", Required, "default"),
    CharacterRow<&CharacterData::clothId>("character_cloth_id", Required, "default"),
    CharacterRow<&CharacterData::swordId>("character_sword_id", Required, "default"),
    CharacterRow<&CharacterData::gunId>("character_gun_id", Required, "default"),
    CharacterRow<&CharacterData::maskId>("character_mask_id", Required, "default"),
    CharacterRow<&CharacterData::superId>("character_super_id", Required, "default"),
    CharacterRow<&CharacterData::braceletId>("character_bracelet_id", Optional, "default"),
    CharacterRow<&CharacterData::healthUpgradeCount>("character_health_upgrade_count", Required, 0),
    CharacterRow<&CharacterData::dashUpgradeCount>("character_dash_upgrade_count", Required, 0),
    CharacterRow<&CharacterData::speedUpgradeCount>("character_speed_upgrade_count", Optional, 0),
    CharacterRow<&CharacterData::shieldUpgradeCount>("character_shield_upgrade_count", Optional, 0),
    CharacterRow<&CharacterData::unlockedColorIds>("character_unlocked_color_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedTieColorIds>("character_unlocked_tie_color_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedClothIds>("character_unlocked_cloth_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedSwordIds>("character_unlocked_sword_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedGunIds>("character_unlocked_gun_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedMaskIds>("character_unlocked_mask_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedComboIds>("character_unlocked_combo_ids", Optional, "ComboSpin"),
    CharacterRow<&CharacterData::selectedComboIds>("character_selected_combo_ids", Optional, "ComboSpin"),
    CharacterRow<&CharacterData::unlockedSuperIds>("character_unlocked_super_ids", Required, ""),
    CharacterRow<&CharacterData::unlockedBraceletIds>("character_unlocked_bracelet_ids", Optional, ""),

    Row<&Data::lastDailyRewardTime>("DAILY_REWARD_TIME", Topic::DailyReward, Required, ""),
    Row<&Data::curDailyRewardId>("DAILY_REWARD_ID", Topic::DailyReward, Required, 0),
    Row<&Data::allowDailyRewards>("ALLOW_DAILY_REWARD", Topic::FirstDailyReward, Required, 0),
    Row<&Data::firstTimeDailyRewards>("FIRST_DAILY_REWARD", Topic::FirstDailyReward, Required, 0),

    Row<&Data::previousLevelId>("prev_level_id", Topic::Main, Never, kFirstLevel.value),
    Row<&Data::qualityLevel>("quality_level", Topic::Quality, Never, 1),
    Row<&Data::chestGoalLevel>("chest_goal_lvl", Topic::Chest, Never, 0),
    Row<&Data::chestGoalScore>("chest_goal_score", Topic::Chest, Never, 0),
    Row<&Data::soundEnabled>("SOUND_ENABLED", Topic::Sound, Never, 1),
    Row<&Data::musicEnabled>("MUSIC_ENABLED", Topic::Sound, Never, 1),
    Row<&Data::ratingPopupShowed>("RATING_POPUP_SHOWED", Topic::Rating, Never, 0),
    Row<&Data::homeLaunchCount>("HOME_LAUNCH_COUNT", Topic::Rating, Never, 0),
    Row<&Data::levelSkipDate>("level_skip_date", Topic::LevelSkip, Never, ""),
    Row<&Data::levelSkipCount>("level_skip_count", Topic::LevelSkip, Never, 2),
    Row<&Data::lastBonusRewardTime>("BUTTON_REWARD_TIME", Topic::ButtonBonus, Never, ""),
    Row<&Data::bonusButtonCount>("BUTTON_REWARD_COUNT", Topic::ButtonBonus, Never, 5),
};

Preferences& Store() { return PerEngine<Preferences>(); }

// Returns the fallback only when it holds exactly type T, with no conversion between alternatives.
// The fallback 1 of quality_level is found when int is asked for, but an int fallback on a LevelId
// field would be passed over, since that overload asks for float.
template <class T>
T Or(const SaveKey::Fallback& fallback, T current) {
    const T* given = std::get_if<T>(&fallback);
    return given ? *given : current;
}

void LoadField(const std::string& key, const SaveKey::Fallback& fallback, int& field) {
    field = Store().GetInt(key, Or(fallback, field));
}
void LoadField(const std::string& key, const SaveKey::Fallback& fallback, bool& field) {
    // Fallback has no bool alternative, so the default is asked for as int. A field that is true
    // is passed as 1 and survives a missing key under kAsItIs. Any stored number other than 1,
    // such as 2, reads as false.
    field = Store().GetInt(key, Or<int>(fallback, field)) == 1;
}
void LoadField(const std::string& key, const SaveKey::Fallback& fallback, LevelId& field) {
    field = Store().GetFloat(key, Or(fallback, field.value));
}
void LoadField(const std::string& key, const SaveKey::Fallback& fallback, std::string& field) {
    // Unlike the numeric overloads, this one does not consult the field's present value, so a text
    // row has to state its own fallback.
    field = Store().GetString(key, Or(fallback, ""));
}
void LoadField(const std::string& key, const SaveKey::Fallback& fallback, IdList& field) {
    // The fallback is list text in its stored form and is handed to the same parser as a saved
    // list, as with "ComboSpin" for the combo lists.
    field = DataManager::GetDataArray(key, Or(fallback, ""));
}

// Serves flags too: a bool promotes to int and is written as 1 or 0, which is what the bool
// overload of LoadField compares against.
void SaveField(const std::string& key, int field) { Store().SetInt(key, field); }
void SaveField(const std::string& key, LevelId field) { Store().SetFloat(key, field.value); }
void SaveField(const std::string& key, const std::string& field) { Store().SetString(key, field); }
void SaveField(const std::string& key, const IdList& field) { DataManager::SetDataArray(key, field); }

}  // namespace

std::string SaveKey::Key(int character) const {
    // No separator stands between index and name: character 0 stores its colour under
    // "0character_color_id", while money stays "money" whatever index is passed.
    return topic == SaveTopic::Character ? fmt::format("{}{}", character, name) : std::string(name);
}

void SaveKey::Load(int character) const {
    // The loading overloads take the field by non-const reference, so the match is exact and a
    // bool can never slip into the int version.
    std::visit([&](auto* value) { LoadField(Key(character), fallback, *value); }, field(character));
}

void SaveKey::Save(int character) const {
    std::visit([&](const auto* value) { SaveField(Key(character), *value); }, field(character));
}

std::span<const SaveKey> SaveKeys() { return kKeys; }

const SaveKey& SaveKeyNamed(std::string_view name) {
    // Compares the bare row name, without a character index: "character_color_id" is found,
    // "0character_color_id" is not. The result refers into the static table and stays valid for
    // the whole run.
    const auto* found = std::ranges::find(kKeys, name, &SaveKey::name);
    if (found == std::end(kKeys)) throw std::logic_error(fmt::format("no saved key is called {}", name));
    return *found;
}

// The three level keys all embed KeyText, so changing what it returns would leave flags saved
// under the earlier text unfound.
std::string LevelLockedKey(LevelId level) { return fmt::format("level_{}_locked", level.KeyText()); }
std::string LevelCompletedKey(LevelId level) { return fmt::format("level_{}_completed", level.KeyText()); }
std::string LevelGoalKey(LevelId level, int goal) { return fmt::format("level_{}_goal_{}", level.KeyText(), goal); }
// World 3 gives "world_3_locked".
std::string WorldLockedKey(int world) { return fmt::format("world_{}_locked", world); }

}  // namespace Tavrisk
