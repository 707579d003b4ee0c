#pragma once

#include <deque>

#include "game/player/sword/slash_combo.h"
#include "game/player/sword/sword_state.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {

struct Stroke;

/// Turns drawn and pressed strokes into sword attacks, standing or beside the walk, and their sequences into combos.
class State_MC_Slash : public SwordState, public InventoryUser {
public:
    /// Within it the fighter faces its target and lunges.
    float minSlashDistance = kLungeReach;
    /// The force of each stroke's forward push.
    float forwardSpeed = 5;
    /// The seconds between two strokes of a sword whose speed factor is 1.
    float slashAnimDuration = 0.6f;
    float rightSlashRejectionFactor = 3;
    float leftSlashRejectionFactor = 3;
    float thrustRejectionFactor = 7;
    TemplateId dustFX;
    float dustDeltaX = 1;
    float dustDeltaY = 0.4f;
    SoundId slashAudio1;
    SoundId slashAudio2;
    SoundId slashAudio3;
    SoundId slashAudio4;
    /// For the aerial combo.
    SoundId punchAudio;

    /// Driven by a bot: queued strokes always survive the entry.
    bool isAuto = false;
    std::deque<std::string> pendingSlashes;
    /// Carries the stroke's name.
    Event<const std::string&> OnSlash;

    /// The sword button, with an empty name, and the combo buttons, with the combo's name and `triggerCombo`.
    void ForceSlash(const std::string& gestureName, int chargeLevel, bool triggerCombo);
    bool CanExecutePendingSlashes() const;
    /// The gun may take over: half a second has passed without a stroke.
    bool IsGunAllowed() const { return allowGun; }
    void ResetCombos();
    void StartTrail();
    void StopTrail();
    Ref<Object> LookClosestFoe();
    void PlaySlashSound();
    void LoadFromInventory() override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void CmdPlaySlashAnim(const std::string& animation, float slashSpeed);
    void RpcPlaySlashAnim(const std::string& animation, float speed);
    void SwordDamageEnemy(int enemyNetId, int amount, Vec3 hitPoint, DamageType type, int hitID, Vec3 effect,
                          int sourceId, const std::string& gestureName);
    void RpcSwordTrail(bool on);
    void RpcPlayDustFx(bool on);
    void RpcUpdateDustFx();

    static void Describe(Type<State_MC_Slash>& type);

private:
    void OnInit() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    bool AcceptsStrokes() const;
    void OnSlashDetected(const std::string& strokeName);
    std::string NextAutomaticStroke();
    void BeginInput();
    bool IsGateOpen() const;
    bool IsBusy() const { return !pendingSlashes.empty() || !IsGateOpen(); }
    void Enqueue(const std::string& strokeName);
    void PlayNextQueued();
    std::string GetTriggeredCombo(const std::string& lastGestureName);
    /// The combo that the stroke completes, paid for with a dash point; else the stroke itself.
    std::string UpgradeToCombo(const std::string& strokeName);
    void ProcessImageGesture(const std::string& gestureName);
    void PlayStroke(const Stroke& stroke, Sword& sword);
    void StartGroundCombo(const std::string& intro);
    void RestartTrail();

    void StrikeOnTheRun(const Stroke& stroke);
    void OnEnemyHit(int enemyNetId, const Hit& hit) override;
    void OnDestructibleHit(const std::string& path, const Hit& hit);

    std::vector<SlashCombo> slashCombos = MakeSlashCombos();
    float minTimeBeforeNextSlash = 0.25f;
    /// Of the last stroke, and of the last exit; -1 for never.
    float lastTime = -1;
    float lastExecutionTime = -1;
    float timeBeforeGunAllow = 0;
    bool allowGun = false;
    /// The forward push that the next physics step gives.
    float velocity = 0;
    int chargedSlashLevel = 0;
    int curForcedSlashID = 0;
    /// Running hits count their source ids from here, so they are never taken for a player's.
    int swordRunDmgId = 10000;
    LastingEffect dust;
};

}  // namespace Tavrisk
