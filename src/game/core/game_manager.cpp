/*
 * Prepares a level scene, brings the local player into it and keeps the registries that map view
 * ids to actors. The shared state outlives a scene, so creation first clears what the previous
 * level left, and start then spawns the players. In single play the fighter is created directly;
 * online, the master sends each player a spawn index and the receiver creates its own fighter,
 * which survives scene changes. Actors enter and leave the registries through the static methods,
 * and a player's departure removes its entries. Leaving the room disconnects and opens
 * `nextLevel`.
 */
#include "game/core/game_manager.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/net/net_view.h"
#include "engine/net/network.h"
#include "game/core/achievement_ids.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/state_machine.h"
#include "game/core/time_manager.h"
#include "game/encounters/destructible_manager.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/checkpoints/checkpoint_start.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "services/achievements.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

const Register<GameManager> types;

constexpr const char* kCustomizationScene = "Character";

// An unknown id and an id whose actor is gone both come back as null, so callers need a single
// test.
template <class T>
Ref<T> Entry(const std::map<int, Ref<T>>& registry, int netId) {
    const auto found = registry.find(netId);
    return found == registry.end() ? nullptr : found->second;
}

/// Adds an entry unless a living one holds the id.
template <class T>
bool AddEntry(std::map<int, Ref<T>>& registry, int netId, Ref<T> value) {
    // If id 7 belongs to a living actor, the newcomer is refused and the first stays. If the actor
    // under 7 is gone, its entry is overwritten.
    if (Entry(registry, netId)) return false;
    registry[netId] = value;
    return true;
}

void ReportLevelStart() {
    const std::shared_ptr<Level> level = LevelManager::Statics().currentLevel;
    // Without a current level there is no index to report, and scenes whose name starts with
    // "Survival" are not counted as story starts.
    if (!level || Engine::Current().SceneName().starts_with("Survival")) return;
    PerEngine<Analytics>().Send(AnalyticsEvents::STORY_START, {{AnalyticsEvents::PARAM_LEVEL_INDEX, level->id.Code()}});
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    using T = GameManager;
    type.Fields<&T::playerTemplate, &T::spwanPoint, &T::onlineMode, &T::spawnPointsOnline, &T::overrideInventory>()
        .Fields<&T::levelInventory, &T::infiniteRevive, &T::localPlayerSpawnTransform>()
        .SharedFields<&Shared::localPlayerHealth, &Shared::nextLevel, &Shared::previousLevel>()
        .SharedFields<&Shared::playingSpecialEvent>()
        .Operations<&T::RespawnLocalPlayer, &T::CompleteTutorial, &T::SetNextLevel, &T::SetNextLevelAsPrevious>()
        .Operations<&T::SetBattleInProgress, &T::SetSpecialEvent>()
        .MasterRemotes<&T::InstantiatePlayer>();
}

void GameManager::OnCreate() {
    Shared& shared = Statics();
    shared.instance = this;
    if (!Network::Current().IsConnected()) {
        // A level opened without a connection is remembered as the next scene before the
        // customisation screen replaces it. The rest of the set-up still runs.
        shared.nextLevel = Engine::Current().SceneName();
        Network::Current().LoadScene(kCustomizationScene);
    }
    // These maps belong to the engine, not to the scene. They are emptied at creation because
    // actors such as `Health` register when they start.
    shared.switches.clear();
    shared.enemyHealths.clear();
    shared.healths.clear();
    shared.playerNetworks.clear();
    // A fighter that was kept across scenes is not among the healths, so its destruction did not unregister it.
    std::erase_if(shared.playerHealths, [](const auto& entry) { return !entry.second; });
    // A special event left running by a level that was quit would silence the jet-pack in every level after it.
    shared.playingSpecialEvent = false;
    DestructibleManager::Reset();
    SetBattleInProgress(false);
    ListenToRoom();
}

void GameManager::ListenToRoom() {
    Network& network = Network::Current();
    network.playerEntered.Add(this, [](const NetPlayer&) { LogInfo("A player entered the room !"); });
    network.playerLeft.Add(this, &OnPlayerDisconnected);
    network.roomLeft.Add(this, &GameManager::OnLeftRoom);
    // The handlers above serve both modes. Only an online battle also orders a fighter for each
    // newcomer.
    if (!onlineMode) return;
    // The master's start gave orders only to those already in the room: a newcomer who drops into the running battle
    // would have no fighter at all.
    network.playerEntered.Add(this, [this](const NetPlayer& newcomer) {
        // Tested when a player enters, not when the handler is added, so a client that has become
        // master since then gives the order.
        if (IsMasterClient()) OrderOnlineSpawn(newcomer);
    });
}

