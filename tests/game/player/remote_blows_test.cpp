/*
 * Plays two peers in one process and checks which claims of peer 1 peer 0 acts on: blows, cast
 * supers, shots, announced items and hits. On selects the peer whose world the next lines use, so
 * sends follow On(1) and checks of the victim follow On(0). The parameterised tests push one table
 * row through a helper that places peer 1's fighter, waits for the place to travel, sends the call
 * and returns the victim's health. A refused claim must leave that health as it was, while an
 * accepted blow must take off its exact amount. Honest cases sit beside the refused ones, so a
 * peer that ignored everything would fail too.
 */
#include <limits>

#include "fighter_fixture.h"
#include "game/meta/items/item_carriers.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player/combos/state_mc_combo_classic.h"
#include "game/player/damage/state_mc_hit.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_finisher.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

// Finite by itself, but its square, 1e60, does not fit a float, so a length computed from it comes
// out infinite.
constexpr float kHuge = 1e30f;
// Above the 9 of a fully charged stroke, which leaves 11, so an honest blow can be measured
// exactly instead of ending in a death.
constexpr int kSturdy = 20;
// Every ordered comparison with NaN is false, so a check of the form "refuse when larger than the
// limit" would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Selects the state and the remote call that carry the blow in Deal; Finisher also changes the
// damage type that is sent.
enum class Call { Stroke, Dash, AerialCombo, GroundCombo, Finisher };

/// One blow that peer 1 says its fighter dealt to peer 0's.
struct Blow {
    std::string name;
    Call call;
    /// The blow travels on the victim's own view, as from a member with no fighter.
    bool throughVictim = false;
    /// How far from the victim the attacker stands.
    float distance = 1.5f;
    // The default is one plain swing, so a row that leaves it out can be refused only for what it
    // does change.
    int amount = 3;
    Vec3 effect = kForward * 3.0f;
    // Added to the victim's position as peer 1 sees it, to give the point where the blow claims to
    // land.
    Vec3 pointOffset = kZero;
    // Sets the health to 0 in peer 1's own world before the wait in Deal, so the death has time to
    // reach peer 0 ahead of the blow.
    bool deadAttacker = false;
    // Sends on the view of peer 1's own fighter but names the victim as the source, so the view
    // and the named source disagree.
    bool otherSource = false;
    // Travels with Stroke alone; the other calls have no such argument, so setting it in their
    // rows changes nothing.
    std::string info = "DiagonalRight";
    // The expected outcome. It defaults to a refusal, so a row for an honest blow has to say so.
    bool lands = false;
};

/// Peer 0's fighter stands at the origin; peer 1's, the attacker, near it or far away.
class RemoteBlows : public FighterFixture, public testing::WithParamInterface<Blow> {
protected:
    // The order matters. The sword and the higher starting health go to both peers' copies first,
    // and then the owner's health is raised. Points that exceed what a copy knows as its starting
    // health do not spread, as the last test here shows, so raising 20 first could leave peer 1
    // with the old value. The closing steps give the new health time to arrive, which the check of
    // peer 1's copy after a refused blow relies on.
    void SetUp() override {
        OpenYardForTwo();
        victim = player;
        On(1);
        // Looked up while peer 1 is current, so this is that peer's own fighter and not peer 0's
        // copy of it.
        attacker = GameManager::LocalPlayerHealth();
        for (const int peer : {0, 1}) {
            Arm(*CopyOn<Health>(peer, attacker->netId));
            // Enough to outlive the strongest honest blow.
            CopyOn<Health>(peer, victim->netId)->startingHealth = kSturdy;
        }
        On(0);
        victim->currentHealth = kSturdy;
        Step(6);
    }

