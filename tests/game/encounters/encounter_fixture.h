#pragma once

#include "game/core/level_fixture.h"

namespace Tavrisk {

/// A bare level whose fighter stands at the origin, and "target"s: networked things with health and nothing else.
class EncounterTest : public BareLevelTest {
protected:
    EncounterTest() {
        Define("templates", R"({"target": {"tag": "Foe", "NetView": {}, "CapsuleCollider": {},
                                           "Health": {"startingHealth": 100, "unvulnerabilityDuration": 0}}})");
    }

    void OpenField() {
        OpenLevel();
        player->Self().SetPosition(kZero);
        player->startingHealth = player->currentHealth = 100;
        Hurtable(player->Self());
    }

    /// Makes its `Health` lose what it is dealt, as a hit state would, and notes each hit in `hits`.
    Ref<Health> Hurtable(Object& object) {
        Health& health = *object.Get<Health>();
        health.Damaged.Add(&health, [this, &health](const Hit& hit) {
            health.currentHealth -= hit.amount;
            hits.push_back(hit);
        });
        return health;
    }
    Ref<Health> Target(Vec3 position) { return Hurtable(*Spawn("target", position)); }

    static std::vector<Ref<Object>> Foes() { return FindAllWithTag("Foe"); }
    static int FoeCount() { return static_cast<int>(Foes().size()); }
    /// Removes every foe, as the end of its death would, and lets waves and battles take note.
    void RemoveFoes() {
        for (const Ref<Object>& foe : Foes()) {
            foe->Get<Health>()->currentHealth = 0;
            foe->Destroy();
        }
        Step(2);
    }

    std::vector<Hit> hits;
};

}  // namespace Tavrisk
