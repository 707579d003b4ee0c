#pragma once

#include "game/core/hit.h"

namespace Tavrisk {

class Health;

/// Who is caught in a blast. Every peer runs the same blast, and each hurts only what it owns.
struct Blast {
    Vec3 center = kZero;
    /// Targets strictly nearer than this are caught.
    float radius = 0;
    /// Living objects tagged "Foe" that have no view, such as props. The master owns them.
    bool props = true;
    /// The registered actors, of any team.
    bool actors = true;
    /// When set, only the targets it accepts.
    std::function<bool(const Health&)> accepts;
};

/// The targets in the area that this peer owns: props first, then actors by view id.
std::vector<Ref<Health>> OwnedTargetsIn(const Blast& area);
/// Deals `hit` to each of them, at the target's own position.
void DamageArea(const Blast& area, Hit hit);
/// Deals `hit` to each of them as it is, with the point it carries: all are found before any is hurt.
void DamageAreaAsIs(const Blast& area, const Hit& hit);

}  // namespace Tavrisk
