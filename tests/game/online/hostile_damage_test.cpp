#include <regex>

#include "game_process.h"
#include "hostile_peer_process.h"

namespace Tavrisk {
namespace {

/// The first fighter of the room's first player.
constexpr int kVictimsFighter = 100'001;
constexpr int kFullHealth = 10;

/// The three numbers of a printed position.
Vec3 ParseVector(const std::string& printed) {
    const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?)");
    std::vector<float> found;
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stof(it->str()));
    if (found.size() != 3) throw std::runtime_error("not a position: " + printed);
    return {found[0], found[1], found[2]};
}

std::string Json(Vec3 v) { return fmt::format(R"({{"v": [{}, {}, {}]}})", v.x, v.y, v.z); }

/// A stream of the hostile's fighter: its pose, then its health and armour.
std::string StreamAt(Vec3 position) {
    return fmt::format(R"(stream own+1 [{}, {{"q": [1, 0, 0, 0]}}, 10, 0])", Json(position));
}

/// The blows that a fighter sends through its own view, with the victim's view as the target.
std::vector<std::string> Blows(int own, Vec3 point, int amount) {
    const std::string at = Json(point);
    const std::string push = Json({0, 0, 3});
    return {
        fmt::format(R"(SwordDamageEnemy [{}, {}, {}, 3, 77, {}, {}, "DiagonalRight"])", kVictimsFighter, amount, at,
                    push, own),
        fmt::format(R"(RPCDamageEnemyDash [{}, {}, -7, {}])", kVictimsFighter, amount, own),
        fmt::format(R"(ComboSwordHitEnemy [{}, {}, {}, 3, 78, {}, {}])", kVictimsFighter, amount, at, push, own),
        fmt::format(R"(ComboClassicSwordHitEnemy [{}, {}, {}, 3, 79, {}, {}])", kVictimsFighter, amount, at, push, own),
        fmt::format(R"(FinishSwordHitEnemy [{}, {}, {}, 9, 80, {}, {}])", kVictimsFighter, amount, at, push, own),
    };
}

TEST(HostileDamage, AMemberCannotHurtAnotherFromAfarHarderThanTheBattlesSwordOrOnTheVictimsViewAndIsHungUpOn) {
    ServerProcess server;
    GameProcess victim(server);
    victim.Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7\ntap Play\nuntil scene WaitingRoom");
    HostilePeer hostile(server, {"send"});
    const std::string joined = hostile.Await("joined as");
    const int number = std::stoi(joined.substr(10, joined.find(',') - 10));
    const int own = number * 100'000 + 1;
    victim.Run("until scene Room1\nuntil @player Health.currentHealth 10");

    // A fighter of its own, with the battle's sword, on the pad across the ring.
    hostile.Order("spawn online_fighter");
    victim.Run(fmt::format("until @player{} Health.currentHealth 10", number));
    hostile.Order(
        R"(call own+1 RPCInitInventory [0, "default", "default", "default", "default", "default", "default", "default"])");
    // The shop's strongest sword, which the battle hands nobody: with it a charged stroke would deal 39.
    hostile.Order(
        R"(call own+1 RPCInitInventory [0, "slicer", "default", "default", "default", "default", "default", "default"])");
    const Vec3 standing = ParseVector(victim.Run("print @player position"));
    const Vec3 across = -standing;
    hostile.Order(StreamAt(across));
    victim.Run("wait 0.5");
    const Fighter before(victim);
    const auto save = victim.Save();

    struct Volley {
        std::string name;
        Vec3 from;
        int amount;
    };
    // A game tells of the first refusal of each call from a sender: the volley out of reach goes first.
    for (const Volley& volley : {Volley{"out of reach", across, 2}, Volley{"absurd", standing + Vec3{1, 0, 0}, 1000},
                                 Volley{"of the strongest sword", standing + Vec3{1, 0, 0}, 39}}) {
        SCOPED_TRACE(volley.name);
        hostile.Order(StreamAt(volley.from));
        victim.Run("wait 0.5");
        for (const std::string& blow : Blows(own, standing, volley.amount)) {
            SCOPED_TRACE(blow);
            hostile.Order("call own+1 " + blow);
            victim.Run("wait 0.3");
            EXPECT_EQ(Fighter(victim), before);
        }
    }
    EXPECT_EQ(victim.Save(), save);
    EXPECT_NE(victim.Log().find("a blow from out of reach"), std::string::npos) << victim.Log();
    EXPECT_NE(victim.Log().find("a loadout other than the one that the level imposes"), std::string::npos);

    // The same stroke from beside the victim, as an honest fighter deals it, lands: the blows above reached the game.
    hostile.Order(StreamAt(standing + Vec3{1, 0, 0}));
    victim.Run("wait 0.5");
    hostile.Order("call own+1 " + Blows(own, standing, 2).front());
    victim.Run(fmt::format("until @player Health.currentHealth {}", kFullHealth - 2));

    // The same blows on the victim's own view the server refuses, and counts: a burst of them gets the member hung up.
    victim.Run("wait 1");
    const Fighter struck(victim);
    for (const int amount : {2, 1000}) {
        for (const std::string& blow : Blows(own, standing, amount)) {
            SCOPED_TRACE(blow);
            hostile.Order(fmt::format("repeat 10 {} {}", kVictimsFighter, blow));
            victim.Run("wait 0.1");
            EXPECT_EQ(Fighter(victim), struck);
        }
    }
    hostile.Order(fmt::format("repeat 400 {} {}", kVictimsFighter, Blows(own, standing, 1000).front()));
    hostile.Await("hung up", 10);
    victim.Run("wait 0.5");
    EXPECT_EQ(Fighter(victim), struck);
    EXPECT_EQ(victim.Save(), save);
    EXPECT_NE(server.Output().find("a call that its sender may not make"), std::string::npos) << server.Output();
}

}  // namespace
}  // namespace Tavrisk
