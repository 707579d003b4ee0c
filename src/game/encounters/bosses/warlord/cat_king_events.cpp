/*
 * Turns events on the warlord's clips into effects: damage zones on hands and arm, exposed hands,
 * turning, camera shake and fire balls. FinalAttack takes a longer path: it reports the warlord to
 * its wave, darkens the screen, switches the player's health off, marks the tutorial complete and
 * opens the first level after five seconds. CatKingManager opens the same level at once, without
 * the blackout.
 */
#include "game/encounters/bosses/warlord/cat_king_events.h"

#include "engine/scene/engine.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/music_keeper.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/encounters/bosses/warlord/warlord_states.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<CatKingEvents, CatKingManager> types;

constexpr float kSlamShake = 0.03f;
constexpr float kBlackoutTime = 5;

void OpenFirstLevel() {
    // Kept on purpose: the run starts afresh here, as it does from the chooser, or the hits, falls, weapons and time of
    // the prologue would count against the first level's goals.
    LevelManager::ResetLevelInfo();
    LevelManager::SetCurrentLevel(kFirstLevel);
    Engine::Current().LoadScene("Level1_1_Intro_cutScene");
}

void BlackOut() {
    if (const Ref<MusicKeeper> music = MusicKeeper::Statics().instance) music->FadeOut();
    Utils::SetActive(FindWithTag("PauseBtn"), false);
    const Ref<HUDManager> hud = HUDManager::Find();
    // The first child of the fade image is switched on, not the image itself; without a HUD or an
    // image this step is skipped.
    if (hud && hud->fadeImage) Utils::SetActive(hud->fadeImage->Self().Child(0), true);
}

}  // namespace

void CatKingEvents::Describe(Type<CatKingEvents>& type) {
    using T = CatKingEvents;
    type.Fields<&T::handDamage1, &T::handDamage2, &T::armDamage1, &T::handHealth1, &T::handHealth2>()
        .Fields<&T::shakeClip, &T::finalAtkClip, &T::playerFollower, &T::stateFireBalls>()
        .Operations<&T::EnableHandDamage, &T::EnableRightHandDamage, &T::DisableHandDamage>()
        .Operations<&T::EnableHandHealth, &T::DisableHandHealth, &T::StartRotation, &T::StopRotation>()
        .Operations<&T::ShakeCamera, &T::FireBall, &T::FinalAttack, &T::LoadScene>();
}

void CatKingEvents::OnStart() {
    // The follower shares the warlord's object, so its Health is the warlord's, and the player is
    // found as the closest enemy of that. Without a follower both stay empty and FinalAttack skips
    // the steps that need them.
    if (playerFollower) enemyHealth = playerFollower->Get<Health>();
    if (enemyHealth) playerHealth = Utils::GetClosestEnemyHealth(enemyHealth, 0);
}

void CatKingEvents::EnableHandDamage() {
    Utils::SetActive(handDamage1, true);
    Utils::SetActive(handDamage2, true);
}

void CatKingEvents::EnableRightHandDamage() { Utils::SetActive(armDamage1, true); }

void CatKingEvents::DisableHandDamage() {
    // Includes the arm, so one event ends both the two-handed and the right-handed damage.
    for (const Ref<Object>& zone : {handDamage1, handDamage2, armDamage1}) Utils::SetActive(zone, false);
}

void CatKingEvents::ExposeHands(bool exposed) {
    Utils::SetActive(handHealth1, exposed);
    Utils::SetActive(handHealth2, exposed);
}

void CatKingEvents::SetTurning(bool turning) {
    // While the follower is off the warlord keeps its facing. The idle and final states switch it
    // on again when entered.
    if (playerFollower) playerFollower->SetEnabled(turning);
}

void CatKingEvents::ShakeCamera() {
    CameraFollow::ShakeMain(kSlamShake);
    PlayBeside(*this, shakeClip);
}

void CatKingEvents::FireBall() {
    if (stateFireBalls) stateFireBalls->Fire();
}

void CatKingEvents::FinalAttack() {
    // Nothing in this method kills the warlord, so the wave is told of its end here.
    if (enemyHealth && enemyHealth->wave) enemyHealth->wave->OnUnSpawn(*enemyHealth);
    BlackOut();
    PlayBeside(*this, finalAtkClip);
    CallAfter<&CatKingEvents::LoadScene>(kBlackoutTime);
    if (playerHealth) playerHealth->SetEnabled(false);
    GameManager::CompleteTutorial();
}

void CatKingEvents::LoadScene() { OpenFirstLevel(); }

void CatKingManager::Describe(Type<CatKingManager>& type) { type.Operations<&CatKingManager::LoadFirstScene>(); }

void CatKingManager::LoadFirstScene() {
    // Leaving early counts as completing the tutorial, just as the final attack does.
    GameManager::CompleteTutorial();
    OpenFirstLevel();
}

}  // namespace Tavrisk
