#pragma once

/// The ids under which every kind of enemy and prop registers its own form of a standard state.
namespace Tavrisk::EnemyStateId {

inline constexpr const char* MOVE = "State_ERC_Move";
inline constexpr const char* IDLE = "State_ERC_Idle";
inline constexpr const char* GUARD = "State_ERC_Idle_Atk";
inline constexpr const char* ATTACK = "State_ERC_Attack";
inline constexpr const char* HIT = "State_ERC_Hit";
inline constexpr const char* DEATH = "State_ERC_Death";
inline constexpr const char* STUNNED = "State_ERC_Stunned";
inline constexpr const char* AVOID = "State_EMC_Avoid";
inline constexpr const char* AIM = "State_EGC_Aim";
inline constexpr const char* VANISH = "State_EBC_Vanish";
inline constexpr const char* ENTER = "State_E_Enter";
inline constexpr const char* PROP_HIT = "State_ED_Hit";
inline constexpr const char* PROP_DEATH = "State_ED_Death";

}  // namespace Tavrisk::EnemyStateId