    /// Sends `blow` from peer 1 and gives the health that the victim has left.
    int Deal(const Blow& blow) {
        const int victimId = victim->netId;
        const int attackerId = attacker->netId;
        On(1);
        attacker->Self().SetPosition({blow.distance, 0, 0});
        if (blow.deadAttacker) attacker->currentHealth = 0;
        // Gives the new place, and the death if there is one, time to reach peer 0. Sent at once,
        // the blow would be judged against the fighter's earlier place and health.
        Wait(0.5f);
        // The object in peer 1's world whose components send the call. With throughVictim it is
        // peer 1's copy of a fighter that peer 0 owns.
        const Ref<Object> through = On(1).FindView(blow.throughVictim ? victimId : attackerId)->Self();
        const Vec3 point = CopyOn<Health>(1, victimId)->Position() + blow.pointOffset;
        // Both flags name the victim as source. With throughVictim the source agrees with the
        // view, so only the view's ownership can tell the blow from an honest one; with
        // otherSource the view belongs to the sender and the source gives it away.
        const int source = blow.otherSource ? victimId : (blow.throughVictim ? victimId : attackerId);
        const auto type = blow.call == Call::Finisher ? DamageType::FINISHER : DamageType::SWORD_RIGHT;
        // The 7 is the argument for which Strike below passes a rising hitId. It can stay fixed
        // here because Deal sends one blow per test.
        switch (blow.call) {
            case Call::Stroke:
                through->Get<State_MC_Slash>()->SendToAll<&State_MC_Slash::SwordDamageEnemy>(
                    victimId, blow.amount, point, type, 7, blow.effect, source, blow.info);
                break;
            case Call::Dash:
                // The dash carries no point, type, knock-back or info, so rows that vary those use
                // another call.
                through->Get<State_MC_Dash>()->SendToAll<&State_MC_Dash::RPCDamageEnemyDash>(victimId, blow.amount, 7,
                                                                                             source);
                break;
            case Call::AerialCombo:
                through->Get<State_MC_Combo>()->SendToAll<&State_MC_Combo::ComboSwordHitEnemy>(
                    victimId, blow.amount, point, type, 7, blow.effect, source);
                break;
            case Call::GroundCombo:
                through->Get<State_MC_ComboClassic>()->SendToAll<&State_MC_ComboClassic::ComboClassicSwordHitEnemy>(
                    victimId, blow.amount, point, type, 7, blow.effect, source);
                break;
            case Call::Finisher:
                through->Get<State_MC_Finisher>()->SendToAll<&State_MC_Finisher::FinishSwordHitEnemy>(
                    victimId, blow.amount, point, type, 7, blow.effect, source);
                break;
        }
        Step(6);
        // Leaves peer 0 current, so the caller's checks read the owner's world.
        On(0);
        return victim->currentHealth;
    }

    Ref<Health> victim;
    Ref<Health> attacker;
};

// A blow that lands must cost exactly its amount and put the victim in its hit state. A refused
// one must leave health, state and place untouched, and peer 1's copy is checked as well because
// SendToAll is not limited to peer 0. The limits differ by call: 9 lands as a stroke but is
// refused as a ground combo, and a dash lands from 4 away but not from 12.
TEST_P(RemoteBlows, LandOnlyWhenTheSendersLivingFighterCouldHaveDealtThem) {
    const Blow& blow = GetParam();
    const int full = victim->currentHealth;
    const Vec3 standing = victim->Position();
    const int left = Deal(blow);
    if (blow.lands) {
        EXPECT_EQ(left, full - blow.amount);
        EXPECT_TRUE(victim->stateMachine->IsIn("State_MC_Hit"));
        return;
    }
    EXPECT_EQ(left, full);
    EXPECT_EQ(CopyOn<Health>(1, victim->netId)->currentHealth, full);
    EXPECT_FALSE(victim->stateMachine->IsIn("State_MC_Hit"));
    EXPECT_TRUE(Near(victim->Position(), standing));
}

// The sword in hand deals 3 a swing, 9 with the highest charge; the dash deals 2.
INSTANTIATE_TEST_SUITE_P(
    Blows, RemoteBlows,
    testing::Values(Blow{.name = "HonestStroke", .call = Call::Stroke, .lands = true},
                    Blow{.name = "FullyChargedStroke", .call = Call::Stroke, .amount = 9, .lands = true},
                    Blow{.name = "StrokeOf1000", .call = Call::Stroke, .amount = 1000},
                    Blow{.name = "StrokeFromAcrossTheYard", .call = Call::Stroke, .distance = 12},
                    Blow{.name = "StrokeOnTheVictimsOwnView", .call = Call::Stroke, .throughVictim = true},
                    Blow{.name = "StrokeOfADeadFighter", .call = Call::Stroke, .deadAttacker = true},
                    Blow{.name = "StrokeNamingAnotherAttacker", .call = Call::Stroke, .otherSource = true},
                    Blow{.name = "StrokeWithAHugeKnockBack", .call = Call::Stroke, .effect = kForward * kHuge},
                    Blow{.name = "StrokeLandingFarFromItsTarget", .call = Call::Stroke, .pointOffset = {20, 0, 0}},
                    Blow{.name = "StrokePassingTheWindowAsAVolley", .call = Call::Stroke, .info = "shotgun"},
                    Blow{.name = "HonestDash", .call = Call::Dash, .distance = 4, .amount = 2, .lands = true},
                    Blow{.name = "DashOf1000", .call = Call::Dash, .amount = 1000},
                    Blow{.name = "DashFromAcrossTheYard", .call = Call::Dash, .distance = 12, .amount = 2},
                    Blow{.name = "DashOnTheVictimsOwnView", .call = Call::Dash, .throughVictim = true, .amount = 2},
                    Blow{.name = "HonestGroundCombo", .call = Call::GroundCombo, .lands = true},
                    Blow{.name = "ChargedGroundCombo", .call = Call::GroundCombo, .amount = 9},
                    Blow{.name = "GroundComboFromAfar", .call = Call::GroundCombo, .distance = 12},
                    Blow{.name = "HonestAerialCombo", .call = Call::AerialCombo, .lands = true},
                    Blow{.name = "AerialComboOf1000", .call = Call::AerialCombo, .amount = 1000},
                    Blow{.name = "AerialComboOfADeadFighter", .call = Call::AerialCombo, .deadAttacker = true},
                    Blow{.name = "HonestFinisher", .call = Call::Finisher, .lands = true},
                    Blow{.name = "FinisherOnTheVictimsOwnView", .call = Call::Finisher, .throughVictim = true}),
    [](const auto& test) { return test.param.name; });

