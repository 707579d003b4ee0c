#include "game/enemies/standard/state_erc_stunned.h"

namespace Tavrisk {

const Register<State_ERC_Stunned> types;

void State_ERC_Stunned::TakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    if (hit.type == DamageType::DASH) stunTimer = duration;
    LowerHealth(hit.amount);
    SendHitEffect(hit, EFFECT_SUFFIX);
    Suffer(hit, hit.amount);
}

}  // namespace Tavrisk
