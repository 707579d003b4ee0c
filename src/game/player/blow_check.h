#pragma once

#include "game/core/hit.h"

// How the peer that owns a target judges the fighter's blows that another peer says have landed on it.
namespace Tavrisk {

class Health;
class NetComponent;

/// The fighter's blows that travel to the peer that owns what they hit.
enum class BlowKind { Stroke, AerialCombo, GroundCombo, Finisher, Dash };

/// Whether another peer's fighter can have dealt `hit` to `target`, which this peer owns: the call came through a
/// fighter that its sender owns and that is alive, near enough for that kind of blow (with a margin for the
/// stream's delay), and the blow is no stronger than the fighter's loadout and bonuses allow. Refuses the call
/// when not, and the caller then applies nothing. Blows of this peer's own always pass, so that single play keeps
/// every rule exactly.
bool IsPlausibleBlow(BlowKind kind, const NetComponent& through, const Health& target, const Hit& hit);

/// Whether another peer's fighter can have fired from `start`, with its barrel at `barrel`: it is its sender's,
/// alive, and stands there. Refuses the call when not.
bool IsPlausibleShot(const NetComponent& through, Vec3 start, Vec3 direction, Vec3 barrel);

/// Whether another peer's spawn of a super attack's object was cast by that peer's living fighter, where it stood.
/// Says why not in a warning; the caller then takes the object's power to hurt.
bool IsPlausibleCast(const Object& spawned);

/// Whether another peer can have told of a hit on its fighter with these values: an amount of 0 or more and a finite
/// knock-back, both within what any blow deals. Refuses the call when not.
bool IsPlausibleHurt(int amount, Vec3 effect);

}  // namespace Tavrisk
