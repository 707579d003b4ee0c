/*
 * Takes a fighter from its last blow to a revival, a game-over screen or an online respawn. Entry
 * settles the death on the owner through DieHere, then RpcDie plays the clip and turns the
 * colliders off on each peer that accepts it. In single play a short timer in OnUpdate leads to
 * the end screen, whose revival panel calls Revive; online, a delayed call asks the game manager
 * for a respawn, and OnRespawned clears what RpcDie set.
 */
#include "game/player/damage/state_mc_death.h"

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/core/analytics_events.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/music_keeper.h"
#include "game/core/time_manager.h"
#include "game/core/utils.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/revival_manager.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Death> types;

constexpr float kRespawnDelay = 5;
constexpr float kRevivalGrace = 3;
constexpr float kDeathFade = 0.2f;
constexpr float kRevivalEffectHeight = 0.7f;

Ref<RevivalManager> RevivalPanel() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud && hud->revival ? hud->revival->GetBelow<RevivalManager>(true) : nullptr;
}

void ReportDefeat() {
    const LevelId level = LevelManager::Statics().currentLevelId;
    // Reports only levels with a positive id, and leaves out scenes whose name begins with
    // "Survival".
    if (level.value <= 0 || Engine::Current().SceneName().starts_with("Survival")) return;
    PerEngine<Analytics>().Send(AnalyticsEvents::STORY_LEVEL_FAIL,
                                {{AnalyticsEvents::PARAM_LEVEL_INDEX, level.Code()}});
}

}  // namespace

void StageDeath(bool on) {
    if (const Ref<HUDManager> hud = HUDManager::Find()) Utils::SetActive(hud->audioGameOver, on);
    const Ref<Camera> camera = Camera::Main();
    if (const auto grayscale = camera ? camera->Get<GrayscaleEffect>() : nullptr) grayscale->SetEnabled(on);
    const Ref<CameraFollow> follow = CameraFollow::Main();
    // Switching off undoes the zoom and the slow motion, while the sound and the grey picture have
    // already followed the flag above. Each part is skipped when its object is absent.
    if (!on) {
        if (follow) follow->ZoomOut();
        TimeManager::ResetSlowMotion();
        return;
    }
    if (follow) follow->ZoomIn(false);
    if (const Ref<TimeManager> time = TimeManager::Find()) time->DoSlowMotion();
}

void State_MC_Death::Describe(Type<State_MC_Death>& type) {
    using T = State_MC_Death;
    type.Base<State>()
        .Fields<&T::revivalFXTemplate, &T::timerBeforeSplashScreen>()
        .Operations<&T::Revive, &T::RespawnPlayer, &T::StopInvincible>()
        .OwnerRemotes<&T::RpcDie>();
}

void State_MC_Death::OnInit() { health->Respawned.Add(this, &State_MC_Death::OnRespawned); }

bool State_MC_Death::IsValid() { return !health->IsAlive(); }

void State_MC_Death::OnEnter() {
    if (IsMine()) DieHere();
    CmdDie();
}

void State_MC_Death::DieHere() {
    // A running battle has its music stopped. Without one, the tagged source is remembered so that
    // ResumeMusic can start it again.
    if (const Ref<BattleManager> battle = BattleManager::Statics().currentBattleManager)
        battle->StopBattleMusic();
    else
        musicManagerAudio = FindWithTag<AudioSource>("MusicManager");
    // A zero hit kills the health when no invulnerability stands in the way.
    health->currentHealth = 0;
    health->TakeDamage({.amount = 0, .type = DamageType::GUN});
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ResetFocus();
    // Online the world goes on for the others, so the fighter is given a respawn after 5 seconds
    // and the staged slow motion is left out.
    if (GameManager::IsOnline())
        CallAfter<&State_MC_Death::RespawnPlayer>(kRespawnDelay);
    else
        StageDeath(true);
    ++LevelManager::Statics().playerDeathCount;
}

void State_MC_Death::CmdDie() { SendToAll<&State_MC_Death::RpcDie>(); }

void State_MC_Death::RpcDie() {
    // Every peer announces a death that it sees; a late joiner's word can arrive after the respawn, and would leave
    // the fighter lying without colliders, never to be hit again.
    const bool outdated = HasView() && Sender() != View()->Owner() && health->IsAlive();
    if (!animator || outdated) return;
    animator->CrossFade("death", kDeathFade);
    animator->SetBool("IsDead", true);
    SwitchColliders(false);
    if (body) body->Stop();
    // Set here rather than in DieHere, so the end screen waits until the death call has been
    // accepted and the clip started.
    dying = true;
}

