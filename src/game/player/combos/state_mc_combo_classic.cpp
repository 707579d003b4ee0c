/*
 * Runs the two ground combos, which differ in the intro clip and in the name their hits carry. The
 * caller sets comboIntro, and optionally a walk to continue, before entry; entry sends the intro
 * and grade to the peers, which check both before playing. Movement is then driven on the owner by
 * joystick or lunge, while relayed sword contacts are judged and applied by the peer that owns the
 * enemy.
 */
#include "game/player/combos/state_mc_combo_classic.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"
#include "game/player/blow_check.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

constexpr float kClipSpeed = 0.8f;
constexpr int kBattleBonus = 1;

const Register<State_MC_ComboClassic> types;

}  // namespace

void State_MC_ComboClassic::Describe(Type<State_MC_ComboClassic>& type) {
    using T = State_MC_ComboClassic;
    type.Base<ComboState>()
        .Operations<&T::EndCombo>()
        .OwnerRemotes<&T::RpcLaunchComboClassic, &T::ComboClassicSwordHitEnemy>();
}

void State_MC_ComboClassic::OnInit() {
    AllowEach({"State_MC_Hit", "State_MC_Death", "State_MC_Dash", "State_MC_Shoot", "State_MC_Slash",
               "State_MC_Super_Charge", "State_MC_Slash_Charge"});
}

// Any intro other than "Combo_Spin", an empty one included, counts as "Slash360".
std::string State_MC_ComboClassic::ComboName() const { return comboIntro == "Combo_Spin" ? "ComboSpin" : "Slash360"; }

void State_MC_ComboClassic::OnEnter() {
    BeginCombo(kClipSpeed);
    NewSwing();
    SendToAll<&State_MC_ComboClassic::RpcLaunchComboClassic>(static_cast<int>(ComboManager::GetComboType()),
                                                             comboIntro);
    StartTargeting();
    // Must follow StartTargeting, which has just called SetClosestTarget: if that took up a foe,
    // moveToPosition is now false and the interrupted walk is not resumed.
    if (moveToPosition && navMeshAgent) {
        navMeshAgent->SetEnabled(true);
        navMeshAgent->SetDestination(moveToPositionVector);
        navMeshAgent->Resume();
    }
    State_MC_Combo::Statics().comboInProgress = ComboName();
}

void State_MC_ComboClassic::RpcLaunchComboClassic(int comboType, const std::string& intro) {
    // The text is used as a clip name and stored on the sword, so just the two known intros are
    // let through.
    const bool known = intro == "Slash_360_Intro" || intro == "Combo_Spin";
    if (!NetChecks::Accept(IsComboGrade(comboType) && known, "no such combo")) return;
    // Kept on the receiving copy too, because the peer that owns the enemy derives the name passed
    // to Strike from its own comboIntro.
    comboIntro = intro;
    if (const Ref<Sword> sword = CurrentSword()) sword->gestureName = intro;
    Launch(comboType, intro);
}

void State_MC_ComboClassic::OnUpdate() {
    KeepTrail();
    if (!IsMine()) return;
    // A held joystick takes precedence over the lunge; the two do not move the fighter in the same
    // update.
    if (IsJoystickHeld())
        SteerByJoystick();
    else
        StepLunge(kLungeMetresPerFrame);
}

void State_MC_ComboClassic::OnExit() {
    FinishCombo();
    // Forgets the walk, so that the next combo does not head for an old destination unless the
    // flag is set again.
    moveToPosition = false;
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void State_MC_ComboClassic::EndCombo() {
    if (IsMine()) Exit();
}

void State_MC_ComboClassic::SetClosestTarget() {
    if (FaceAndLunge(GetClosestObject(Utils::TAG_FOE, false))) moveToPosition = false;
}

void State_MC_ComboClassic::OnEnemyHit(int enemyNetId, const Hit& hit) {
    if (IsCurrent()) RelayHit<&State_MC_ComboClassic::ComboClassicSwordHitEnemy>(enemyNetId, hit);
}

void State_MC_ComboClassic::ComboClassicSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type,
                                                      int hitID, Vec3 effect, int sourceId) {
    const Ref<Health> enemy = GameManager::FindHealth(enemyNetId);
    // A contact with an unknown id ends here and is not counted, unlike in the aerial combo.
    if (!enemy) return;
    if (enemy->IsMine()) {
        const Hit hit{damage, position, type, hitID, effect, sourceId, ""};
        if (!IsPlausibleBlow(BlowKind::GroundCombo, *this, *enemy, hit)) return;
        Strike(*enemy, hit, ComboName());
    }
    CountContact(sourceId, kBattleBonus);
}

}  // namespace Tavrisk
