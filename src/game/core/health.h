#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/hit.h"     // IWYU pragma: export
#include "game/core/vitals.h"  // IWYU pragma: export

namespace Tavrisk {

class Bracelet;
class EnemySoundPack;
class EnemyWave;
class Gun;
class LifeIndicator;
class Mask;
class Renderer;
class StateMachine;
class Sword;
struct EnemySpawn;

/// The one way in for damage: it filters hits and raises `Damaged`, whose receiver (the hit state) subtracts.
/// The points themselves (`currentHealth`, `currentSuper`, `currentDashCount`), `netId` and the perks are in `Vitals`.
class Health : public Vitals {
public:
    using damageType = DamageType;

    /// The colours of floating numbers of 1 or more, and of less.
    static constexpr Color textColorDamage{1, 0.92f, 0.016f, 1};
    static constexpr Color textColorNoDamage = kWhite;
    /// The blinks of a hit, and of an attack that is about to start.
    static constexpr Color BLINK_WHITE{255, 255, 255, 0.5f};
    static constexpr Color BLINK_RED{255, 0, 0, 0.5f};

    /// `health->Damaged.Add(this, &State_ERC_Hit::TakeDamage)`. Without a receiver no hit is accepted.
    Event<const Hit&> Damaged;
    /// Carries the points asked for, not those added.
    Event<int> Healed;
    /// Raised on every peer when an online fighter is put back into play.
    Event<> Respawned;
    SceneEvent onDeath;
    SceneEvent onAutoDeath;

    bool isPlayer = false;
    /// A player's is 1 on its own peer and 0 elsewhere. Attackers and receivers test teams; `Health` never does.
    int teamId = 0;
    bool isDead = false;
    bool invincible = false;
    /// Seconds after an accepted hit in which further hits are ignored.
    float unvulnerabilityDuration = 0.03f;
    float unvulnerabilityTimer = 0;
    /// Every hit is passed on to this one.
    Ref<Health> parentHealth;
    /// Seconds after its start at which the actor is killed; -1 for never.
    int autoDeathTimeout = -1;

    bool hasArmor = false;
    int startingArmorLife = 5;
    int currentArmorLife = 0;
    /// Shown exactly while `hasArmor`.
    std::vector<Ref<Object>> armorPieces;
    TemplateId armorFXBreakTemplate;
    /// Projectiles that pass through targets stop at this one.
    bool hasShield = false;

    /// A prop: addressed by `path`, never registered by view id.
    bool isDestructible = false;
    std::string path;
    /// When false, guns do not aim at the actor.
    bool autoAim = true;
    /// The nearest-object search skips the actor.
    bool skipFoe = false;
    /// When false, projectiles fly on.
    bool allowsHit = true;
    /// Above -1: the distance at which attackers count this target as in reach.
    float radius = -1;
    /// Extra reach that sword strokes have against this target.
    float extraRange = 0;
    bool canLevitate = false;
    bool playDeathAnimation = true;
    Ref<EnemySoundPack> soundPack;
    /// The wave and the entry of its schedule that spawned the actor.
    Ref<EnemyWave> wave;
    std::shared_ptr<EnemySpawn> spawner;

    /// What blinks; the first renderer below the object when unset.
    Ref<Renderer> renderer;
    std::vector<Ref<Renderer>> renderers;
    float blinkingTime = 0.15f;
    float currentBlinkingTimer = 0;
    TemplateId lifeIndicatorTemplate;
    TemplateId armorIndicatorTemplate;
    Ref<LifeIndicator> lifeIndicator;
    Ref<LifeIndicator> armorIndicator;

    // The fighter's side.
    /// Multiplies collected money.
    int moneyBonus = 1;
    int comboBonusDuration = 0;
    int comboBonusDamages = 0;
    int comboBonusSuperDamages = 0;
    int summonBonusCount = 0;
    int dashBonusDamages = 0;
    /// Given back silently at start.
    std::vector<CollectibleType> perksToRestore;
    Ref<StatusBar> armorBar;
    SoundId addHealthAudio;
    SoundId addMoneyAudio;
    SoundId addDashAudio;
    SoundId addSuperAudio;
    SoundId addPerkAudio;
    SoundId usePerkAudio;

    Ref<AudioSource> audioSource;
    Ref<StateMachine> stateMachine;

    /// Call it on the peer that owns the target.
    void TakeDamage(const Hit& hit);
    void ForceDamage(int amount);
    /// Does nothing to the dead.
    void Kill();
    /// Back to life with full points, and invincible for 3 s.
    void Revive();
    /// Puts a dead online fighter back into play on every peer.
    void Respawn();
    void ResetHealth();
    /// Raises `onAutoDeath` now and kills after that many seconds.
    void AutoDeath(float deathTimeout);
    void StopInvincible() { invincible = false; }
    float UnvulnerabilityTimer() const { return unvulnerabilityTimer; }
    bool CanLevitate() const;

    void AddHealthPoints(int points);
    void AddSuperPoints(int points);
    void AddDashPoints(int points);
    void AddMoney(int moneyPoints);
    void AddAmmo(CollectibleType type);
    /// False for a kind already held, a kind the fighter lacks, a full bar, and for anything but a player.
    bool AddPerk(CollectibleType perkType, bool silent = false);
    void TriggerPerk(int index);

    /// Takes the maxima from the current character.
    void InitProperties();
    /// Applies the perks of the equipped items, any of which may be absent.
    void LoadFromInventory(Ref<Gun> gunAI, Ref<Sword> swordAI, Ref<Mask> maskAI, Ref<Bracelet> braceletAI,
                           bool applyCheckpoint);
    /// Sizes the bars to the maxima, and refills health, dash and armour.
    void RefreshStatusBars();

    /// Tints the actor on every peer for `blinkingTime`.
    void Blink(Color color);
    void ResetColor();
    /// Refreshes the rings on every peer from the values held here.
    void SetLifeIndicators();
    void ActivateLifeIndicator(bool on);

    void RpcHealthSetMaterialColor(const std::vector<float>& colorArr);
    void RpcHealthUpdateLifeIndicators(int curHealth, int curArmorLife);
    void RpcHealthRespawn(int curHealth);

    static void Describe(Type<Health>& type);

private:
    /// An item and the damage it had before any perk, so that perks never pile up.
    struct BaseDamage {
        Ref<Component> item;
        float damage = 0;

        float Of(Ref<Component> current, float currentDamage);
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnStream(NetStream& stream) override;

    bool Accepts(const Hit& hit) const;
    void Register();
    void DieWhenFallen();
    void Play(const SoundId& sound, float volume = 1);

    void CreateRings();
    void FindRenderer();
    void SendColor(Color color);
    void CountDownBlink();
    void BreakArmor();
    void ShowArmorPieces();

    void CreatePlayer();
    void StartPlayer();
    void StepPlayer();
    void ShowArmorBar(bool shown);

    Color initialShaderColor;
    bool shaderColorInitialized = false;
    float baseDashRecoverSpeed = 0;
    BaseDamage baseGunDamage;
    BaseDamage baseSwordDamage;
};

}  // namespace Tavrisk
