#pragma once

#include "game/enemies/shared/enemy_state.h"  // IWYU pragma: export

namespace Tavrisk {

/// The groups into which damage rules sort the damage types.
enum class HitKind {
    Gun,
    Dash,
    /// `SUPER` and `EXPLOSION`.
    Blast,
    /// The five sword types and `FINISHER`.
    Blade,
};
HitKind KindOf(const Hit& hit);

/// The steps that the damage handlers of enemies, bosses and props share. Each handler's `TakeDamage` is its own short
/// sequence of them:
///
///     if (!Admits(hit)) return;
///     LowerHealth(hit.amount);
///     SendHitEffect(hit);
///     SendNumber(hit.amount);
class DamageIntake : public State_Sonorized {
public:
    TemplateId swordHitFX;
    TemplateId gunHitFX;
    /// Of dashes, supers and explosions.
    TemplateId dashHitFX;
    /// The height of every effect but a gun's.
    int swordHitDelta = 1;
    int previousHitID = -1;

    virtual void TakeDamage(const Hit& hit) = 0;

    static void Describe(Type<DamageIntake>& type);

protected:
    /// Subscribes `TakeDamage` to the object's `Health.Damaged`; twice is once.
    void Listen();
    void StopListening();

    /// The state is allowed and the hit is no repeat. An admitted hit becomes the previous one, so ask this last.
    bool Admits(const Hit& hit);
    bool IsRepeat(const Hit& hit) const { return hit.id != -1 && hit.id == previousHitID; }
    /// The local player made it, and this actor is on that player's team.
    bool IsFriendly(const Hit& hit) const;

    void LowerHealth(int amount) { health->currentHealth -= amount; }
    void LowerArmor(int amount) { health->currentArmorLife -= amount; }
    /// What the armour cannot take comes off health, and the armour stays negative.
    void LowerArmorWithOverflow(int amount);
    /// Armour takes all of it, silently; without armour it comes off health.
    void TakeBlastBehindShield(int amount);

    /// Half a unit towards the camera, at the height `swordHitDelta`.
    Vec3 EffectPoint() const;
    /// A gun's own hit point, and `EffectPoint()` for the rest.
    Vec3 EffectPoint(const Hit& hit) const;
    const TemplateId& EffectOf(HitKind kind) const;
    /// On this peer, turned as the actor is; `attached` makes it follow the actor.
    void ShowEffect(const TemplateId& effect, Vec3 position, bool attached = false);
    /// `ShowEffect` for the hit effects that the peers send each other; one outside the world is refused.
    void ShowSentEffect(const TemplateId& effect, Vec3 position, bool attached = false);
    /// Sends "RpcInstantiateGunHit", "RpcInstantiateDashHit" or "RpcInstantiateSwordHit", with `suffix` appended.
    void SendHitEffect(HitKind kind, Vec3 position, std::string_view suffix = {});
    void SendHitEffect(const Hit& hit, std::string_view suffix = {});
    /// Sends "RpcDisplayDamage", which the object's hit state shows: yellow from 1 up, and white below.
    void SendNumber(int amount);

    void BlinkWhite() { health->Blink(Health::BLINK_WHITE); }
    /// Counts the hit on its player's combo counter.
    static void CreditCombo(const Hit& hit);
    /// Sound, blink, number, knock-back and combo credit: the answer of a helpless enemy to any hit.
    void Suffer(const Hit& hit, int shownAmount);

private:
    void OnDamaged(const Hit& hit) { TakeDamage(hit); }
};

/// The one hit state of an actor, which shows the effects and numbers of all its damage handlers on every peer.
class EnemyHitState : public DamageIntake {
public:
    void RpcInstantiateGunHit(Vec3 position) { ShowSentEffect(gunHitFX, position); }
    void RpcInstantiateDashHit(Vec3 position) { ShowSentEffect(dashHitFX, position); }
    void RpcInstantiateSwordHit(Vec3 position) { ShowSentEffect(swordHitFX, position); }
    void RpcDisplayDamage(Vec3 position, int amount, const std::vector<float>& colorArr);
    void RpcCleanHandler() { StopListening(); }

    static void Describe(Type<EnemyHitState>& type);

protected:
    /// Numbers that come within 0.1 s of the first are shown as one; false shows each at once.
    bool sumsNumbers = true;

private:
    Routine DisplayDamageTimed(Vec3 position, Color color);

    int pendingAmount = 0;
};

}  // namespace Tavrisk
