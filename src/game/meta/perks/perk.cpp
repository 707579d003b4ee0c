/*
 * Runs timed perks and shows their effects. `StartPerk` resets the clock and calls `OnPerkStart`;
 * `OnFrame` then advances the clock on the owner's side, calling `OnUpdate` each frame and
 * `OnStop` once the duration is reached. The concrete perks send the start and the stop to all
 * clients as remote calls, which end in the shared `ShowEffect`.
 */
#include "game/meta/perks/perk.h"

#include "engine/render/particles.h"
#include "game/core/health.h"

namespace Tavrisk {
namespace {

const Register<LifePerk, ShieldPerk, SpeedPerk> types;

constexpr float kEffectFadeTime = 2;
// The shield effect's template is drawn around this placement.
constexpr Vec3 kShieldOffset{0, 7.5f, -2};
constexpr Vec3 kShieldScale{4, 4, 4};

}  // namespace

void Perk::Describe(Type<Perk>& type) {
    using T = Perk;
    type.Fields<&T::duration, &T::image, &T::color, &T::buffFX, &T::currentTime, &T::started>()
        .Operations<&T::StartPerk>();
}

void Perk::OnStart() {
    // Made once and kept for `OnAdd` to play. When no effect is made, `ps` stays empty and `OnAdd`
    // does nothing.
    if (const Ref<Object> effect = Instantiate(buffFX, {.position = Position(), .parent = Self()}))
        ps = effect->GetBelow<ParticleSystem>();
}

void Perk::OnAdd() {
    if (ps) ps->Play();
}

void Perk::StartPerk() {
    currentTime = 0;
    started = true;
    OnPerkStart();
}

void Perk::OnFrame() {
    // Only the owner counts time, so other clients learn of the end through the remote call in
    // `OnStop`.
    if (!started || !IsMine()) return;
    currentTime += Clock::Delta();
    OnUpdate();
    // Tested after `OnUpdate`, so a perk can end itself in the same frame by moving `currentTime`
    // up to `duration`.
    if (currentTime < duration) return;
    started = false;
    OnStop();
}

void Perk::ShowEffect(bool on, const TemplateId& effect, std::optional<Quat> rotation) {
    if (on) {
        // A restart can find the previous effect still running or fading; it goes at once so that
        // two never overlap.
        if (effectInstance) effectInstance->Destroy();
        effectInstance = Instantiate(effect, {.position = Position(), .rotation = rotation, .parent = Self()});
    } else if (effectInstance) {
        // Stopping the particles first lets those already in the air die out before the object is
        // removed.
        for (const Ref<ParticleSystem>& particles : effectInstance->GetAllBelow<ParticleSystem>()) particles->Stop();
        effectInstance->DestroyAfter(kEffectFadeTime);
    }
}

void LifePerk::Describe(Type<LifePerk>& type) {
    using T = LifePerk;
    type.Base<Perk>()
        .Fields<&T::lifeFXTemplate, &T::frequency, &T::lifePointHealed, &T::healDistance>()
        .OwnerRemotes<&T::RpcShowLifeFX>();
}

void LifePerk::OnPerkStart() {
    SendToAll<&LifePerk::RpcShowLifeFX>(true);
    currentHealTimer = 0;
}

void LifePerk::OnUpdate() {
    currentHealTimer += Clock::Delta();
    const Ref<Health> playerHealth = Get<Health>();
    if (!playerHealth || !playerHealth->IsAlive()) {
        // A dead fighter ends the perk early, with the usual `OnStop`.
        currentTime = duration;
    } else if (currentHealTimer > frequency) {
        // Time beyond `frequency` is dropped, not carried over. With half-second frames and the
        // defaults of 2 and 5 seconds, heals come at 2.5 and 5 seconds, the last in the frame that
        // ends the perk.
        currentHealTimer = 0;
        playerHealth->AddHealthPoints(lifePointHealed);
        // The allies are healed only when the perk's owner is also the master client.
        if (IsMasterClient()) HealAllies();
    }
}

void LifePerk::HealAllies() const {
    for (const Ref<Object>& ally : FindAllWithTag("NPC")) {
        const Ref<Health> health = ally->Get<Health>();
        if (health && health->IsAlive() && Distance(ally->Position(), Position()) < healDistance)
            health->AddHealthPoints(lifePointHealed);
    }
}

void LifePerk::OnStop() { SendToAll<&LifePerk::RpcShowLifeFX>(false); }

void LifePerk::RpcShowLifeFX(bool on) { ShowEffect(on, lifeFXTemplate); }

void ShieldPerk::Describe(Type<ShieldPerk>& type) {
    type.Base<Perk>().Fields<&ShieldPerk::shieldFXTemplate>().OwnerRemotes<&ShieldPerk::RpcShowShield>();
}

void ShieldPerk::OnPerkStart() { SendToAll<&ShieldPerk::RpcShowShield>(true); }

void ShieldPerk::OnStop() { SendToAll<&ShieldPerk::RpcShowShield>(false); }

void ShieldPerk::RpcShowShield(bool on) {
    ShowEffect(on, shieldFXTemplate);
    if (!on || !effectInstance) return;
    // Replaces the world position that `ShowEffect` gave with one relative to the fighter. When
    // the effect is switched off, it keeps this placement while it fades.
    effectInstance->SetLocalPosition(kShieldOffset);
    effectInstance->SetLocalScale(kShieldScale);
}

void SpeedPerk::Describe(Type<SpeedPerk>& type) {
    using T = SpeedPerk;
    type.Base<Perk>().Fields<&T::speedFXTemplate, &T::speedFactor>().OwnerRemotes<&T::RpcShowSpeedFX>();
}

void SpeedPerk::OnPerkStart() { SendToAll<&SpeedPerk::RpcShowSpeedFX>(true); }

void SpeedPerk::OnStop() { SendToAll<&SpeedPerk::RpcShowSpeedFX>(false); }

void SpeedPerk::RpcShowSpeedFX(bool on) { ShowEffect(on, speedFXTemplate, Rotation()); }

}  // namespace Tavrisk
