#pragma once

#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

/// What the ends of all props share: they are entered at health 0, and take the prop out of the scene once.
class PropDeathState : public EnemyState {
public:
    SoundId deathClip;
    TemplateId destroyFX;
    /// Destroyed with the prop.
    std::vector<Ref<Object>> toDestroy;
    bool dead = false;

    bool IsValid() override { return health && !health->IsAlive(); }

    static void Describe(Type<PropDeathState>& type);

protected:
    /// Marks it `dead`; switches its look, colliders and obstacle off; plays the sound; shows the effect for
    /// `effectLife` seconds; and destroys `toDestroy`.
    void TearDown(float effectLife);
};

/// A prop breaks.
class State_ED_Death : public PropDeathState {
public:
    /// The prop's own object goes too.
    bool destroyObj = true;

    void OnEnter() override;
    /// Breaks this peer's copy, once, and drops nothing.
    void ForceDeath();

    static void Describe(Type<State_ED_Death>& type);
};

/// A prop blows up.
class State_ED_Explode : public PropDeathState {
public:
    std::string idOverride = EnemyStateId::PROP_DEATH;
    /// It hurts other props. Actors of other teams are hurt whatever this says.
    bool impactOthers = true;
    int damagesToEnemy = 2;
    float hitDistance = 3;

    void OnEnter() override;
    /// Blows up this peer's copy, once, hurts what this peer owns, and drops nothing.
    void ForceExplode();

    static void Describe(Type<State_ED_Explode>& type);

protected:
    void OnInit() override { id = idOverride; }

private:
    void HurtSurroundings();
};

}  // namespace Tavrisk
