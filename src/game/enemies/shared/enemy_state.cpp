/*
 * Looks up an actor's components once, before its states run, and wraps the calls on them so that
 * heirs need not test for absence: a call on a missing component does nothing. The sonorized
 * variant also takes the sound pack from the actor's health and plays its sounds through the same
 * wrapper.
 */
#include "game/enemies/shared/enemy_state.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "game/levels/pickups/collectible_dropper.h"

namespace Tavrisk {

void EnemyState::PreStart() {
    anim = GetBelow<Animator>();
    nav = Get<NavAgent>();
    rigidbody = Get<Body>();
    audioSource = Get<AudioSource>();
}

void EnemyState::EnableAgent(bool on) {
    if (nav) nav->SetEnabled(on);
}

void EnemyState::Push(Vec3 velocity) {
    // Adds instead of setting, so pushes build up: a body moving at 3 that is pushed by 2 the same
    // way moves at 5.
    if (rigidbody) rigidbody->velocity += velocity;
}

void EnemyState::PlayOneShot(const SoundId& sound, float volume) {
    if (audioSource) audioSource->PlayOneShot(sound, volume);
}

void EnemyState::PlayClip(const SoundId& sound) {
    // An unset sound leaves the source as it is.
    if (audioSource && sound) audioSource->PlayClip(sound);
}

void EnemyState::DropPickups() {
    if (const Ref<CollectibleDropper> dropper = Get<CollectibleDropper>()) dropper->Drop();
}

bool EnemyState::IsPlaying(std::string_view clip) const { return anim && anim->IsIn(clip); }

void EnemyState::PlayAnimation(std::string_view clip) {
    if (anim) anim->Replay(clip);
}

void EnemyState::CrossFade(std::string_view clip, float normalizedDuration) {
    if (anim) anim->CrossFade(clip, normalizedDuration);
}

void EnemyState::SetAnimatorTrigger(std::string_view name) {
    if (anim) anim->SetTrigger(name);
}

void EnemyState::SetAnimatorBool(std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void State_Sonorized::PreStart() {
    EnemyState::PreStart();
    InitAudio();
}

void State_Sonorized::InitAudio() {
    audioSource = Get<AudioSource>();
    if (const Ref<Health> own = Get<Health>()) soundPack = own->soundPack;
}

void State_Sonorized::PlayPackSound(SoundId EnemySoundPack::* sound, float volume) {
    // The caller names a member, not a sound, so one call fits the pack of whichever enemy runs
    // it.
    if (soundPack) PlayOneShot((*soundPack).*sound, volume);
}

Vec3 TowardsCamera(Vec3 from) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Normalized(camera->Position() - from) : kZero;
}

}  // namespace Tavrisk
