#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/hit.h"
#include "game/core/vitals.h"

namespace Tavrisk {

/// The older, player-only health: no armour, team, registry, invulnerability window, ring or death of its own.
class PlayerHealth : public Vitals {
public:
    PlayerHealth() { startingHealth = kDefaultHealth; }

    /// The amount, the knock-back and the kind of a hit.
    Event<int, Vec3, DamageType> Damaged;
    SoundId deathClip;

    void TakeDamage(const Hit& hit) { CmdTakeDamage(hit.amount, hit.effect, hit.id, hit.type); }
    void CmdTakeDamage(int amount, Vec3 effect, int damageId, DamageType damageType);
    void AddHealthPoints(int points) { GainHealth(points, true); }
    void AddSuperPoints(int points) { GainSuper(points); }
    void AddDashPoints(int points) { GainDash(points); }
    void AddMoney(int moneyPoints);
    bool AddPerk(CollectibleType perkType);
    void TriggerPerk(int index);

    static void Describe(Type<PlayerHealth>& type);

private:
    static constexpr int kDefaultHealth = 3;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStream(NetStream& stream) override;
    void StartOwned();
};

}  // namespace Tavrisk
