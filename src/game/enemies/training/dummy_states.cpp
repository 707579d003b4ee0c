#include "game/enemies/training/dummy_states.h"

namespace Tavrisk {

const Register<State_Dummy_Idle, State_Dummy_Hit_Super> types;

void State_Dummy_Idle::OnInit() {
    State_ERC_Idle::OnInit();
    id = EnemyStateId::IDLE;
}

void State_Dummy_Idle::OnEnter() {
    State_ERC_Idle::OnEnter();
    EnableAgent(true);
}

void State_Dummy_Idle::OnExit() {
    State_ERC_Idle::OnExit();
    EnableAgent(false);
}

void State_Dummy_Hit_Super::OnInit() {
    ReactingHitState::OnInit();
    id = EnemyStateId::HIT;
}

void State_Dummy_Hit_Super::ApplyDamage(const Hit& hit, Outcome& outcome) {
    if (hit.type == DamageType::SUPER) return ApplyBlast(outcome);
    Deflect(outcome);
    outcome.effect = HitKind::Gun;
    outcome.effectPoint = hit.point;
}

}  // namespace Tavrisk