// Runs the game's own stroke and dash instead of hand-made calls, so limits that are too strict
// for honest play show up here. It shares the fixture with the parameterised test but has no
// parameter, so GetParam must not be called in it. The health goes from 20 to 17 with the stroke
// and to 15 with the dash.
TEST_F(RemoteBlows, ARealStrokeAndDashOfAnotherPeersFighterLand) {
    const int full = victim->currentHealth;
    On(1);
    attacker->Self().SetPosition({0, 0, 1.4f});
    attacker->Self().LookAt(kZero);
    Wait(0.5f);
    attacker->Get<State_MC_Slash>()->ForceSlash("", 0, false);
    On(0);
    ASSERT_TRUE(WaitUntil([&] { return victim->currentHealth < full; }, 2));
    const int struck = victim->currentHealth;
    EXPECT_EQ(struck, full - 3);

    // Keeps the two blows apart: struck was read the moment the health first fell, and the next
    // fall has to be the dash's.
    Wait(1);
    On(1);
    attacker->Self().SetPosition({0, 0, 3});
    attacker->Self().LookAt(kZero);
    Wait(0.5f);
    attacker->Get<State_MC_Dash>()->DashTowardTarget(kZero);
    On(0);
    ASSERT_TRUE(WaitUntil([&] { return victim->currentHealth < struck; }, 2));
    EXPECT_EQ(victim->currentHealth, struck - 2);
}

// Both rounds spawn the same object at the same spot, half a unit from the victim. The only
// difference is whether peer 1's fighter stands 8 away or on the spot itself, so the outcome hangs
// on that.
TEST_F(RemoteBlows, AnotherPeersSuperSlashHurtsOnlyWhereItsLivingFighterCastIt) {
    const Vec3 spot{0, 0, -0.5f};
    for (const bool cast : {false, true}) {
        // Read again in each round, so the second compares with its own start.
        const int full = victim->currentHealth;
        On(1);
        attacker->Self().SetPosition(cast ? spot : Vec3{8, 0, 0});
        Wait(0.5f);
        // Spawned directly over the network without entering a casting state, which leaves the
        // fighter's place as the tie between object and caster.
        Network::Current().Instantiate(TemplateId("Super_Slash"), spot, kIdentity);
        Wait(1.5f);
        On(0);
        EXPECT_EQ(victim->currentHealth < full, cast) << cast;
    }
}

TEST_F(RemoteBlows, AnotherPeersShotLeavesOnlyFromWhereItsLivingFighterStands) {
    // Read once for both rounds, which works because the refused shot comes first. With the order
    // turned round, the harm of the honest shot would still count in the other round.
    const int full = victim->currentHealth;
    On(1);
    const Ref<State_MC_Shoot> gun = attacker->Get<State_MC_Shoot>();
    // It lies 1.5 in front of the victim. A fighter at -2 is half a unit behind it along z, one at
    // -8 is 6.5 behind.
    const Vec3 muzzle{0, 1, -1.5f};
    // From beside the victim while the fighter stands 8 away, then from where it stands, 2 away.
    for (const float standing : {-8.0f, -2.0f}) {
        attacker->Self().SetPosition({0, 0, standing});
        Wait(0.5f);
        // The last argument ends in 8 and then in 2, so the second shot does not repeat the first
        // one's name.
        gun->SendToAll<&State_MC_Shoot::RpcFire>(Vec3{0, 0, -1.5f}, kForward * 1.5f, attacker->netId, muzzle, kIdentity,
                                                 fmt::format("{}{}", attacker->netId, -standing));
        Wait(1);
        On(0);
        // The exact comparison of floats holds because standing comes unchanged from the same
        // literal in the loop's list.
        EXPECT_EQ(victim->currentHealth < full, standing == -2.0f) << standing;
        On(1);
    }
}

