#pragma once

#include "engine/net/net_component.h"
#include "game/player_gear/inventory/fake_inventory.h"

namespace Tavrisk {

class EnemyHealth;
class Health;
class PlayerNetwork;
class Switch;

/// The manager of a level scene: it spawns the local player and holds the registries in which actors find each other.
class GameManager : public NetComponent {
public:
    struct Shared {
        Ref<GameManager> instance;
        /// Every living damageable actor by view id, and the players among them.
        std::map<int, Ref<Health>> healths;
        std::map<int, Ref<Health>> playerHealths;
        std::map<int, Ref<PlayerNetwork>> playerNetworks;
        /// By object path.
        std::map<std::string, Ref<Switch>> switches;
        std::map<int, Ref<EnemyHealth>> enemyHealths;
        /// Set only in online play; `LocalPlayerObject` serves in both.
        Ref<Object> localPlayer;
        Ref<Health> localPlayerHealth;
        /// The scene to open next.
        std::string nextLevel;
        /// The scene from which the customisation screen was opened.
        std::string previousLevel;
        /// A scripted event plays, and the jet-pack shooters hold fire.
        bool playingSpecialEvent = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    TemplateId playerTemplate;
    /// Where the player starts in single play; it may carry a `CheckpointStart` and a `Mecha_Interactible`.
    Ref<Object> spwanPoint;
    bool onlineMode = false;
    std::vector<Ref<Object>> spawnPointsOnline;
    /// The level imposes `levelInventory` in place of the player's own items.
    bool overrideInventory = false;
    FakeInventory levelInventory;
    bool infiniteRevive = false;
    Ref<Object> localPlayerSpawnTransform;

    /// The first registration under an id stays. A player whose spawn point carries a mecha boards it.
    static void RegisterHealth(int netId, Health& health);
    static void UnregisterHealth(int netId);
    static void RegisterPlayerNetwork(int netId, Ref<PlayerNetwork> playerNetwork);
    static void RegisterEnemyHealth(int netId, Ref<EnemyHealth> enemyHealth);
    static void UnregisterEnemyHealth(int netId);
    /// The entry of `healths`, or absent.
    static Ref<Health> FindHealth(int netId);
    /// The entry of `playerNetworks`, or absent: a hit whose source has one is a player's hit.
    static Ref<PlayerNetwork> FindPlayerNetwork(int netId);
    /// Every registered actor of another team.
    static std::vector<Ref<Health>> GetEnemyHealths(const Health& myHealth);

    /// The local fighter's `Health`, and its object; absent until it is spawned.
    static Ref<Health> LocalPlayerHealth() { return Statics().localPlayerHealth; }
    static Ref<Object> LocalPlayerObject();
    /// A component of the local fighter, or absent: `GameManager::LocalPlayer<State_MC_Move>()`.
    template <class T>
    static Ref<T> LocalPlayer() {
        const Ref<Object> player = LocalPlayerObject();
        return player ? player->Get<T>() : nullptr;
    }
    /// The current scene is the online battle.
    static bool IsOnline();

    /// Sent by the master client to each player of an online battle.
    void InstantiatePlayer(int spawnPointIndex);
    /// Puts the local fighter back at its spawn point, alive and idle.
    void RespawnLocalPlayer();
    static void OnPlayerDisconnected(const NetPlayer& player);

    static void CompleteTutorial();
    static void SetNextLevel(const std::string& next) { Statics().nextLevel = next; }
    static void SetNextLevelAsPrevious() { Statics().nextLevel = Statics().previousLevel; }
    static void SetBattleInProgress(bool on);
    static void SetSpecialEvent(bool activate) { Statics().playingSpecialEvent = activate; }

    static void Describe(Type<GameManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void ListenToRoom();
    void OnLeftRoom();
    void StartPlayers();
    void SpawnSinglePlayer();
    void OrderOnlineSpawns();
    void OrderOnlineSpawn(const NetPlayer& player);
};

}  // namespace Tavrisk
