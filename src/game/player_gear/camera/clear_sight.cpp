/*
 * Casts a ray from this object to the player each frame and makes the tagged, rendered things it
 * meets transparent, ending at the first hit without the tag.
 */
#include "game/player_gear/camera/clear_sight.h"

#include "engine/physics/physics.h"
#include "game/core/behaviours/scenery.h"
#include "game/core/utils.h"

namespace Tavrisk {

const Register<ClearSight> types;

void ClearSight::Describe(Type<ClearSight>& type) { type.Fields<&ClearSight::player>(); }

void ClearSight::OnStart() {
    if (!player) player = FindWithTag(Utils::TAG_PLAYER);
}

void ClearSight::OnFrame() {
    if (!player) return;
    const Vec3 sight = player->Position() - Position();
    for (const RayHit& hit : Physics::CastRayAll(Position(), sight, Length(sight))) {
        if (!hit.object->HasTag("Transparent")) return;
        if (!hit.object->Get<Renderer>()) continue;
        // Reuses the component from an earlier frame, so a thing that stays in the way does not
        // gather duplicates.
        const Ref<AutoTransparent> known = hit.object->Get<AutoTransparent>();
        (known ? known : hit.object->Add<AutoTransparent>())->BeTransparent();
    }
}

}  // namespace Tavrisk
