#include <sys/wait.h>

#include <csignal>

#include "game_process.h"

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
constexpr bool kSanitized = false;
#endif

/// The project's own hostile room peer, in a process of its own; see tests/peers/.
class HostilePeer {
public:
    HostilePeer(const ServerProcess& server, std::vector<std::string> words) {
        words.insert(words.begin(), {ProgramPath("hostile-peer"), server.Address()});
        process = Launch(words, Output(), folder.Path() + "/errors.txt");
    }
    ~HostilePeer() {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }

    /// The first line it has said that begins so; throws when it does not come.
    std::string Await(const std::string& start, float seconds = 30) {
        std::string said;
        const auto find = [&] {
            const std::string output = "\n" + ReadWholeFile(Output());
            const std::size_t at = output.find("\n" + start);
            const std::size_t end = at == std::string::npos ? at : output.find('\n', at + 1);
            said = end == std::string::npos ? "" : output.substr(at + 1, end - at - 1);
        };
        if (!PollUntil([&] { return !said.empty(); }, find, seconds))
            throw std::runtime_error("the hostile peer did not say '" + start + "':\n" + ReadWholeFile(Output()));
        return said;
    }

private:
    std::string Output() const { return folder.Path() + "/output.txt"; }

    TempDir folder;
    pid_t process = 0;
};

class HostileRoom : public testing::Test {
protected:
    /// A game at the launcher; it is playing as "Wren".
    GameProcess& OpenLauncher() {
        game = std::make_unique<GameProcess>(server);
        game->Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7\ntap Name\ntype Wren");
        return *game;
    }

    ServerProcess server;
    std::unique_ptr<GameProcess> game;
};

TEST_F(HostileRoom, AMasterCannotSendAJoinerOutOfTheBattleNorTouchItsSave) {
    HostilePeer master(server, {"master", "WaitingRoom", "LevelComplete", "RewardBox", "Level1_1", "Character"});
    master.Await("room");
    GameProcess& joiner = OpenLauncher();
    joiner.Run("tap Play\nuntil scene WaitingRoom");
    const auto save = joiner.Save();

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
        const std::string tree = joiner.Run("wait 1\ntree");
        most = std::max(most, joiner.Megabytes());
        int rivals = 0;
        for (std::size_t at = tree.find("RivalMark"); at != std::string::npos; at = tree.find("RivalMark", at + 1))
            ++rivals;
        copies = std::max(copies, rivals);
    }
    const std::string spawned = spawner.Await("spawned");
    RecordProperty("megabytes", fmt::format("{} before, {} at most; {}", before, most, spawned));
    EXPECT_GT(copies, 0) << "the spawns did not reach the game";
    EXPECT_LE(copies, kCopiesAPlayerMayHave);
    if (kSanitized) return;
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

}  // namespace
}  // namespace Tavrisk
