/*
 * Rolls a list of possible drops when asked and has the destructible manager make those that
 * succeed. The list order matters, because a reached cap ends the rolls.
 */
#include "game/levels/pickups/collectible_dropper.h"

#include "game/encounters/destructible_manager.h"

namespace Tavrisk {
namespace {

const Register<CollectibleDropper> types;

constexpr int kTenths = 10;

}  // namespace

void Droppable::Describe(Type<Droppable>& type) {
    using T = Droppable;
    type.Fields<&T::collectibleTemplate, &T::collectibleType, &T::count, &T::probability>();
}

void CollectibleDropper::Describe(Type<CollectibleDropper>& type) {
    using T = CollectibleDropper;
    type.Fields<&T::maxDropCount, &T::droppables>().Operations<&T::Drop>();
}

bool CollectibleDropper::Success(float probability) {
    // The draw is in tenths: 0.3 succeeds on 1, 2 or 3, 0.25 only on 1 or 2, and anything below
    // 0.1 never.
    return probability >= static_cast<float>(Random().Range(1, kTenths)) / kTenths;
}

void CollectibleDropper::Drop() {
    const Ref<DestructibleManager> manager = DestructibleManager::Find();
    int successes = 0;
    for (const Droppable& entry : droppables) {
        // The cap counts entries, not objects: a cap of 1 still lets an entry with a count of 3
        // drop three.
        if (maxDropCount != NO_CAP && successes >= maxDropCount) return;
        if (!Success(entry.probability)) continue;
        ++successes;
        for (int made = 0; manager && made < entry.count; ++made) manager->Drop(entry.collectibleType, Self());
    }
}

}  // namespace Tavrisk
