#pragma once

#include "game/player/fighter_state.h"

namespace Tavrisk {

class Mecha_Interactible;

/// The fighter in the mecha's seat, with its weapons put away.
class State_MC_Pilot : public FighterState {
public:
    Ref<Object> gunBone;
    /// Set by the mecha on boarding and cleared by it when the fighter leaves.
    Ref<Mecha_Interactible> mecha;

    void OnEnter() override;
    void OnExit() override;
    void ShowWeapons(bool bOn);

    static void Describe(Type<State_MC_Pilot>& type);
};

/// The story moment in which the fighter gains a power. It leaves the fighter blocked.
class State_MC_PowerUp : public FighterState {
public:
    TemplateId groundFXTemplate;
    TemplateId handFXTemplate;
    /// Raised just before the fighter is blocked. Its listeners stay until they remove themselves.
    Event<> PowerUpEnded;

    // Clip events, in this order.
    void HandFX();
    void End();

    void OnEnter() override;

    static void Describe(Type<State_MC_PowerUp>& type);

private:
    std::vector<Ref<Object>> effects;
};

/// The fighter thrown back by a blast in a story scene, for two seconds.
class State_MC_ScriptedExplosion : public FighterState {
public:
    void OnEnter() override;
    void EndScriptedEvent() { Exit(); }

    static void Describe(Type<State_MC_ScriptedExplosion>& type);
};

}  // namespace Tavrisk
