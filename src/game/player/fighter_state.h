#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/state.h"  // IWYU pragma: export

namespace Tavrisk {

class Animator;
class Body;
class Gun;
class NavAgent;
class ParticleSystem;
class PlayerInventory;
class Sword;

/// An effect that is made once, out of sight, and then moved and played. Without a template it does nothing.
class LastingEffect {
public:
    /// The effect lives as long as `owner`'s scene or, when `attached`, moves with it.
    void Create(const TemplateId& source, Object& owner, bool attached = false);
    void Place(Vec3 position, std::optional<Quat> rotation = {}) const;
    /// Puts it `back` behind `walker` and `up` above its feet, facing backwards.
    void PlaceBehind(const Object& walker, float back, float up) const;
    void SetLocalScale(Vec3 scale) const;
    void Play() const;
    void Restart() const;
    void Stop() const;
    bool IsPlaying() const;
    void Destroy() const;

private:
    Ref<Object> instance;
    Ref<ParticleSystem> particles;
};

/// The base of the fighter's states: it finds the fighter's parts and answers what all of them ask.
class FighterState : public State {
protected:
    /// Finds the parts below. An heir that overrides it calls it first.
    void PreStart() override;

    /// What the fighter holds now; absent when it has none. Items can be replaced, so do not keep them.
    Ref<Sword> CurrentSword() const;
    Ref<Gun> CurrentGun() const;
    /// The walk is the current state.
    bool IsWalking() const;
    /// The speed perk's factor while it runs, else 1.
    float PerkSpeed() const;
    void PlayOnce(const SoundId& sound, float volume = 1) const;
    /// Switches the sword's trail and hit box on this peer.
    void SwitchTrail(bool on) const;
    /// Switches the body's capsule and the dash's sphere, which only a dash needs on.
    void SwitchColliders(bool on) const;

    static bool IsJoystickHeld();
    /// One frame of walking where the joystick points, at the agent's speed.
    void SteerByJoystick();

    Ref<Animator> animator;
    Ref<Body> body;
    Ref<NavAgent> navMeshAgent;
    Ref<AudioSource> audioSource;
    Ref<PlayerInventory> inventory;
};

}  // namespace Tavrisk
