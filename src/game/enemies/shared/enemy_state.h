#pragma once

#include "game/core/health.h"               // IWYU pragma: export
#include "game/core/state.h"                // IWYU pragma: export
#include "game/enemies/enemy_sound_pack.h"  // IWYU pragma: export
#include "game/enemies/enemy_state_ids.h"   // IWYU pragma: export

namespace Tavrisk {

class Animator;
class Body;
class NavAgent;

/// A state of an enemy, a boss, an ally or a prop, with the parts of its body at hand. Any of them may be absent.
class EnemyState : public State {
public:
    /// All are found before `OnInit`. The animator is the object's own, or the first below it.
    Ref<Animator> anim;
    Ref<NavAgent> nav;
    Ref<Body> rigidbody;
    Ref<AudioSource> audioSource;

protected:
    /// An override calls this one first.
    void PreStart() override;

    void EnableAgent(bool on);
    /// Adds to the body's velocity.
    void Push(Vec3 velocity);
    void PlayOneShot(const SoundId& sound, float volume = 1);
    /// Makes `sound`, when set, the audio source's clip and plays it.
    void PlayClip(const SoundId& sound);
    /// Rolls the object's drop table, when it has one.
    void DropPickups();

    // These act on this peer alone.
    bool IsPlaying(std::string_view clip) const;
    /// From its start.
    void PlayAnimation(std::string_view clip);
    void CrossFade(std::string_view clip, float normalizedDuration);
    void SetAnimatorTrigger(std::string_view name);
    void SetAnimatorBool(std::string_view name, bool value);
};

/// A state that plays the enemy's hit sounds.
class State_Sonorized : public EnemyState {
public:
    /// The volumes of a blow that is one of many, and of a block.
    static constexpr float SOFT_VOLUME = 0.6f;
    static constexpr float BLOCK_VOLUME = 0.3f;

    Ref<EnemySoundPack> soundPack;

protected:
    /// Runs `InitAudio` too, so `OnInit` need not.
    void PreStart() override;
    void InitAudio();
    /// `PlayPackSound(&EnemySoundPack::swordHitAudio, SOFT_VOLUME)`.
    void PlayPackSound(SoundId EnemySoundPack::* sound, float volume = 1);
};

/// The unit vector from a point to the main camera; zero without a camera.
Vec3 TowardsCamera(Vec3 from);

}  // namespace Tavrisk
