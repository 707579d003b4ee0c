/*
 * Drops, collects and registers things in an open field and checks what they pay and when they
 * vanish. Pickups are spawned on or near the fighter, and a reference that turns false tells that
 * the object is gone. The results are read from the fighter's health and perks and from the shared
 * score, which adds up over the steps of a test.
 */
#include "engine/animation/animator.h"
#include "game/encounters/destructible_manager.h"
#include "game/encounters/encounter_fixture.h"
#include "game/levels/pickups/collectible.h"
#include "game/levels/pickups/collectible_dropper.h"
#include "game/levels/pickups/score_manager.h"

namespace Tavrisk {
namespace {

class PickupTest : public EncounterTest {
protected:
    void SetUp() override {
        OpenField();
        Spawn(R"({"extends": "ground", "with": {"size": [60, 60]}})");
    }

    /// Drops it on the fighter, and waits until it is gone.
    void Collect(const std::string& pickup) {
        const Ref<Object> made = Spawn(pickup, player->Position());
        EXPECT_TRUE(WaitUntil([&] { return !made; }, 1)) << pickup;
    }
    static int Score() { return ScoreManager::Statics().score; }
};

TEST_F(PickupTest, TheCapCountsEntriesThatSucceedNotPickups) {
    const Ref<CollectibleDropper> dropper = Spawn(R"({"position": [0, 0, 20], "CollectibleDropper": {"droppables": [
        {"collectibleType": "LIFE", "probability": 0.09}, {"collectibleType": "MONEY", "count": 3, "probability": 0.9},
        {"collectibleType": "DASH"}]}})")
                                                ->Get<CollectibleDropper>();
    // LIFE fails its draw, MONEY gives three pickups and DASH one, so no cap (-1) yields 4. A cap
    // of 1 is used up by MONEY as a single entry and yields 3. Any other negative cap drops
    // nothing, just like 0.
    for (const auto& [cap, dropped] : {std::pair{-1, 4U}, {1, 3U}, {0, 0U}, {-2, 0U}}) {
        const std::size_t before = FindAll<Collectible>().size();
        dropper->maxDropCount = cap;
        dropper->Drop();
        EXPECT_EQ(FindAll<Collectible>().size() - before, dropped) << cap;
    }
}

TEST_F(PickupTest, APickupPaysOnceAndItsOrbsOnlyWhenNothingElseIsPaid) {
    Collect("orb");
    EXPECT_EQ(Score(), 5);
    // Health is lowered so that the heart has something to heal. Its moneyPoints stay unpaid
    // because it heals, and the score remains at 5.
    player->currentHealth = 50;
    Collect(R"({"extends": "heart", "Collectible": {"moneyPoints": 100}})");
    EXPECT_EQ(player->currentHealth, 51);
    Collect("perk_shield");
    EXPECT_TRUE(player->HasPerk(CollectibleType::PERK_SHIELD));
    EXPECT_EQ(Score(), 5);
    // The fighter already has this perk, so the second one pays 20 instead and takes the score
    // from 5 to 25.
    Collect("perk_shield");
    EXPECT_EQ(Score(), 25);
}

TEST_F(PickupTest, AFighterLyingDeadTakesUpWhatHeTouchesButIsNotHealedByIt) {
    player->currentHealth = 0;
    // Collect also checks that the heart disappears, so it is used up even though health stays at
    // 0.
    Collect("heart");
    EXPECT_EQ(player->currentHealth, 0);
}

TEST_F(PickupTest, OnlyAPickupThatNeverFliesPlaysItsFadeOutWhenItsTimeIsUp) {
    for (const bool attract : {true, false}) {
        const std::string pickup =
            fmt::format(R"({{"extends": "orb", "Collectible": {{"attract": {}, "timeBeforeDeath": 1}}}})", attract);
        // At 20 units the orb is out of the fighter's reach, so only its timer can end it.
        const Ref<Collectible> orb = Spawn(pickup, {20, 0, 0})->Get<Collectible>();
        ASSERT_TRUE(WaitUntil([&] { return orb->timeBeforeDeath <= 0; }, 3)) << attract;
        EXPECT_EQ(orb->Get<Animator>()->IsIn("Collectible_Destroy"), !attract) << attract;
    }
}

TEST_F(PickupTest, ADropFliesToANearbyFighterOrFadesWhileAPlacedOneWaits) {
    const Ref<Object> near = Spawn(R"({"extends": "orb", "Collectible": {"popOnCreate": false}})", {4, 0, 0});
    const Ref<Object> far = Spawn("orb", {20, 0, 0});
    const Ref<Object> placed = Spawn("waiting_pickup", {0, 0, 3});
    Wait(2);
    EXPECT_FALSE(near);
    EXPECT_NEAR(far->Position().y, 0, 0.1f);
    Wait(12);
    EXPECT_FALSE(far);
    // Only the near orb has paid by now. The far one faded without paying, and the placed one, 3
    // units away, has not been taken.
    EXPECT_EQ(Score(), 5);
    // Moving to 1.5 units from the placed pickup is what sets it off.
    player->Self().SetPosition({0, 0, 1.5f});
    Wait(1);
    EXPECT_FALSE(placed);
    EXPECT_EQ(Score(), 10);
}

TEST_F(PickupTest, ASecondPropOnOnePathIsRefusedUntilTheNextLevel) {
    const Ref<Object> first = CreateObject("Twin");
    DestructibleManager::Register(*first);
    // The error has to be announced before the call that raises it.
    ExpectError("Destructible with path ' /Twin' already exists");
    DestructibleManager::Register(*CreateObject("Twin"));
    EXPECT_EQ(DestructibleManager::Statics().destructibles["/Twin"], first);

    // Its path stays taken after it is gone, until the registry is emptied for the next level.
    first->Destroy();
    Step();
    ExpectError("Destructible with path ' /Twin' already exists");
    DestructibleManager::Register(*CreateObject("Twin"));
    // The entry still refers to the destroyed first object, so it reads as empty, and the refused
    // newcomer has not taken its place.
    EXPECT_FALSE(DestructibleManager::Statics().destructibles["/Twin"]);
    DestructibleManager::Reset();
    const Ref<Object> next = CreateObject("Twin");
    DestructibleManager::Register(*next);
    EXPECT_EQ(DestructibleManager::Statics().destructibles["/Twin"], next);
}

}  // namespace
}  // namespace Tavrisk
