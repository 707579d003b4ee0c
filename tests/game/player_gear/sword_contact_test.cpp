#include "engine/physics/collider.h"
#include "game/core/health.h"
#include "game/player_gear/weapons/sword.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// A bare sword, touched by hand, and what reaches its two events and its targets.
class SwordContactTest : public EngineTest {
protected:
    SwordContactTest() {
        sword = Spawn(R"({"Sword": {}})")->Get<Sword>();
        sword->sourceId = 9;
        Step();
    }

    /// An actor under that view id, or a prop; -1 is an actor that is not on the network.
    Ref<Health> Target(int netId, bool destructible = false) {
        const Ref<Health> target =
            Spawn(fmt::format(R"({{"Health": {{"isDestructible": {}, "path": "/Crate{}"}}, "CapsuleCollider": {{}}}})",
                              destructible, netId))
                ->Get<Health>();
        Step();
        target->netId = netId;
        target->Damaged.Add(target.Pointer(), [this](const Hit& hit) { direct.push_back(hit); });
        return target;
    }
    void Touch(const Health& target) const { sword->OnTriggerEnter(*target.Get<CapsuleCollider>()); }
    void RelayEnemyHits() {
        sword->OnEnemyHit.Add(nullptr, [this](int netId, const Hit& hit) { relayed.emplace_back(netId, hit); });
    }

    Ref<Sword> sword;
    std::vector<Hit> direct;
    std::vector<std::pair<int, Hit>> relayed;
};

TEST_F(SwordContactTest, DealsTheWholePartOfItsDamageAtLeastOneTimesOneMoreThanTheCharge) {
    RelayEnemyHits();
    const Ref<Health> enemy = Target(7);
    const struct {
        float damage;
        int damageBonus;
        int dealt;
    } cases[] = {{0.4f, 0, 1}, {0.5f, 2, 3}, {3, 1, 6}, {3.9f, 0, 3}};
    for (const auto& [damage, bonus, dealt] : cases) {
        sword->damage = damage;
        sword->damageBonus = bonus;
        sword->ResetHit();
        Touch(*enemy);
        ASSERT_FALSE(relayed.empty());
        EXPECT_EQ(relayed.back().second.amount, dealt) << damage << " with bonus " << bonus;
    }
}

TEST_F(SwordContactTest, SkipsOnlyAnImmediateRepeatWithinASwing) {
    RelayEnemyHits();
    const Ref<Health> a = Target(7);
    const Ref<Health> b = Target(8);
    sword->damageType = DamageType::SWORD_LEFT;
    for (const Ref<Health>& touched : {a, a, b, a}) Touch(*touched);
    sword->ResetHit();
    Touch(*a);

    std::vector<int> struck;
    for (const auto& [netId, hit] : relayed) struck.push_back(netId);
    EXPECT_EQ(struck, (std::vector<int>{7, 8, 7, 7}));
    EXPECT_EQ(relayed.front().second.id + 1, relayed.back().second.id);
    EXPECT_EQ(relayed.front().second.type, DamageType::SWORD_LEFT);
    EXPECT_EQ(relayed.front().second.sourceId, 9);
    EXPECT_TRUE(direct.empty());
}

TEST_F(SwordContactTest, HurtsPropsAndUnlistedActorsItselfWhenNobodyRelaysThem) {
    const Ref<Health> prop = Target(-1, true);
    const Ref<Health> stray = Target(-1);
    const Ref<Health> enemy = Target(7);
    sword->damageType = DamageType::SWORD_UP;
    sword->effect = kUp;
    for (const Ref<Health>& touched : {prop, stray, enemy}) Touch(*touched);
    ASSERT_EQ(direct.size(), 2);
    for (const Hit& hit : direct) {
        EXPECT_EQ(hit.type, DamageType::SWORD);
        EXPECT_EQ(hit.id, -1);
        EXPECT_EQ(hit.effect, kZero);
        EXPECT_EQ(hit.sourceId, 9);
    }

    // Once the strokes listen, a prop goes to them by its path. An unlisted actor is hurt directly only while the
    // swing has reported no other actor; after one, it is reported too, and the strokes find nobody under -1.
    direct.clear();
    std::vector<std::string> paths;
    sword->OnDestructibleHit.Add(nullptr, [&](const std::string& path, const Hit&) { paths.push_back(path); });
    RelayEnemyHits();
    Wait(0.1f);
    sword->ResetHit();
    for (const Ref<Health>& touched : {prop, stray, enemy, stray}) Touch(*touched);
    EXPECT_EQ(paths, (std::vector<std::string>{"/Crate-1"}));
    EXPECT_EQ(direct.size(), 1);
    std::vector<int> struck;
    for (const auto& [netId, hit] : relayed) struck.push_back(netId);
    EXPECT_EQ(struck, (std::vector<int>{7, -1}));
}

}  // namespace
}  // namespace Tavrisk