void GameManager::OnStart() {
    // Without a template nothing is spawned, no checkpoint is loaded and no level start is
    // reported; the resets below still happen.
    if (playerTemplate) StartPlayers();
    HUDManager::Statics().gamePaused = false;
    TimeManager::SetTimeScale(1);
    E_Projectile::Statics().bulletsFired.clear();
    ComboManager::Init();
}

void GameManager::StartPlayers() {
    if (!onlineMode)
        SpawnSinglePlayer();
    else if (!Statics().localPlayer && IsMasterClient())
        OrderOnlineSpawns();
    // Single play has its fighter by now. Online the spawn order may still be on its way, and
    // without a fighter there is nothing to restore.
    if (const Ref<Health> player = LocalPlayerHealth()) Checkpoint::LoadHealthState(*player);
    ReportLevelStart();
}

void GameManager::SpawnSinglePlayer() {
    if (!playerTemplate) return;
    const Vec3 position = spwanPoint ? spwanPoint->Position() : Position();
    const Ref<Object> player = Network::Current().Instantiate(playerTemplate, position, kIdentity);
    const Ref<Health> health = player ? player->Get<Health>() : nullptr;
    // Assigned even when the spawn failed, so that a fighter of an earlier level is not taken for
    // the current one.
    Statics().localPlayerHealth = health;
    // Without a spawn point the player stays at the manager's own position with no rotation, and
    // there is no landing to play.
    if (!health || !spwanPoint) return;
    player->SetForward(spwanPoint->Forward());
    if (const Ref<CheckpointStart> landing = spwanPoint->Get<CheckpointStart>()) landing->Spawn(*health);
}

void GameManager::OrderOnlineSpawns() {
    for (const NetPlayer& player : Network::Current().Players()) OrderOnlineSpawn(player);
}

// A player's place in the room list is its spawn point index: in a room of A, B and C, player C
// gets 2. A player who is not in the list gets no order.
void GameManager::OrderOnlineSpawn(const NetPlayer& player) {
    const std::vector<NetPlayer> players = Network::Current().Players();
    const auto index = std::ranges::find(players, player) - players.begin();
    if (index == std::ssize(players)) return;
    LogInfo("Spawn {}", player.nickName);
    SendTo<&GameManager::InstantiatePlayer>(player, static_cast<int>(index));
}

void GameManager::InstantiatePlayer(int spawnPointIndex) {
    // Only the master may order a spawn, and a second order is ignored while a fighter exists, so
    // a player never gets two.
    if (!SentByMaster() || Statics().localPlayer) return;
    // The index comes over the network and is checked before use. With four points, 3 picks the
    // last one, while 4 or -1 falls back to `spwanPoint`. If the chosen point is unset, the
    // manager's own object serves.
    const bool listed = spawnPointIndex >= 0 && spawnPointIndex < std::ssize(spawnPointsOnline);
    Ref<Object> point = listed ? spawnPointsOnline[spawnPointIndex] : spwanPoint;
    if (!point) point = Self();
    localPlayerSpawnTransform = point;
    const Ref<Object> player = Network::Current().Instantiate(playerTemplate, point->Position(), point->Rotation());
    // A failed spawn leaves `localPlayer` unset, so a later order can still succeed.
    if (!player) return;
    player->KeepAcrossScenes();
    Statics().localPlayer = player;
    Statics().localPlayerHealth = player->Get<Health>();
}

void GameManager::RespawnLocalPlayer() {
    const Ref<Health> player = LocalPlayerHealth();
    if (!player) return;
    // Without a recorded spawn transform the fighter comes back where it stands. The agent is
    // moved together with the object so that both agree on the position.
    if (localPlayerSpawnTransform) {
        const Vec3 position = localPlayerSpawnTransform->Position();
        player->Self().SetPosition(position);
        if (const Ref<NavAgent> agent = player->Get<NavAgent>()) agent->Warp(position);
    }
    // The points come back before the idle state is set, because a fighter at 0 health would
    // return to its death state.
    player->Respawn();
    if (player->stateMachine) player->stateMachine->Set("State_MC_Idle");
}

