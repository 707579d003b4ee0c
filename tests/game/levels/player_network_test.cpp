/*
 * Runs two peers in one room and checks what a call on one peer's copy of a player does on both.
 * The fixture spawns the player on its owner and keeps the network id, through which each test
 * finds the copy on either peer. The helpers switch the current peer as they go, so static lookups
 * made after them answer for that peer, and the order of calls matters.
 */
#include "game/levels/network/player_network.h"

#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/levels/mechanisms/switch.h"
#include "game/player_gear/combo_manager.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

/// A room of two in which peer 1 owns a player.
class PlayerMailbox : public RoomTest {
protected:
    // These are peer numbers and also indexes: the switch test fills its list in this order and
    // reads levers[kOther] and levers[kOwner].
    static constexpr int kOther = 0;
    static constexpr int kOwner = 1;

    PlayerMailbox() {
        Define("templates", R"({
            "test_number": {"Rect": {}, "Text": {}},
            "test_player": {"NetView": {},
                "PlayerNetwork": {"onToggleShared": [["Shared", "SetActive"]], "onToggleLocal": [["Local", "SetActive"]],
                                  "onToggleRemote": [["Remote", "SetActive"]]},
                "children": {"Shared": {"active": false}, "Local": {"active": false}, "Remote": {"active": false}}}})");
        Define("scenes", R"({"Yard": {"children": {
            "HUD": {"tag": "HUD", "HUDManager": {"damageCountTemplate": "test_number"}},
            "Combo": {"tag": "ComboManager"}}}})");
        OpenRoom(2);
        Open("Yard");
        for (const int peer : {kOther, kOwner}) {
            On(peer);
            FindObject("Combo")->Add<ComboManager>();
        }
        // The id is what the two copies share, so it is kept instead of the object. The steps
        // after it let the spawn reach the other peer.
        id = On(kOwner).Instantiate("test_player", kZero)->Get<NetView>()->Id();
        Step(2);
    }

    Ref<PlayerNetwork> PlayerOn(int peer) {
        On(peer);
        return GameManager::FindPlayerNetwork(id);
    }
    int NumbersOn(int peer) {
        On(peer);
        return HUDManager::Find()->Self().ChildCount();
    }

    int id = 0;
};

TEST_F(PlayerMailbox, EachCopyKnowsWhetherItIsLocalAndOnlyTheLocalOneGoesToTheHud) {
    for (const int peer : {kOther, kOwner}) {
        const Object& player = PlayerOn(peer)->Self();
        EXPECT_TRUE(player.Find("Shared")->IsActive());
        EXPECT_EQ(player.Find("Local")->IsActive(), peer == kOwner);
        EXPECT_EQ(player.Find("Remote")->IsActive(), peer == kOther);
        // PlayerOn has already made this peer the current one, so Find gives the HUD of the same
        // peer.
        EXPECT_EQ(HUDManager::Find()->player == &player, peer == kOwner);
    }
}

TEST_F(PlayerMailbox, AComboHitCountsOnlyForThePeerThatOwnsThePlayer) {
    PlayerOn(kOther)->ComboHit();
    Step();

    for (const int peer : {kOther, kOwner}) {
        On(peer);
        EXPECT_EQ(ComboManager::Statics().hitCount, peer == kOwner ? 1 : 0);
    }
}

TEST_F(PlayerMailbox, APlayersOwnNumberShowsOnlyElsewhereAndAnyOtherEverywhere) {
    PlayerOn(kOwner)->DisplayDamage(kZero, 3, kWhite, true);
    Step();
    EXPECT_EQ(NumbersOn(kOwner), 0);
    EXPECT_EQ(NumbersOn(kOther), 1);

    PlayerOn(kOwner)->DisplayDamage(kZero, 3, kWhite, false);
    // A colour of one float gets no number: the totals of 1 and 2 below are reached without this
    // message.
    PlayerOn(kOwner)->SendToAll<&PlayerNetwork::RpcDisplayDamage>(kZero, 3, std::vector{1.0f}, false);
    Step();
    EXPECT_EQ(NumbersOn(kOwner), 1);
    EXPECT_EQ(NumbersOn(kOther), 2);
}

TEST_F(PlayerMailbox, ASwitchIsActivatedOnEveryPeerAndAnUnknownOrDestroyedOneIsIgnored) {
    std::vector<Ref<Switch>> levers;
    for (const int peer : {kOther, kOwner}) {
        On(peer);
        levers.push_back(CreateObject("Lever")->Add<Switch>());
        // This replaces the whole map, so it comes before the step in which the new lever is
        // entered under its path; later it would wipe that entry out.
        GameManager::Statics().switches = {{"/Gone", nullptr}};
    }
    Step();

    // "/Unknown" has no entry and "/Gone" a null one. They go first, so the lever also shows that
    // neither stops a later call.
    for (const char* path : {"/Unknown", "/Gone", "/Lever"}) PlayerOn(kOwner)->ActivateSwitch(path);
    Step();

    EXPECT_TRUE(levers[kOther]->activated && levers[kOwner]->activated);
}

}  // namespace
}  // namespace Tavrisk
