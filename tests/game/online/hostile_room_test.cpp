/*
 * Sets real games against a peer that misbehaves as the room's master, as a spawner, as a churner
 * and as a sender of calls on another player's fighter. The tests judge the honest game by its
 * printed state, save files, memory or log, and some also look for the refusal in the server's
 * output. Each test has a server of its own.
 */
#include "game_process.h"
#include "hostile_peer_process.h"

namespace Tavrisk {
namespace {

/// The address sanitizer holds freed memory back for a while, so memory is measured only without it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
// The conditions are nested because a preprocessor without __has_feature could not parse a call of
// it, even behind defined() on the same line.
constexpr bool kSanitized = false;
#endif

class HostileRoom : public testing::Test {
protected:
    /// A game at the launcher; it is playing as "Wren".
    GameProcess& OpenLauncher() {
        game = std::make_unique<GameProcess>(server);
        game->Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7\ntap Name\ntype Wren");
        return *game;
    }

    // Declared before the game and so destroyed after it: the game quits while its server object
    // still exists.
    ServerProcess server;
    std::unique_ptr<GameProcess> game;
};

TEST_F(HostileRoom, AMasterCannotSendAJoinerOutOfTheBattleNorTouchItsSave) {
    HostilePeer master(server, {"master", "WaitingRoom", "LevelComplete", "RewardBox", "Level1_1", "Character"});
    master.Await("room");
    GameProcess& joiner = OpenLauncher();
    joiner.Run("tap Play\nuntil scene WaitingRoom");
    // Taken in the waiting room, so that whatever the game wrote on its way there does not count
    // as a change.
    const auto save = joiner.Save();

    // Character is the last scene on the master's list; the second of waiting that follows gives a
    // late load time to show.
    master.Await("loaded Character");
    EXPECT_EQ(joiner.Run("wait 1\nscene"), "WaitingRoom\n");
    EXPECT_EQ(joiner.Save(), save);
    EXPECT_NE(server.Output().find("a scene load that the room does not use"), std::string::npos);
}

TEST_F(HostileRoom, AMemberThatSpawnsWithoutPauseCannotSwellTheOthersGame) {
    constexpr float kSeconds = 12;
    constexpr int kCopiesAPlayerMayHave = 4;
    GameProcess& joiner = OpenLauncher();
    joiner.Run("tap Play\nuntil scene WaitingRoom");
    HostilePeer spawner(server, {"spawn", std::to_string(kSeconds), "240", "online_fighter"});
    spawner.Await("joined");
    joiner.Run("until scene Room1\nwait 1");
    const int before = joiner.Megabytes();

    int most = before;
    int copies = 0;
    for (int second = 0; second < kSeconds; ++second) {
        // The wait paces the loop: twelve samples, at least a second apart, from which the highest
        // memory and the highest count of marks are kept.
        const std::string tree = joiner.Run("wait 1\ntree");
        most = std::max(most, joiner.Megabytes());
        int rivals = 0;
        for (std::size_t at = tree.find("RivalMark"); at != std::string::npos; at = tree.find("RivalMark", at + 1))
            ++rivals;
        copies = std::max(copies, rivals);
    }
    const std::string spawned = spawner.Await("spawned");
    RecordProperty("megabytes", fmt::format("{} before, {} at most; {}", before, most, spawned));
    // Without this lower bound the test would pass even if no spawn had arrived.
    EXPECT_GT(copies, 0) << "the spawns did not reach the game";
    EXPECT_LE(copies, kCopiesAPlayerMayHave);
    if (kSanitized) return;
    // Growth and total are bounded apart: 200 before and 263 at most passes, 264 fails the first
    // bound, and a game that starts at 290 may grow by 9 only.
    EXPECT_LT(most - before, 64);
    EXPECT_LT(most, 300);
}

TEST_F(HostileRoom, ARoomChurnedTwentyThousandTimesStillAdmitsANewcomer) {
    HostilePeer churner(server, {"churn", "20000"});
    const std::string churned = churner.Await("churned", 60);
    RecordProperty("churn", churned);
    EXPECT_NE(churned.find("admitted 20000"), std::string::npos) << churned;

    GameProcess& newcomer = OpenLauncher();
    newcomer.Run("tap Play");
    churner.Await("entered Wren");
    newcomer.Run("wait 0.5");
    EXPECT_NE(newcomer.Log().find("This client is in a room"), std::string::npos) << newcomer.Log();
}

TEST_F(HostileRoom, AMemberWithOrWithoutAFighterCannotHurtSteerOrFreezeAnotherPlayersFighter) {
    // The first view of player 1, as 1 * 100000 + 1. It is the victim's because the victim joins
    // before the other game does.
    constexpr int kVictimsFighter = 100'001;
    GameProcess& victim = OpenLauncher();
    victim.Run("tap Play\nuntil scene WaitingRoom");
    GameProcess other(server);
    other.Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7\ntap Play\nuntil scene Room1");
    victim.Run("until scene Room1\nuntil @player Health.currentHealth 10\nuntil @player2 Health.currentHealth 10");
    victim.Run("wait 1");
    const Fighter before(victim);
    const auto save = victim.Save();

    // Each sent on the victim's own fighter, a few times: what a peer that has not been hung up on yet can do.
    const std::vector<std::string> calls = {
        R"(RpcSync ["", "State_MC_Blocked", ""])",
        R"(RpcSync ["", "State_MC_Dash", ""])",
        R"(RpcFire [{"v": [0, 1, 0]}, {"v": [1, 0, 0]}, 100001, {"v": [0, 1, 0]}, {"q": [1, 0, 0, 0]}, "1000019"])",
        R"(RpcTakeDamage [1, {"v": [1e30, 0, 1e30]}])",
        R"(RpcTakeDamage [1, {"v": ["nan", 0, "inf"]}])",
        R"(SwordDamageEnemy [100001, 1000, {"v": [0, 0, 0]}, 0, 77, {"v": [0, 0, 0]}, -1, "Slash"])",
        R"(SwordDamageEnemy [100001, 3, {"v": [0, 1, 0]}, 0, 78, {"v": [0, 0, 0]}, -1, "Slash"])",
        R"(RPCDamageEnemyDash [100001, 1000, 79, 100001])",
        R"(RPCDamageEnemyDash [100001, 2, 80, 100001])",
    };
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "with a fighter" : "without a fighter");
        // Each pass needs a new peer, since the burst at the end of a pass gets its peer hung up.
        HostilePeer hostile(server, {"send"});
        const std::string joined = hostile.Await("joined as");
        // "joined as " is 10 characters long, so in "joined as 3," the comma is at 11 and one
        // character, "3", is taken.
        const std::string number = joined.substr(10, joined.find(',') - 10);
        if (armed) {
            hostile.Order("spawn online_fighter");
            victim.Run(fmt::format("until @player{} Health.currentHealth 10", number));
            // A stream of its own, with a number that no game sends.
            hostile.Order(R"(stream own+1 [{"f": "nan"}, 10, 0])");
        }
        for (const std::string& call : calls) {
            SCOPED_TRACE(call);
            hostile.Order(fmt::format("repeat 10 {} {}", kVictimsFighter, call));
            victim.Run("wait 0.3");
            EXPECT_EQ(Fighter(victim), before);
        }
        hostile.Order(fmt::format("repeat 400 {} {}", kVictimsFighter, calls[0]));
        hostile.Await("hung up", 10);
        EXPECT_EQ(Fighter(victim), before);
    }
    EXPECT_EQ(victim.Save(), save);
    EXPECT_NE(server.Output().find("a call that its sender may not make"), std::string::npos) << server.Output();

    // Still the owner's own: it walks, and the honest player's stroke still lands.
    victim.Run("walk @player2 1.5\nwait 0.5");
    // A frozen victim would also pass the comparisons above; that it moves now shows that it was
    // not frozen.
    EXPECT_NE(Fighter(victim).position, before.position);
    bool hit = false;
    // One stroke may miss, so up to ten are tried; the first reading below 10 ends the loop.
    for (int tries = 0; tries < 10 && !hit; ++tries) {
        other.Run("walk @player1 1.5\ntap SwordButton\nwait 0.8");
        hit = victim.Number("@player Health.currentHealth") < 10;
    }
    EXPECT_TRUE(hit) << "the honest player's strokes no longer land";
}

}  // namespace
}  // namespace Tavrisk
