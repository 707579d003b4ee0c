/*
 * Runs a timed guard and decides which hits get through it. `Protect` raises the guard and starts
 * a countdown, which `OnFrame` ends through `Idle`; `OpenGuard` can shatter it earlier.
 * `TakeDamage` only compares the hit's tag with the combo for the shield's type: it neither reads
 * nor changes the guard's state, so acting on its answer is left to the caller.
 */
#include "game/core/hexa_shield.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<HexaShield> types;

constexpr float kGuardTime = 3;
constexpr float kQuickFade = 0.2f;
constexpr float kSlowFade = 1;
constexpr float kBreakEffectLife = 3;
/// The combo that breaks each `HexaShieldType`.
constexpr std::array<std::string_view, 3> kBreakingCombos{"ComboSpin", "Slash360", "Combo"};

}  // namespace

void HexaShield::Describe(Type<HexaShield>& description) {
    using T = HexaShield;
    description.Fields<&T::type, &T::breakFX, &T::protecting>()
        .Operations<&T::Protect, &T::OpenGuard, &T::Idle, &T::PlayHit>();
}

void HexaShield::OnStart() {
    anim = Get<Animator>();
    audioSource = Get<AudioSource>();
}

void HexaShield::OnFrame() {
    // `protecting` gates the countdown, so time left over after an early end does nothing.
    if (!protecting || timeBeforeRelease <= 0) return;
    timeBeforeRelease -= Clock::Delta();
    if (timeBeforeRelease <= 0) Idle();
}

void HexaShield::CrossFade(std::string_view state, float duration) {
    if (anim) anim->CrossFade(state, duration);
}

void HexaShield::Protect() {
    CrossFade("HexShield_Protect", kQuickFade);
    protecting = true;
    // A repeated call starts the 3 s again instead of adding to them.
    timeBeforeRelease = kGuardTime;
}

void HexaShield::Idle() {
    CrossFade("HexShield_Idle", kSlowFade);
    protecting = false;
}

void HexaShield::OpenGuard(bool damaged) {
    CrossFade("HexShield_Idle", kQuickFade);
    // Once shattered, `protecting` is false, so further damaged calls spawn no second effect until
    // `Protect` runs again.
    if (!damaged || !protecting) return;
    protecting = false;
    Utils::SpawnEffect(breakFX, Position() + kUp, Rotation(), kBreakEffectLife);
}

void HexaShield::PlayHit() {
    if (audioSource) audioSource->Play();
}

bool HexaShield::TakeDamage(const Hit& hit) {
    const auto kind = static_cast<std::size_t>(type);
    // The bound is tested first, so a type outside the table can't index past it; such a shield
    // just rings. With `combo360`, index 1, only the tag "Slash360" returns true.
    if (kind < kBreakingCombos.size() && hit.info == kBreakingCombos[kind]) return true;
    PlayHit();
    return false;
}

}  // namespace Tavrisk
