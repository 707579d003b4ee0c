/*
 * Collects the health objects inside a blast that this peer owns, then hits them one by one. The
 * list is complete before the first hit lands, so whatever a hit destroys or registers cannot
 * upset the search. The two damage functions differ only in whether the hit's point is moved to
 * each target.
 */
#include "game/encounters/area_damage.h"

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"

namespace Tavrisk {

std::vector<Ref<Health>> OwnedTargetsIn(const Blast& area) {
    std::vector<Ref<Health>> targets;
    const auto consider = [&](Health& health) {
        // With a radius of 5, a distance of 4.9 counts and 5 does not, so a radius of 0 catches
        // nothing.
        if (!health.IsMine() || Distance(health.Position(), area.center) >= area.radius) return;
        if (!area.accepts || area.accepts(health)) targets.emplace_back(health);
    };
    if (area.props) {
        for (const Ref<Object>& foe : FindAllWithTag(Utils::TAG_FOE)) {
            const Ref<Health> health = foe->Get<Health>();
            if (health && !health->HasView() && health->IsAlive()) consider(*health);
        }
    }
    if (area.actors) {
        for (const auto& [netId, health] : GameManager::Statics().healths)
            if (health) consider(*health);
    }
    return targets;
}

void DamageArea(const Blast& area, Hit hit) {
    for (const Ref<Health>& target : OwnedTargetsIn(area)) {
        // An earlier hit in this loop may have destroyed a target listed after it.
        if (!target) continue;
        hit.point = target->Position();
        target->TakeDamage(hit);
    }
}

void DamageAreaAsIs(const Blast& area, const Hit& hit) {
    for (const Ref<Health>& target : OwnedTargetsIn(area))
        if (target) target->TakeDamage(hit);
}

}  // namespace Tavrisk
