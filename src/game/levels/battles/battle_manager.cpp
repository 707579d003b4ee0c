#include "game/levels/battles/battle_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

const Register<BattleManager> types;

constexpr float kWallFadeTime = 1;
constexpr float kMusicFadePeriod = 0.2f;
constexpr float kMusicFadeStep = 0.1f;
constexpr float kBonusDelay = 2;
constexpr int kComboPointsPerOrb = 3;
constexpr int kMaxComboBonus = 200;

void PlayOnHud(Ref<Animator> HUDManager::* animator, std::string_view state) {
    const Ref<HUDManager> hud = HUDManager::Find();
    if (hud && (*hud).*animator) ((*hud).*animator)->Replay(state);
}

}  // namespace

void BattleManager::Describe(Type<BattleManager>& type) {
    using T = BattleManager;
    type.Fields<&T::enemyWaves, &T::walls, &T::onStart, &T::onCompleted, &T::playTitle, &T::bossFight, &T::bossName>()
        .Fields<&T::playMoveLeftOnComplete, &T::playMoveRightOnComplete, &T::autoStart, &T::repeatCount>()
        .Fields<&T::tagMatch, &T::playBattleSong, &T::keepBattleState, &T::stopAllMusicAfter>()
        .Fields<&T::spawnerIndex, &T::finished>()
        .SharedFields<&Shared::battleInProgress>()
        .Operations<&T::StartBattle, &T::EndBattle, &T::KillAll, &T::StopBattleMusic, &T::StartBattleMusic>()
        .Operations<&T::PlayTitle, &T::PlayTitleBoss>();
}

void BattleManager::OnStart() {
    for (const Ref<Object>& wall : walls) Utils::SetActive(wall, false);
    for (const Ref<EnemyWave>& wave : enemyWaves) wave->SetEnabled(false);
    if (!autoStart) return;
    DisableTrigger();
    StartBattle();
}

void BattleManager::OnTriggerEnter(Collider& other) {
    const Object& visitor = other.Self();
    // An empty `tagMatch` adds no tag: an untagged prop or ally inside the box must not start the fight.
    const bool matches = visitor.HasTag(Utils::TAG_PLAYER) || (!tagMatch.empty() && visitor.HasTag(tagMatch));
    if (autoStart || !matches) return;
    const Ref<Health> health = visitor.Get<Health>();
    if (!health || !health->IsAlive()) return;
    StartBattle();
    DisableTrigger();
}

void BattleManager::DisableTrigger() {
    if (const Ref<Collider> trigger = Get<Collider>()) trigger->SetEnabled(false);
}

void BattleManager::StartBattle() {
    if (finished) return;
    onStart();
    musicManagerAudio = FindWithTag<AudioSource>("MusicManager");
    if (const Ref<AudioSource> song = Song()) {
        song->Play();
        if (musicManagerAudio) musicManagerAudio->Pause();
    }
    Statics().battleInProgress = true;
    Statics().currentBattleManager = this;
    ComboManager::Statics().battleBonus = 0;
    if (playTitle) ShowTitle();
    for (const Ref<Object>& wall : walls) Utils::SetActive(wall, true);
    spawnerIndex = 0;
    if (const Ref<EnemyWave> first = CurrentWave()) first->SetEnabled(true);
}

void BattleManager::ShowTitle() const {
    if (!bossFight) return PlayTitle();
    if (bossName.empty()) return PlayTitleBoss();
    PlayOnHud(&HUDManager::battleAnimator, "BattleStart_Boss_" + bossName);
}

void BattleManager::PlayTitle() { PlayOnHud(&HUDManager::battleAnimator, "BattleStart"); }

void BattleManager::PlayTitleBoss() { PlayOnHud(&HUDManager::battleAnimator, "BattleStart_Boss"); }

Ref<EnemyWave> BattleManager::CurrentWave() const {
    return spawnerIndex >= 0 && spawnerIndex < std::ssize(enemyWaves) ? enemyWaves[spawnerIndex] : nullptr;
}

void BattleManager::OnFrame() {
    const Ref<EnemyWave> cleared = CurrentWave();
    if (!cleared || cleared->remainingSpawns != 0) return;
    cleared->SetEnabled(false);
    if (++spawnerIndex == std::ssize(enemyWaves)) {
        if (currentRepeatCount >= repeatCount - 1) return EndBattle();
        spawnerIndex = 0;
        ++currentRepeatCount;
    }
    CurrentWave()->SetEnabled(true);
    CurrentWave()->Reset();
}

void BattleManager::KillAll() {
    if (const Ref<EnemyWave> wave = CurrentWave()) wave->KillAll();
}

void BattleManager::EndBattle() {
    if (std::exchange(finished, true)) return;
    if (!keepBattleState) Statics().battleInProgress = false;
    Statics().currentBattleManager = nullptr;
    EndSong();
    LowerWalls();
    onCompleted();
    if (playMoveRightOnComplete) PlayOnHud(&HUDManager::battleMoveRightAnimator, "BattleEnd_Move");
    if (playMoveLeftOnComplete) PlayOnHud(&HUDManager::battleMoveLeftAnimator, "BattleEnd_Move");
    PayComboBonus();
}

void BattleManager::LowerWalls() {
    for (const Ref<Object>& wall : walls) {
        if (const Ref<Animator> animator = wall ? wall->Get<Animator>() : nullptr) {
            animator->Play("WallFade");
            wall->DestroyAfter(kWallFadeTime);
        } else {
            Utils::SetActive(wall, false);
        }
    }
}

void BattleManager::PayComboBonus() {
    if (ComboManager::Statics().battleBonus > 0) StartRoutine<&BattleManager::BonusRoutine>();
}

Routine BattleManager::BonusRoutine() {
    co_await Seconds(kBonusDelay);
    int& battleBonus = ComboManager::Statics().battleBonus;
    const int bonus = std::min(battleBonus / kComboPointsPerOrb, kMaxComboBonus);
    if (bonus <= 0) co_return;
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->AddMoneyBonus(bonus, "Combo Bonus");
    battleBonus = 0;
}

Ref<AudioSource> BattleManager::Song() const { return playBattleSong ? Get<AudioSource>() : nullptr; }

void BattleManager::StopBattleMusic() {
    if (const Ref<AudioSource> song = Get<AudioSource>()) song->Pause();
}

void BattleManager::StartBattleMusic() {
    const Ref<AudioSource> song = Song();
    if (!song) return;
    song->SetVolume(1);
    song->Play();
}

void BattleManager::EndSong() {
    const Ref<AudioSource> song = Song();
    if (!song) return;
    if (!stopAllMusicAfter) return StartRoutine<&BattleManager::FadeOutMusic>();
    song->SetVolume(0);
    song->Stop();
}

Routine BattleManager::FadeOutMusic() {
    const Ref<AudioSource> song = Song();
    const Ref<AudioSource> music = musicManagerAudio;
    if (music) {
        music->SetVolume(0);
        music->Play();
    }
    while (song->Volume() > 0 || (music && music->Volume() < 1)) {
        song->SetVolume(song->Volume() - kMusicFadeStep);
        if (music) music->SetVolume(music->Volume() + kMusicFadeStep);
        co_await Seconds(kMusicFadePeriod);
    }
    song->Stop();
}

}  // namespace Tavrisk
