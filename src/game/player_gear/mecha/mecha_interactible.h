#pragma once

#include "engine/audio/audio_source.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

class Health;
class MechaHUD;
class ParticleSystem;

/// The boarding side of the walking mecha: it seats and unseats the fighter on every peer.
class Mecha_Interactible : public ClickableElement {
public:
    struct Shared {
        bool mechaPiloting = false;
        /// The local player pilots a mecha that has a heat gauge.
        bool mechaPilotingStatic = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    float minDistanceBeforeEntry = 1.5f;
    Ref<Object> seatTransform;
    Ref<ParticleSystem> smokeFX;
    /// Below the first it smokes and its number is red; below the second the number is orange.
    int maxHealthForSmoke = 10;
    int mediumLifeLevel = 20;
    bool hideExitButton = false;
    /// The gun has a heat gauge. Its pilot gets no joystick.
    bool hasCooldown = false;
    SoundId startClip;
    SoundId exitClip;
    /// The local fighter boards without walking to it.
    bool autoOnboardPlayer = false;
    /// Raised the first time a boarding is asked for.
    SceneEvent onPlayerStart;

    Ref<Object> pilot;
    /// Set on a device whose player has boarded, and kept after the exit.
    Ref<MechaHUD> mechaHUD;
    Ref<Health> mechaHealth;

    Ref<Object> OnClicked() override;
    void UpdateClicker(Object& clicker) override;
    void OnIndicatorClicked() override;
    void OnLocationReached() override;

    /// Asks every peer to seat that fighter.
    void OnPlayerEnter(Object& playerObj);
    /// Asks every peer to unseat the pilot.
    void Exit();
    void ShowExitButton(bool show);
    /// There is a pilot, and it belongs to this device.
    bool HasLocalPilot() const;
    /// The remote call that is running comes from the player whose fighter pilots it.
    bool SentByPilot() const;
    /// The remote call that is running comes from the owner of the mecha.
    bool SentByOwnerOfMecha() const;

    void OnboardPlayer(int viewId, const std::vector<float>& color);
    /// Unseats the fighter with that view id, on this peer.
    void ExitPlayer(int viewId);

    static void Describe(Type<Mecha_Interactible>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsFree() const;
    /// The remote call that is running comes from the player who owns that fighter.
    static bool SentByOwnerOf(const Health& fighter);
    void UpdateSmoke();
    void Seat(Health& fighter);
    void Unseat(Health& fighter);
    void HandOverControls(Health& fighter);
    void TakeBackControls(Health& fighter);
    void Paint(Color color);

    int defaultTeamId = 0;
    bool eventTriggered = false;
};

}  // namespace Tavrisk
