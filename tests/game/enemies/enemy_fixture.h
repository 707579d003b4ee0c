#pragma once

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state.h"
#include "support/game_test.h"

namespace Tavrisk {

/// The shipped level systems over a bare floor, and a sparring partner at the origin who only takes damage.
class EnemyTest : public GameTest {
protected:
    static constexpr int kPartnerHealth = 50;
    /// Out of reach for the length of a test.
    static constexpr Vec3 kFarAway{0, 0, 28};

    EnemyTest() {
        Define("templates", R"({"partner": {"tag": "Player", "layer": "Player", "NetView": {}, "PlayerNetwork": {},
            "CapsuleCollider": {"radius": 0.4, "height": 1.6, "center": [0, 0.8, 0]},
            "Body": {"useGravity": false}, "NavAgent": {"avoidsOthers": false},
            "Health": {"isPlayer": true, "unvulnerabilityDuration": 0}}})");
        Define("templates", R"({"ring": {"children": {
            "Camera": {"position": [0, 16, -15], "rotation": [44, 0, 0], "Camera": {}},
            "Floor": {"layer": "Floor", "BoxCollider": {"size": [60, 1, 60], "center": [0, -0.5, 0]}},
            "PlayerStart": {},
            "Systems": {"extends": "level_systems", "with": {"player": "partner"}}}}})");
        Define("scenes", R"({"Ring": {"extends": "ring"}})");
    }

    void OpenRing() {
        Boot("Ring");
        Step();
        partner = GameManager::LocalPlayerHealth();
        partner->currentHealth = kPartnerHealth;
        partner->Damaged.Add(nullptr, [this](const Hit& hit) { partner->currentHealth -= hit.amount; });
    }
    /// Two peers in one scene.
    void OpenSharedRing(const std::string& scene = "Ring") {
        OpenRoom(2);
        for (const int peer : {1, 0}) {
            On(peer);
            LoadWardrobe();
        }
        Open(scene);
    }
    /// Spawns a template, or a definition, and lets it start.
    Ref<Health> Add(const std::string& source, Vec3 position = kFarAway) {
        const Ref<Health> actor = Spawn(source, position)->Get<Health>();
        Step();
        return actor;
    }
    /// Deals a hit of the partner's, and waits out the invulnerability window.
    void Strike(Ref<Health> victim, DamageType type, int amount, const std::string& info = "") {
        victim->TakeDamage({.amount = amount, .type = type, .sourceId = partner->ViewId(), .info = info});
        Step(4);
    }
    int DamageToPartner() const { return kPartnerHealth - partner->currentHealth; }
    static std::string StateOf(Ref<Health> actor) { return actor->stateMachine->CurrentStateId(); }
    [[nodiscard]] bool Reaches(Ref<Health> actor, std::string_view state, float seconds = 5) {
        return WaitUntil([&] { return actor && StateOf(actor) == state; }, seconds);
    }

    Ref<Health> partner;
};

}  // namespace Tavrisk
