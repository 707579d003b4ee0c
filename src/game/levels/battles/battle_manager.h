#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class AudioSource;
class EnemyWave;

/// Turns a stretch of a level into a closed fight: walls, a song, a title, and waves played one after another.
class BattleManager : public Component {
public:
    struct Shared {
        bool battleInProgress = false;
        /// The battle that is running.
        Ref<BattleManager> currentBattleManager;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    std::vector<Ref<EnemyWave>> enemyWaves;
    std::vector<Ref<Object>> walls;
    SceneEvent onStart;
    SceneEvent onCompleted;
    bool playTitle = true;
    bool bossFight = false;
    /// Picks the title "BattleStart_Boss_" + name.
    std::string bossName;
    bool playMoveLeftOnComplete = false;
    bool playMoveRightOnComplete = true;
    /// Starts with the scene, and ignores its trigger.
    bool autoStart = false;
    /// Passes over the waves; 0 and 1 both mean one.
    int repeatCount = 0;
    /// A tag beside "Player" that may start it.
    std::string tagMatch;
    bool playBattleSong = true;
    /// Leaves `battleInProgress` set after the end.
    bool keepBattleState = false;
    /// Ends in silence instead of fading back to the level's music.
    bool stopAllMusicAfter = false;

    /// The index of the running wave.
    int spawnerIndex = -1;
    int currentRepeatCount = 0;
    bool finished = false;

    void StartBattle();
    virtual void EndBattle();
    /// The running wave, or absent.
    Ref<EnemyWave> CurrentWave() const;
    void KillAll();
    void StopBattleMusic();
    void StartBattleMusic();
    static void PlayTitle();
    static void PlayTitleBoss();

    void OnTriggerEnter(Collider& other) override;
    static void Describe(Type<BattleManager>& type);

protected:
    void OnStart() override;
    /// Pays what the combos of the fight have earned, a moment from now.
    void PayComboBonus();

private:
    void OnFrame() override;

    Ref<AudioSource> Song() const;
    void DisableTrigger();
    void ShowTitle() const;
    void EndSong();
    void LowerWalls();
    Routine BonusRoutine();
    Routine FadeOutMusic();

    Ref<AudioSource> musicManagerAudio;
};

}  // namespace Tavrisk
