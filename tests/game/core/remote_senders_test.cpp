#include <gtest/gtest.h>

#include <map>

#include "engine/scene/type.h"

namespace Tavrisk {
namespace {

/// Every remote operation that the game describes, by "Type.Operation".
std::map<std::string, RemoteSender> DescribedRemotes() {
    std::map<std::string, RemoteSender> remotes;
    for (const TypeInfo* type : AllTypes()) {
        for (const OperationInfo& operation : type->operations) {
            if (operation.remote) remotes[type->name + "." + std::string(operation.name)] = operation.sender;
        }
    }
    return remotes;
}

TEST(RemoteSenders, EveryRemoteOperationOfEveryTypeSaysWhoMaySendIt) {
    const std::map<std::string, RemoteSender> remotes = DescribedRemotes();
    // The fighter, the enemies and the bosses alone describe well over a hundred.
    EXPECT_GT(remotes.size(), 100u);
    for (const auto& [operation, sender] : remotes) {
        EXPECT_NE(sender, RemoteSender::Unset) << operation << " has no sender rule";
    }
}

// What another peer than the owner may send is a short list, kept here so that a wider rule is a conscious choice.
TEST(RemoteSenders, OnlyTheseCallsComeFromAnotherPeerThanTheOwnerOfTheirView) {
    const std::map<std::string_view, RemoteSender> expected = {
        // The master orders the spawns.
        {"GameManager.InstantiatePlayer", RemoteSender::Master},
        {"EnemySpawner.RPCSpawn", RemoteSender::Master},
        {"EnemySpawner.RPCPlayAppearFX", RemoteSender::Master},
        // Whoever touches a pickup, breaks a prop, sees a projectile hit or lands a hit that earns a combo.
        {"Collectible.DestroyCollectible", RemoteSender::Member},
        {"DestructibleManager.RpcForceDeath", RemoteSender::Member},
        {"DestructibleManager.RpcForceExplode", RemoteSender::Member},
        {"PlayerNetwork.RpcComboHit", RemoteSender::Member},
        // The pilot, whoever owns the mecha; each receiver checks that it is the pilot.
        {"Mecha_Interactible.OnboardPlayer", RemoteSender::Member},
        {"Mecha_Interactible.ExitPlayer", RemoteSender::Member},
        {"State_Mecha_Move.SetStateAndTarget", RemoteSender::Member},
        {"State_Mecha_Move.MechaShakeCam", RemoteSender::Member},
        {"State_Mecha_Shoot.RpcPlayShootAnim", RemoteSender::Member},
        {"State_Mecha_Shoot.RpcMechaFire", RemoteSender::Member},
    };
    for (const auto& [operation, sender] : DescribedRemotes()) {
        if (operation.ends_with(".RPCDestroyBullet")) {
            EXPECT_EQ(sender, RemoteSender::Member) << operation;
            continue;
        }
        const auto listed = expected.find(operation);
        EXPECT_EQ(sender, listed == expected.end() ? RemoteSender::Owner : listed->second) << operation;
    }
    for (const auto& [operation, sender] : expected) EXPECT_TRUE(DescribedRemotes().contains(std::string(operation)));
}

}  // namespace
}  // namespace Tavrisk
