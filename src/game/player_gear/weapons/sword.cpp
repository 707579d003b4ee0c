#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {
const Register<Sword> types;
}

void Sword::Describe(Type<Sword>& type) {
    using T = Sword;
    type.Base<PerkCarrier>().Fields<&T::damage, &T::speedFactor, &T::range>();
}

void Sword::ResetHit() {
    ++currentHitID;
    previousNetId = -1;
}

}  // namespace Tavrisk