/// What peer 1 announces that its fighter carries, in a yard that hands everybody the same items or in one that
/// does not, and what peer 0's copy of that fighter can then deal.
struct Announcement {
    std::string name;
    // Chooses the scene: DrillYardEqual, which overrides the inventory, or DrillYardOnline.
    bool equalLoadout = true;
    int character = 0;
    std::string sword = "default";
    std::string bracelet = "default";
    /// The damage of the copy's sword afterwards, 0 for none.
    int swordDamage = 3;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Announcement& sent, std::ostream* out) { *out << sent.name; }

class AnnouncedLoadout : public FighterFixture, public testing::WithParamInterface<Announcement> {
protected:
    // Runs before the test body, so the scene is known by the time Open asks for it. It extends
    // drill_yard with a second start 8 units away and turns on overrideInventory, which is what
    // the equal rows depend on.
    AnnouncedLoadout() {
        Define("scenes", R"({"DrillYardEqual": {"extends": "drill_yard", "children": {
            "Second": {"position": [8, 0, 0]},
            "Systems": {"children": {"GameManager": {"GameManager": {"onlineMode": true,
                "spawnPointsOnline": ["/PlayerStart", "/Second"], "overrideInventory": true}}}}}}})");
    }

    /// A stroke from peer 1's fighter beside peer 0's; gives the health that peer 0's has left.
    int Strike(int amount) {
        On(1);
        attacker->Self().SetPosition({1.5f, 0, 0});
        Wait(0.5f);
        const Vec3 point = CopyOn<Health>(1, victim->netId)->Position();
        attacker->Get<State_MC_Slash>()->SendToAll<&State_MC_Slash::SwordDamageEnemy>(
            victim->netId, amount, point, DamageType::SWORD_RIGHT, ++hitId, kForward * 3.0f, attacker->netId,
            "DiagonalRight");
        Step(6);
        On(0);
        // Read before the pause, so the result is the effect of this stroke alone.
        const int left = victim->currentHealth;
        // Out of the hit's stagger before the next.
        Wait(1.5f);
        return left;
    }

    Ref<Health> victim;
    Ref<Health> attacker;
    // Raised before each send, so the first stroke carries 1 and no two strokes of a test share a
    // number.
    int hitId = 0;
};

// Peer 1 announces items, then strikes for 39 and for 9 to show that the accepted damage follows
// the sword on peer 0's copy. With the slicer accepted the health goes 50, 11, 2. With the level's
// own sword the 39 is refused and the 9 lands, so it goes 50, 50, 41. With no sword both are
// refused and it stays at 50.
TEST_P(AnnouncedLoadout, ArmsTheCopyOnlyWithWhatTheLevelHandsItsOwner) {
    const Announcement& sent = GetParam();
    // The two strokes take 48 together at most, so 50 keeps the victim alive through both.
    constexpr int kHealth = 50;
    OpenRoom(2);
    for (const int peer : {1, 0}) {
        On(peer);
        TakeCharacterLevels();
        CustomizationManager::Statics().staticCharacters = ItemCatalogue::ReadFresh().characters;
    }
    Open(sent.equalLoadout ? "DrillYardEqual" : "DrillYardOnline");
    Step(10);
    victim = GameManager::LocalPlayerHealth();
    On(1);
    attacker = GameManager::LocalPlayerHealth();
    // The ceiling is raised on both peers before the owner's health, for the same reason as in
    // RemoteBlows.
    for (const int peer : {0, 1}) CopyOn<Health>(peer, victim->netId)->startingHealth = kHealth;
    On(0);
    victim->currentHealth = kHealth;
    const Ref<PlayerInventory> copy = CopyOn<PlayerInventory>(0, attacker->netId);
    // The owner's own announcement, when it started, is the level's.
    if (sent.equalLoadout) ASSERT_TRUE(copy->swordAI && copy->swordAI->damage == 3);

    On(1);
    // SendToOthers changes peer 0's copy and not peer 1's own inventory. Only the character, the
    // sword and the bracelet vary between rows; the five names between the last two stay at their
    // default.
    attacker->inventory->SendToOthers<&PlayerInventory::RPCInitInventory>(
        sent.character, sent.sword, std::string("default"), std::string("default"), std::string("default"),
        std::string("default"), std::string("default"), sent.bracelet);
    Step(4);
    On(0);
    // An unknown sword leaves the copy with no sword object at all, which counts as 0 here.
    EXPECT_EQ(copy->swordAI ? static_cast<int>(copy->swordAI->damage) : 0, sent.swordDamage);
    // Holds for each row, so also for the one that announces the spiked bracelet: the copy must
    // keep a bracelet without perks.
    ASSERT_TRUE(copy->braceletAI);
    EXPECT_TRUE(copy->braceletAI->perkTypes.empty());

    // Thrice the strongest sword's 13, as a charged stroke of it; then thrice the first sword's 3.
    const int full = victim->currentHealth;
    const int afterStrong = Strike(39);
    EXPECT_EQ(afterStrong, sent.swordDamage == 13 ? full - 39 : full);
    EXPECT_EQ(Strike(9), sent.swordDamage > 0 ? afterStrong - 9 : afterStrong);
}