void State_MC_Death::OnUpdate() {
    if (!IsMine() || GameManager::IsOnline()) return;
    // Runs down from the moment the state is updated, whether or not dying is set yet. After a
    // revival it is already spent, so a second death shows the end screen at the first update that
    // finds dying set.
    timerBeforeSplashScreen -= Clock::PhysicsStep();
    if (timerBeforeSplashScreen > 0 || !dying) return;
    // Cleared first, so one death shows one screen and sends at most one report.
    dying = false;
    LogInfo("Revived already? {}", LevelManager::Statics().revived ? "True" : "False");
    ShowEndScreen();
    ReportDefeat();
}

bool State_MC_Death::CanBeRevived() const {
    const LevelManager::Shared& run = LevelManager::Statics();
    // One revival is allowed until the revived flag is reset. A level can forbid it, but having no
    // current level does not.
    if (run.revived || (run.currentLevel && !run.currentLevel->canPlayerRevive)) return false;
    // A fighter with a jet pack idle state, or with "_Pilot" in its object's name, cannot be
    // revived.
    return !Self().GetNamed("State_MC_JetPack_Idle") && Self().Name().find("_Pilot") == std::string::npos;
}

void State_MC_Death::ShowEndScreen() {
    const Ref<HUDManager> hud = HUDManager::Find();
    if (!hud) return;
    const Ref<RevivalManager> panel = CanBeRevived() ? RevivalPanel() : nullptr;
    // The game-over screen also serves as the fallback when a revival is allowed but its panel
    // cannot be found.
    Utils::SetActive(panel ? hud->revival : hud->gameOver, true);
    // Revive removes this listener again; otherwise a second death with unlimited revivals would
    // add it twice and run Revive twice for one choice.
    if (panel) panel->onPlayerRevived.Add(this, &State_MC_Death::Revive);
}

void State_MC_Death::Revive() {
    const Ref<GameManager> game = GameManager::Statics().instance;
    // Uses up the one revival unless the game manager grants unlimited ones. Having no game
    // manager counts as limited.
    if (!game || !game->infiniteRevive) LevelManager::Statics().revived = true;
    StageDeath(false);
    animator->SetBool("IsDead", false);
    // The health comes back before the switch to idle, since IsValid keeps this state valid for as
    // long as the health is not alive.
    health->Revive();
    stateMachine->Set("State_MC_Idle");
    if (const auto effect = Instantiate(revivalFXTemplate, Position() + kUp * kRevivalEffectHeight, kIdentity))
        effect->SetParent(Self());
    ResumeMusic();
    if (const Ref<RevivalManager> panel = RevivalPanel()) panel->onPlayerRevived.RemoveAll(this);
    // RpcDie turned the colliders off, and this delayed call turns them on once 3 seconds of grace
    // have passed.
    CallAfter<&State_MC_Death::StopInvincible>(kRevivalGrace);
}

void State_MC_Death::ResumeMusic() const {
    const Ref<BattleManager> battle = BattleManager::Statics().currentBattleManager;
    const Ref<MusicKeeper> keeper = MusicKeeper::Statics().instance;
    // Tried in order: the battle's song, the source remembered at death, then the music keeper. A
    // battle that plays no song of its own falls through to the other two.
    if (battle && battle->playBattleSong) {
        battle->StartBattleMusic();
        if (const Ref<EnemyWave> wave = battle->CurrentWave()) wave->UpdateTargets();
    } else if (musicManagerAudio) {
        musicManagerAudio->SetVolume(1);
        musicManagerAudio->Play();
    } else if (keeper && keeper->audioSource) {
        keeper->audioSource->SetVolume(keeper->targetVolume);
        keeper->audioSource->Play();
    }
}

void State_MC_Death::RespawnPlayer() {
    if (const Ref<GameManager> game = GameManager::Statics().instance) game->RespawnLocalPlayer();
}

void State_MC_Death::OnRespawned() {
    // Without this, a death whose end screen had not yet been shown would still count as pending
    // after the respawn.
    dying = false;
    SwitchColliders(true);
}

void State_MC_Death::StopInvincible() { SwitchColliders(true); }

}  // namespace Tavrisk
