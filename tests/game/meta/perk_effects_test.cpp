/*
 * Checks how the effects of the life, shield and speed perks are placed and turned on a fighter.
 * The fighter faces 90 degrees to the side and the effect templates have tilts of their own, so
 * each way of combining the two rotations gives a different result. Effects are found by template
 * name among the fighter's children.
 */
#include "game/meta/perks/perk.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class PerkEffectsTest : public EngineTest {
protected:
    PerkEffectsTest() {
        Define("templates", R"({
            "tilted_burst": {"rotation": [30, 0, 0]},
            "tilted_glow": {"rotation": [0, 0, 25]},
            "tilted_bubble": {"rotation": [0, 0, 25]}})");
        fighter = Spawn(R"({
            "rotation": [0, 90, 0],
            "LifePerk": {"buffFX": "tilted_burst", "lifeFXTemplate": "tilted_glow"},
            "ShieldPerk": {"shieldFXTemplate": "tilted_bubble"},
            "SpeedPerk": {"speedFXTemplate": "tilted_glow"}})");
        // The perks need a frame to start, and their pick-up effect appears then.
        Step();
    }
    /// The newest child of the fighter made from that template.
    Ref<Object> Effect(std::string_view name) const {
        Ref<Object> found;
        // The loop does not stop at the first match, so the last live child wins. Life and speed
        // share one glow template, and this picks the one made most recently.
        for (const Ref<Object>& child : fighter->Children())
            if (child->Name() == name && !child->IsDoomed()) found = child;
        return found;
    }

    Ref<Object> fighter;
};

TEST_F(PerkEffectsTest, EachEffectIsTurnedAsItsPerkSays) {
    const Quat burstTurn = FromEuler({30, 0, 0});
    const Quat glowTurn = FromEuler({0, 0, 25});
    const Ref<Object> burst = Effect("tilted_burst");
    ASSERT_TRUE(burst) << "one pick-up effect for each perk that has one";
    EXPECT_LT(Angle(burst->Rotation(), burstTurn), 0.1f) << "the template's own rotation, not composed";

    fighter->Get<LifePerk>()->RpcShowLifeFX(true);
    ASSERT_TRUE(Effect("tilted_glow"));
    EXPECT_LT(Angle(Effect("tilted_glow")->Rotation(), glowTurn), 0.1f);
    EXPECT_EQ(Effect("tilted_glow")->Position(), fighter->Position());

    fighter->Get<SpeedPerk>()->RpcShowSpeedFX(true);
    // Speed uses the same template as life but takes the fighter's rotation in place of the
    // template's.
    EXPECT_LT(Angle(Effect("tilted_glow")->Rotation(), fighter->Rotation()), 0.1f) << "the fighter's rotation";

    fighter->Get<ShieldPerk>()->RpcShowShield(true);
    const Ref<Object> bubble = Effect("tilted_bubble");
    ASSERT_TRUE(bubble);
    // The bubble hangs on the fighter, so its pose is checked in local terms and its world
    // rotation combines both turns.
    EXPECT_EQ(bubble->LocalPosition(), (Vec3{0, 7.5f, -2}));
    EXPECT_EQ(bubble->LocalScale(), (Vec3{4, 4, 4}));
    EXPECT_LT(Angle(bubble->LocalRotation(), glowTurn), 0.1f) << "a child keeps its template's turn under the fighter";
}

}  // namespace
}  // namespace Tavrisk
