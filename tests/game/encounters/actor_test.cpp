/*
 * Runs whole actors through simulated time: a scripted one that walks, idles and fires on a
 * broadcast, and a bot that fights as the guest in a room of two. Results are read from animator
 * states, current state ids and the hits that a target's Damaged event reports. In the room tests
 * both peers load the wardrobe before peer 0 opens the scene.
 */
#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

using ActorTest = GameTest;

TEST_F(ActorTest, AScriptedActorWalksWhereItIsToldIdlesAndShootsOnCue) {
    Spawn(R"({"extends": "ground", "with": {"size": [20, 20]}})");
    const Ref<Object> cat = Spawn("proto_lookout")->Find("Lookout");
    Wait(1.5f);
    EXPECT_TRUE(cat->Get<Animator>()->IsIn("walk_w"));
    Wait(3);
    EXPECT_LT(Distance(cat->Position(), FindObject("LookoutPost")->Position()), 1);
    EXPECT_TRUE(cat->Get<Animator>()->IsIn("idle"));

    // The shot comes with a delay after the cue: no hit within 0.9 seconds, and exactly one by
    // 3.9, so a single cue must not start repeated fire.
    const Ref<Object> mark =
        Spawn(R"({"NetView": {}, "CapsuleCollider": {"center": [0, 1, 0]}, "Health": {}})", {3, 0, -3});
    int hits = 0;
    mark->Get<Health>()->Damaged.Add(nullptr, [&](const Hit&) { ++hits; });
    cat->Broadcast("FireAt", std::array{ToValue(mark)});
    Wait(0.9f);
    EXPECT_EQ(hits, 0);
    Wait(3);
    EXPECT_EQ(hits, 1);
}

TEST_F(ActorTest, TheBotShootsFromAfarForAGuestOnlyAndThenHoldsItsGun) {
    Define("templates",
           R"({"post": {"tag": "Foe", "NetView": {}, "CapsuleCollider": {"center": [0, 1, 0]}, "Health": {}}})");
    Define("scenes", R"({"Sparring": {"extends": "level_systems", "with": {"player": "fighter_bot"}, "children": {
        "Floor": {"extends": "ground", "with": {"size": [30, 30]}}, "PlayerStart": {"position": [9, 0, 0]},
        "GameManager": {"GameManager": {"onlineMode": true, "spawnPointsOnline": ["/PlayerStart"]}}}}})");
    OpenRoom(2);
    // Peer 0 comes last so that it is the current peer when the scene is opened after the loop.
    for (const int peer : {1, 0}) {
        On(peer);
        LoadWardrobe();
    }
    Open("Sparring");
    Wait(1);
    On(1);
    const Ref<Health> guest = GameManager::LocalPlayerHealth();
    // Once it shoots it holds the trigger, since the shoot state leads to neither sword nor dash.
    for (const auto& [distance, shoots] : {std::pair{6.0f, true}, {1.5f, false}}) {
        On(1);
        // Putting the guest back at the origin makes the post's position equal to its distance, 6
        // in the first round and 1.5 in the second.
        guest->Self().SetPosition(kZero);
        const Ref<Object> post = On(0).Instantiate("post", distance * kForward);
        std::vector<Hit> hits;
        post->Get<Health>()->Damaged.Add(nullptr, [&](const Hit& hit) { hits.push_back(hit); });
        Wait(1.9f);
        EXPECT_EQ(guest->Get<StateMachine>()->CurrentStateId(), "State_MC_Shoot") << distance;
        EXPECT_EQ(!hits.empty(), shoots) << distance;
        for (const Hit& hit : hits) {
            EXPECT_EQ(hit.type, DamageType::GUN);
            EXPECT_EQ(hit.sourceId, guest->netId);
        }
        // The handler holds a reference to this round's hits, so the post has to go before that
        // vector does.
        On(0).Destroy(post);
        Wait(1);
    }
}

TEST_F(ActorTest, InTheSparringRingTheGuestsBotKillsACat) {
    OpenRoom(2);
    for (const int peer : {1, 0}) {
        On(peer);
        LoadWardrobe();
    }
    Open("proto_sparring");
    On(0);
    // An assertion rather than an expectation, because the cat found next is dereferenced.
    ASSERT_TRUE(WaitUntil([] { return bool(FindWithTag("Foe")); }));
    const Ref<Health> cat = FindWithTag<Health>("Foe");
    EXPECT_TRUE(WaitUntil([&] { return !cat->IsAlive(); }, 20));
}

}  // namespace
}  // namespace Tavrisk
