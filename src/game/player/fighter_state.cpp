/*
 * Holds what the fighter's states share: cached parts, joystick steering, switches for colliders
 * and the sword trail, and a wrapper for one reusable particle effect. PreStart fills the
 * references that the other helpers read, so it has to run before they are used. The held sword
 * and gun and the speed perk are looked up on each call instead, because they can change during
 * play.
 */
#include "game/player/fighter_state.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/ui/controls.h"
#include "game/core/utils.h"
#include "game/meta/perks/perk.h"
#include "game/player/sword/player_sword_swoosh.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

constexpr const char* kJoystick = "Movement";

}  // namespace

void LastingEffect::Create(const TemplateId& source, Object& owner, bool attached) {
    instance = Instantiate(source, Utils::POSITION_HIDDEN);
    if (!instance) return;
    particles = instance->GetBelow<ParticleSystem>(true);
    if (attached) instance->SetParent(owner);
}

void LastingEffect::Place(Vec3 position, std::optional<Quat> rotation) const {
    if (!instance) return;
    instance->SetPosition(position);
    if (rotation) instance->SetRotation(*rotation);
}

void LastingEffect::PlaceBehind(const Object& walker, float back, float up) const {
    // Both offsets start at the walker's position: at the origin facing +z, a `back` of 2 and an
    // `up` of 1 give (0, 1, -2), with the effect facing -z.
    Place(walker.Position() - walker.Forward() * back + kUp * up, LookAlong(-walker.Forward()));
}

void LastingEffect::SetLocalScale(Vec3 scale) const {
    if (instance) instance->SetLocalScale(scale);
}

void LastingEffect::Play() const {
    if (particles) particles->Play();
}

void LastingEffect::Restart() const {
    Stop();
    Play();
}

void LastingEffect::Stop() const {
    if (particles) particles->Stop();
}

bool LastingEffect::IsPlaying() const { return particles && particles->IsPlaying(); }

void LastingEffect::Destroy() const {
    if (instance) instance->Destroy();
}

void FighterState::PreStart() {
    animator = GetBelow<Animator>();
    body = Get<Body>();
    navMeshAgent = Get<NavAgent>();
    audioSource = Get<AudioSource>();
    inventory = Get<PlayerInventory>();
    // A copy ends its flinch by itself. Mirrored back, that would throw the owner out of its next action, or its death.
    if (const Ref<StateMachine> machine = Get<StateMachine>(); machine && !IsMine()) machine->clientOnly = true;
}

Ref<Sword> FighterState::CurrentSword() const { return inventory ? inventory->swordAI : nullptr; }

Ref<Gun> FighterState::CurrentGun() const { return inventory ? inventory->gunAI : nullptr; }

bool FighterState::IsWalking() const { return stateMachine && stateMachine->IsIn("State_MC_Move"); }

float FighterState::PerkSpeed() const {
    const Ref<SpeedPerk> perk = Get<SpeedPerk>();
    // The neutral 1 lets callers multiply or divide by the result without asking whether a perk
    // exists.
    return perk ? perk->CurrentFactor() : 1;
}

void FighterState::PlayOnce(const SoundId& sound, float volume) const {
    if (audioSource) audioSource->PlayOneShot(sound, volume);
}

void FighterState::SwitchTrail(bool on) const {
    const Ref<PlayerSwordSwoosh> trail = Get<PlayerSwordSwoosh>();
    if (!trail) return;
    if (on)
        trail->StartTrail();
    else
        trail->EndTrail();
}

void FighterState::SwitchColliders(bool on) const {
    if (const auto capsule = Get<CapsuleCollider>()) capsule->SetEnabled(on);
    // Outside a dash even a call with true turns the sphere off, while the capsule simply follows
    // `on`.
    if (const auto sphere = Get<SphereCollider>()) sphere->SetEnabled(on && stateMachine->IsIn("State_MC_Dash"));
}

bool FighterState::IsJoystickHeld() {
    const Ref<Joystick> joystick = Joystick::Named(kJoystick);
    return joystick && joystick->IsHeld();
}

void FighterState::SteerByJoystick() {
    const Ref<Joystick> joystick = Joystick::Named(kJoystick);
    if (!joystick || !navMeshAgent) return;
    // The stick's y becomes world z, so the camera's heading plays no part.
    const Vec3 direction{joystick->Axes().x, 0, joystick->Axes().y};
    navMeshAgent->SetEnabled(true);
    // The direction keeps the stick's length, so a half push walks at half speed: 0.5 at speed 4
    // over a 0.02 s frame moves 0.04.
    navMeshAgent->Move(direction * Clock::Delta() * navMeshAgent->speed);
    Self().SetForward(direction);
}

}  // namespace Tavrisk
