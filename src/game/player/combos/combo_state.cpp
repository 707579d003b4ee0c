/*
 * Gives the aerial and ground combos a common start, retargeting loop, hit bonus and clean-up. A
 * derived state calls BeginCombo and StartTargeting on entry, Launch from its remote call so that
 * the clip variant follows the grade that was sent, Strike where the target is owned, and
 * FinishCombo on exit.
 */
#include "game/player/combos/combo_state.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "game/core/health.h"
#include "game/core/hexa_shield.h"
#include "game/core/hud/hud_widgets.h"
#include "game/player/combos/state_mc_combo.h"

namespace Tavrisk {
namespace {

constexpr std::array kGrades{"combo_none",  "combo_nice",    "combo_great",
                             "combo_crazy", "combo_amazing", "combo_marvelous"};
constexpr int kTopGrade = static_cast<int>(kGrades.size()) - 1;
constexpr float kTargetInterval = 0.1f;

}  // namespace

void ComboState::Describe(Type<ComboState>& type) { type.Base<State>().Operations<&ComboState::ResetHit>(); }

void ComboState::BeginCombo(float clipSpeed) {
    ListenToSword();
    animator->SetFloat("ComboSpeed", clipSpeed);
    if (const Ref<DamageImage> damageImage = DamageImage::Find()) damageImage->Flash(kWhite);
}

void ComboState::Launch(int comboType, std::string_view intro) {
    // The inner cap limits the rank before the bonus is added, the outer one limits the sum: rank
    // 4 with a bonus of 3 gives min(4 + 3, 5) = 5, the last of the six grades.
    const int grade = std::min(std::min(comboType, kTopGrade) + health->comboBonusDuration, kTopGrade);
    if (grade >= 0) {
        // Writes all the flags, so that the previous combo's grade does not stay set beside the
        // new one.
        for (int i = 0; i <= kTopGrade; ++i) animator->SetBool(kGrades[i], i == grade);
    }
    animator->Replay(intro);
    SwitchTrail(true);
}

bool ComboState::IsComboGrade(int comboType) { return comboType >= 0 && comboType <= kTopGrade; }

void ComboState::StartTargeting() {
    SetClosestTarget();
    StartRoutine<&ComboState::SetClosestTargetRoutine>();
}

Routine ComboState::SetClosestTargetRoutine() {
    while (true) {
        if (IsTrailStarted()) SetClosestTarget();
        co_await Seconds(kTargetInterval);
    }
}

void ComboState::FinishCombo() {
    SwitchTrail(false);
    StopListeningToSword();
    StopRoutine<&ComboState::SetClosestTargetRoutine>();
    moveTowardTarget = false;
    State_MC_Combo::Statics().comboInProgress.clear();
}

void ComboState::Strike(Health& target, Hit hit, std::string_view comboName) const {
    // The hit is a copy, so the bonus does not build up in the caller's value.
    hit.amount += health->comboBonusDamages;
    hit.info = target.GetBelow<HexaShield>(true) ? comboName : Hit::INFO_COMBO;
    target.TakeDamage(hit);
}

}  // namespace Tavrisk
