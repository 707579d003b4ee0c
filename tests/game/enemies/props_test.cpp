/*
 * Tests the breakable and hittable objects: which hits each one accepts, and what happens when it
 * gives way. Most tests strike a prop as the partner and compare health, state or the number of
 * collectibles. The last one runs the same breakage on two peers and compares what each ends up
 * with.
 */
#include "enemy_fixture.h"
#include "engine/physics/collider.h"
#include "game/enemies/props/prop_death_states.h"
#include "game/levels/pickups/collectible.h"

namespace Tavrisk {
namespace {

using enum DamageType;

class Props : public EnemyTest {};

TEST_F(Props, ACrateTakesOnlyTheHitsItAllowsThenBreaksAndPays) {
    OpenRing();
    const Ref<Health> crate = Add(R"({"extends": "crate", "State_ED_Hit": {"allowGun": false}})");
    Strike(crate, GUN, 5);
    EXPECT_EQ(crate->currentHealth, crate->startingHealth);
    Strike(crate, FINISHER, 5);
    // The collider goes off at once, while the object itself stays for up to about a second
    // longer.
    EXPECT_FALSE(crate->Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(FindAll<Collectible>().size(), 2U);
    EXPECT_TRUE(WaitUntil([&] { return !crate; }, 1.1f));
}

TEST_F(Props, AnExplosionSpreadsKillsCatsAndSparesItsOwnTeam) {
    OpenRing();
    const Ref<Health> first = Add("explosive_barrel", {0, 0, 5});
    Spawn("explosive_barrel", {.position = Vec3(0, 0, 2.5f), .name = "Second"});
    const Ref<Health> beyond = Add("pot", {0, 0, 8});
    // Stands as close to the barrel as the cat on the other side, so only the team differs.
    const Ref<Health> teamMate = Add(R"({"extends": "ranger", "Health": {"teamId": 3}})", {1.5f, 0, 5});
    const Ref<Health> cat = Add("ranger", {-1.5f, 0, 5});
    Strike(first, GUN, 1);
    EXPECT_FALSE(cat->IsAlive());
    // The fighter stands within reach of the second barrel only, and takes what cats take.
    EXPECT_EQ(DamageToPartner(), first->Get<State_ED_Explode>()->damagesToEnemy);
    EXPECT_TRUE(beyond->IsAlive());
    EXPECT_EQ(teamMate->currentHealth, teamMate->startingHealth);
}

TEST_F(Props, ABashDoorYieldsOnlyToItsStroke) {
    OpenRing();
    const std::pair<const char*, std::string> doors[] = {{"bash_door_down", "Vertical"},
                                                         {"bash_door_up", "VerticalUp"},
                                                         {"bash_door_left", "DiagonalLeft"},
                                                         {"bash_door_right", "DiagonalRight"}};
    for (const auto& [name, ownStroke] : doors) {
        const Ref<Health> door = Add(name);
        // Each door gets all four strokes, its own among them, and only that one may cost it a
        // point.
        for (const auto& [other, stroke] : doors) {
            const int before = door->currentHealth;
            Strike(door, SWORD, 1, stroke);
            EXPECT_EQ(before - door->currentHealth, stroke == ownStroke ? 1 : 0) << name << ", " << stroke;
        }
    }
}

TEST_F(Props, ASwitchAnswersOnlyPlayers) {
    OpenRing();
    const Ref<Health> lever = Add("hittable");
    // This damage comes from no player, so the switch must stay idle.
    lever->ForceDamage(1);
    Step(4);
    EXPECT_EQ(StateOf(lever), "State_Switch_Idle");
    Strike(lever, GUN, 1);
    EXPECT_EQ(StateOf(lever), "State_Switch_Hit");
    EXPECT_EQ(lever->currentHealth, lever->startingHealth);
}

TEST_F(Props, BreakOnEveryPeerAndDropOnce) {
    Define("scenes", R"({"Store": {"extends": "ring", "children": {
        "Crate": {"extends": "crate", "position": [10, 0, 10]},
        "Powder": {"extends": "explosive_barrel", "position": [-10, 0, 10]}}}})");
    OpenSharedRing("Store");
    On(1);
    // Both props are broken from the second peer, so the breakage has to travel to the first.
    FindObject("Crate")->Get<Health>()->ForceDamage(9);
    FindObject("Powder")->Get<Health>()->ForceDamage(9);
    Wait(0.5f);
    for (const int peer : {0, 1}) {
        On(peer);
        EXPECT_TRUE(FindObject("Crate")->Get<PropDeathState>()->dead);
        EXPECT_TRUE(FindObject("Powder")->Get<PropDeathState>()->dead);
        // Both peers must count the same three pickups. Drops made once per peer would raise the
        // number.
        EXPECT_EQ(FindAll<Collectible>().size(), 3U);
    }
}

}  // namespace
}  // namespace Tavrisk