INSTANTIATE_TEST_SUITE_P(
    Announcements, AnnouncedLoadout,
    testing::Values(
        Announcement{.name = "TheLevelsOwnItems"}, Announcement{.name = "TheStrongestSword", .sword = "slicer"},
        Announcement{.name = "ABraceletThatAddsDashDamage", .bracelet = "spiked"},
        Announcement{.name = "ACharacterThatDoesNotExist", .character = 7},
        Announcement{
            .name = "TheStrongestSwordWhereItIsFree", .equalLoadout = false, .sword = "slicer", .swordDamage = 13},
        Announcement{.name = "ASwordThatDoesNotExist", .equalLoadout = false, .sword = "nothing", .swordDamage = 0}),
    [](const auto& test) { return test.param.name; });

class RemoteHurt : public FighterFixture {};

// First peer 1 reports hits on a fighter it does not own. The third effect is an ordinary push, so
// only the sender can be the reason to refuse it. Then the owner itself reports, and now the
// values decide: the huge effect is ignored and the push of -3 along z is played.
TEST_F(RemoteHurt, AnotherPeerCannotTellOfAHitOnTheFighterNorWithValuesNoBlowHas) {
    OpenYardForTwo();
    const int id = player->netId;
    const int full = player->currentHealth;
    const Vec3 standing = player->Position();
    On(1);
    const Ref<State_MC_Hit> copy = CopyOn<State_MC_Hit>(1, id);
    for (const Vec3& effect : {Vec3{kHuge, 0, 0}, Vec3{kNaN, 0, 0}, Vec3{1, 0, 0}}) {
        copy->SendToAll<&State_MC_Hit::RpcTakeDamage>(1, effect);
        Wait(0.5f);
    }
    On(0);
    EXPECT_FALSE(player->stateMachine->IsIn("State_MC_Hit"));
    EXPECT_TRUE(Near(player->Position(), standing));
    EXPECT_EQ(player->currentHealth, full);

    // The owner's own word reaches the other peers only with values that a blow can have.
    for (const Vec3& effect : {Vec3{kHuge, 0, 0}, Vec3{0, 0, -3}}) {
        // Goes to the others only, so the owner's fighter is not put in the hit state by its own
        // report.
        The<State_MC_Hit>().SendToOthers<&State_MC_Hit::RpcTakeDamage>(2, effect);
        Step(3);
        On(1);
        // The huge effect has z of 0 and the honest one -3, so z doubles as the expected answer.
        // The refused effect comes first because a hit state left by the honest one could still be
        // running.
        EXPECT_EQ(CopyOn<StateMachine>(1, id)->IsIn("State_MC_Hit"), effect.z != 0) << effect.x;
        On(0);
    }
}

// Two billion still fits an int, so it is a well-formed value that is merely too high. It must
// come before the 4: the copy is expected at its starting health only as long as no other value
// has been accepted.
TEST_F(RemoteHurt, PointsThatNoOwnerCanHoldDoNotReachTheCopies) {
    OpenYardForTwo();
    const int id = player->netId;
    for (const int points : {2'000'000'000, 4}) {
        player->currentHealth = points;
        Wait(0.2f);
        On(1);
        EXPECT_EQ(CopyOn<Health>(1, id)->currentHealth, points == 4 ? 4 : player->startingHealth) << points;
        On(0);
    }
}

}  // namespace
}  // namespace Tavrisk