void GameManager::OnLeftRoom() {
    Network::Current().Disconnect();
    const std::string& next = Statics().nextLevel;
    Network::Current().LoadScene(next.empty() ? kCustomizationScene : next);
}

void GameManager::OnPlayerDisconnected(const NetPlayer& player) {
    LogInfo("Player {} with id {} left the room", player.nickName, player.userId);
    Shared& shared = Statics();
    // The room has already taken the leaver off its list, so its own views are known by their owner's number.
    const auto ownedByThatUser = [&](const NetView& view) {
        // A view matches by the leaver's number, or by user id if its owner is still listed under
        // another number.
        if (view.Owner() == player.number) return true;
        const NetPlayer* owner = Network::Current().FindPlayer(view.Owner());
        return owner && owner->userId == player.userId;
    };
    // The id is collected first and erased after the loop, since erasing inside it would
    // invalidate the iterator. It stays -1 when the fighter is no longer registered, for example
    // after `Kill`.
    int leaversId = -1;
    for (const auto& [netId, health] : shared.healths) {
        const Ref<NetView> view = Network::Current().FindView(netId);
        if (view && ownedByThatUser(*view)) leaversId = netId;
    }
    if (leaversId == -1) return LogInfo("Data for player {} were not cleared", player.nickName);
    shared.healths.erase(leaversId);
    shared.playerHealths.erase(leaversId);
    shared.playerNetworks.erase(leaversId);
}

void GameManager::RegisterHealth(int netId, Health& health) {
    Shared& shared = Statics();
    AddEntry<Health>(shared.healths, netId, health);
    // Only a new entry among the players goes on to the mecha. `Kill` removes that entry, so a
    // player who is revived registers anew and boards again.
    if (!health.isPlayer || !AddEntry<Health>(shared.playerHealths, netId, health)) return;
    if (!shared.instance || !shared.instance->spwanPoint) return;
    if (const auto mecha = shared.instance->spwanPoint->Get<Mecha_Interactible>()) mecha->OnPlayerEnter(health.Self());
}

// The entry in `playerNetworks` stays, so hits from a fighter that has just died still count as a
// player's. Erasing an unknown id does nothing.
void GameManager::UnregisterHealth(int netId) {
    Statics().healths.erase(netId);
    Statics().playerHealths.erase(netId);
}

void GameManager::RegisterPlayerNetwork(int netId, Ref<PlayerNetwork> playerNetwork) {
    AddEntry(Statics().playerNetworks, netId, playerNetwork);
}

void GameManager::RegisterEnemyHealth(int netId, Ref<EnemyHealth> enemyHealth) {
    AddEntry(Statics().enemyHealths, netId, enemyHealth);
}

void GameManager::UnregisterEnemyHealth(int netId) { Statics().enemyHealths.erase(netId); }

Ref<Health> GameManager::FindHealth(int netId) { return Entry(Statics().healths, netId); }

Ref<PlayerNetwork> GameManager::FindPlayerNetwork(int netId) { return Entry(Statics().playerNetworks, netId); }

// Any differing team counts as hostile: for team 1, actors of teams 0 and 2 are both returned. The
// caller is left out by its own team, and the dead are absent because `Kill` unregisters them.
std::vector<Ref<Health>> GameManager::GetEnemyHealths(const Health& myHealth) {
    std::vector<Ref<Health>> enemies;
    for (const auto& [netId, health] : Statics().healths)
        if (health && health->teamId != myHealth.teamId) enemies.push_back(health);
    return enemies;
}

Ref<Object> GameManager::LocalPlayerObject() {
    const Ref<Health> health = LocalPlayerHealth();
    return health ? &health->Self() : nullptr;
}

bool GameManager::IsOnline() { return Statics().instance && Statics().instance->onlineMode; }

void GameManager::CompleteTutorial() {
    DataManager::Initialize();
    // A reference into the shared data, so setting it below changes what the game reads. A second
    // call returns early and neither unlocks nor saves again.
    bool& completed = DataManager::Statics().isTutorialCompleted;
    if (completed) return;
    PerEngine<Achievements>().Unlock(AchievementIds::tutorial);
    completed = true;
    DataManager::SaveData();
}

void GameManager::SetBattleInProgress(bool on) { BattleManager::Statics().battleInProgress = on; }

}  // namespace Tavrisk
