#include <csignal>
#include <thread>

#include "game_process.h"
#include "support/raw_http.h"

namespace Tavrisk {
namespace {

void FillInAccount(GameProcess& game, const std::string& password) {
    game.Run("wait 1.5\ntap OpenAccount\nwait 0.5\ntap Email\ntype wren@example.org");
    game.Run("expect LogIn Button.interactable false\ntap Password\ntype " + password);
    game.Run("expect LogIn Button.interactable true\nexpect Register Button.interactable false");
}

void SaveGems(GameProcess& game, int gems) {
    game.Run("set @static DataManager.isTutorialCompleted true");
    game.Run(fmt::format("set @static DataManager.money {}\ncall @static DataManager.SaveData", gems));
}

bool AwaitUploads(const GameProcess& game, int count) {
    const auto acknowledged = [&] {
        const std::string log = game.Log();
        int seen = 0;
        for (std::size_t at = 0; (at = log.find("Successfully updated user data", at)) != std::string::npos; ++at)
            ++seen;
        return seen >= count;
    };
    return PollUntil(acknowledged, [] {});
}

TEST(Account, ProgressFollowsItToAnotherDeviceThoughTheServerIsKilledInBetween) {
    ServerProcess server;
    GameProcess first(server);
    GameProcess second(server);
    FillInAccount(first, "hazelnut");
    first.Run("tap Username\ntype Wren\ntap Register\nuntil LoggedIn active true");
    SaveGems(first, 1234);
    ASSERT_TRUE(AwaitUploads(first, 2));
    server.Stop(SIGKILL);
    server.Start();

    SaveGems(second, 7);
    FillInAccount(second, "hazel");
    second.Run("expect-error Wrong e-mail address or password\ntap LogIn\nuntil Error active true");
    second.Run("expect Error Text.text ~ Wrong\nexpect @static CloudSaveController.connected false");
    EXPECT_EQ(second.Number("@static DataManager.money"), 7);

    second.Run("tap Password\ntype nut\nexpect Error active false\ntap LogIn");
    second.Run("until @static CloudSaveController.alreadyLoaded true\nuntil scene Home\nwait 1.5");
    second.Run("expect Gems/Label Text.text 1234\nexpect Invitation active false");
    SaveGems(second, 1300);
    EXPECT_TRUE(AwaitUploads(second, 1));
    for (const GameProcess* game : {&first, &second}) EXPECT_EQ(game->Log().find("hazel"), std::string::npos);
}

TEST(Account, NeitherAStrangersGuessesNorFiftyTricklingAddressesKeepTheOwnerOut) {
    ServerProcess server;
    GameProcess owner(server);
    FillInAccount(owner, "hazelnut");
    owner.Run("tap Username\ntype Wren\ntap Register\nuntil LoggedIn active true");
    owner.Quit();

    const std::string guess = LoginRequest("tavrisk", "wren@example.org", "guess");
    for (int i = 0; i < 8; ++i) RawAnswer(server.Port(), guess, "127.0.0.3");
    EXPECT_EQ(RawAnswer(server.Port(), guess, "127.0.0.3"), "HTTP/1.1 429") << "the guesser is shut out";
    const Tricklers tricklers(server.Port(), 50, guess);
    std::this_thread::sleep_for(std::chrono::seconds(1));

    GameProcess device(server);
    FillInAccount(device, "hazelnut");
    const auto asked = std::chrono::steady_clock::now();
    device.Run("tap LogIn\nuntil @static CloudSaveController.alreadyLoaded true");
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
    EXPECT_LT(waited.count(), 3.0);
    fmt::print("The owner's game logged in within {:.2f} s\n", waited.count());
}

}  // namespace
}  // namespace Tavrisk
