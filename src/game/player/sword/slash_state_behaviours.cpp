#include <algorithm>
#include <array>

#include "engine/animation/state_behaviour.h"
#include "game/player/sword/player_sword_swoosh.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {

namespace {

/// The clips whose trail the behaviour switches. The charged stroke on the run is not among them: its trail is left to
/// the stroke state.
constexpr std::array<std::string_view, 9> kStrokes{"Slash_R_w",       "Slash_L_w",       "Slash_V_w",
                                                   "Slash_Thrust_w",  "Slash_Charged",   "Slash_R_w_blend",
                                                   "Slash_L_w_blend", "Slash_V_w_blend", "Slash_Thrust_w_blend"};

bool IsStroke(std::string_view state) { return std::ranges::find(kStrokes, state) != kStrokes.end(); }

/// Keeps the sword's trail, and so its hit box, on for as long as a stroke's clip plays.
class SlashStateBehaviour : public StateBehaviour {
    void OnStateEnter(Animator& animator, std::string_view state) override {
        playerSwordSwoosh = animator.Get<PlayerSwordSwoosh>();
        if (playerSwordSwoosh && IsStroke(state)) playerSwordSwoosh->StartTrail();
    }
    void OnStateExit(Animator& /*animator*/, std::string_view state) override {
        if (playerSwordSwoosh && IsStroke(state)) playerSwordSwoosh->EndTrail();
    }

    Ref<PlayerSwordSwoosh> playerSwordSwoosh;
};

/// Starts a new swing, so that the clip can strike an enemy that the one before it struck.
class SlashStateBehaviourHitReset : public StateBehaviour {
    void OnStateEnter(Animator& animator, std::string_view /*state*/) override {
        const Ref<PlayerInventory> inventory = animator.Get<PlayerInventory>();
        if (inventory && inventory->swordAI) inventory->swordAI->ResetHit();
    }
};

/// Marks the last clip of a ground combo: it is a new swing, and leaving it ends the combo.
class SlashStateBehaviourComboExit : public SlashStateBehaviourHitReset {
    void OnStateExit(Animator& animator, std::string_view /*state*/) override { animator.Self().Broadcast("EndCombo"); }
};

/// Marks the fighter's resting states; it has no effect.
class SlashStateBehaviourIdle : public StateBehaviour {};

const Register<SlashStateBehaviour, SlashStateBehaviourHitReset, SlashStateBehaviourComboExit, SlashStateBehaviourIdle>
    types;

}  // namespace

}  // namespace Tavrisk
