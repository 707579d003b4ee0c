/*
 * Plays whole matches between games in processes of their own: joining, fighting, dying, coming
 * late, and losing the master or the server. Players get their room numbers from the order of the
 * Join calls, so a test joins them in turn, and each Join waits for its scene. A change is caused
 * in one game and then awaited in others, since each game has its own view of every fighter.
 */
#include <csignal>

#include "game_process.h"

namespace Tavrisk {
namespace {

constexpr int kFullHealth = 10;

/// Real games on the real server, played by touch. Players are numbered as in their room, from 1.
class OnlineBattle : public testing::Test {
protected:
    GameProcess& Player(int number) { return *games.at(number - 1); }

    // All are started before the first is driven, so their start-up times overlap.
    void OpenLaunchers(int count) {
        for (int i = 0; i < count; ++i) games.push_back(std::make_unique<GameProcess>(server));
        for (const auto& game : games) game->Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7");
    }

    void Join(int number, const std::string& scene) { Player(number).Run("tap Play\nuntil scene " + scene); }

    void AwaitHealth(std::initializer_list<int> viewers, int number, const std::string& health) {
        for (const int viewer : viewers)
            Player(viewer).Run(fmt::format("until @player{} Health.currentHealth {}", number, health));
    }

    /// Walks up and swings until a stroke lands; gives the health that is left, as the victim knows it.
    int Strike(int attacker, int victim) {
        // Asked of the victim's own game, so a stroke that only the attacker saw does not count:
        // with 10 before, a reading of 8 ends the tries and is returned.
        const auto health = [&] { return Player(victim).Number("@player Health.currentHealth"); };
        const int before = health();
        for (int tries = 0; tries < 10; ++tries) {
            Player(attacker).Run(fmt::format("walk @player{} 1.5\ntap SwordButton\nwait 0.8", victim));
            if (const int left = health(); left < before) return left;
        }
        throw std::runtime_error("no stroke landed");
    }

    ServerProcess server;
    std::vector<std::unique_ptr<GameProcess>> games;
};

TEST_F(OnlineBattle, TwoMeetHurtEachOtherDieRespawnAndCanBeHitAgain) {
    OpenLaunchers(2);
    Join(1, "WaitingRoom");
    Player(2).Run("tap Name\ntype Wren");
    Join(2, "Room1");
    AwaitHealth({1, 2}, 1, "10");
    AwaitHealth({1, 2}, 2, "10");
    EXPECT_NE(Player(1).Log().find("Wren entered the room"), std::string::npos);
    // Nothing of the battle is progress: no gems, items, levels or achievements.
    const auto saves = std::array{Player(1).Save(), Player(2).Save()};

    AwaitHealth({2}, 1, std::to_string(Strike(2, 1)));
    // Each blow is awaited in the attacker's view before the next. The one that leaves 0 ends the
    // loop without that wait, and the death state is awaited in its place.
    for (int left = Strike(1, 2); left > 0; left = Strike(1, 2)) AwaitHealth({1}, 2, std::to_string(left));
    Player(1).Run("until @player2 StateMachine.currentStateId State_MC_Death");

    // Health back at 10 in both games marks the respawn; the next Strike needs it as the starting
    // point of its comparison.
    AwaitHealth({1, 2}, 2, "10");
    Player(2).Run("expect @static LevelManager.playerDeathCount 1");
    const int left = Strike(1, 2);
    EXPECT_LT(left, kFullHealth);
    AwaitHealth({1}, 2, std::to_string(left));
    EXPECT_EQ(Player(1).Save(), saves[0]);
    EXPECT_EQ(Player(2).Save(), saves[1]);
}

TEST_F(OnlineBattle, LatecomersJoinTheFightAFifthGetsANewRoomAndTheRestOutliveTheMaster) {
    OpenLaunchers(5);
    Join(1, "WaitingRoom");
    Join(2, "Room1");
    AwaitHealth({1}, 2, "10");
    const std::string hurt = std::to_string(Strike(1, 2));
    Join(3, "Room1");
    Join(4, "Room1");
    // Ending in the waiting room, not in Room1, shows that the fifth was not put into the running
    // battle.
    Join(5, "WaitingRoom");
    // The arena was not loaded again for the newcomers.
    AwaitHealth({1, 2, 3, 4}, 2, hurt);
    for (const int number : {1, 3, 4}) AwaitHealth({1, 2, 3, 4}, number, "10");

    Player(1).Quit();
    for (const int number : {2, 3, 4}) Player(number).Run("until GameManager NetView.owner 2");
    const std::string tree = Player(3).Run("tree");
    // The first and the last place agree when the mark occurs no more than once.
    EXPECT_EQ(tree.find("OwnMark"), tree.rfind("OwnMark")) << "the new master's order made a second fighter";
    AwaitHealth({2, 3}, 4, std::to_string(Strike(3, 4)));
}

TEST_F(OnlineBattle, LeavingOrLosingTheServerLeadsBackToTheLauncherAndOnToSinglePlay) {
    OpenLaunchers(2);
    Join(1, "WaitingRoom");
    Player(1).Run("wait 0.7\ntap Leave\nuntil scene Launcher\nwait 0.7");
    Join(1, "WaitingRoom");
    Join(2, "Room1");
    Player(2).Run("wait 0.7\ntap PauseButton\nwait 0.5\ntap Leave\nuntil scene Launcher\nwait 0.7");
    Join(2, "Room1");
    Player(2).Run("until @player Health.currentHealth 10");

    // SIGKILL cannot be caught, so the server ends without a word to the games, which must notice
    // the loss themselves.
    server.Stop(SIGKILL);
    Player(1).Run("until scene Launcher\nwait 0.7\ntap Play\nexpect Panel/Controls active false");
    Player(1).Run("until Panel/Controls active true\nexpect Failure active true");
    Player(1).Run("tap Back\nuntil scene Home\nwait 1.5\ntap Play\nuntil scene Character");
}

}  // namespace
}  // namespace Tavrisk
