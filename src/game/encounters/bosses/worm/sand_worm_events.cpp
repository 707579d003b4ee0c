/*
 * Lets the worm's clips decide when its attacks hurt, when its head and tail can be hit and when
 * it stops aiming. Opening events switch zones on and hold the aim of the rush or tail state;
 * closing events undo this, with damage and hit zones closed separately. Ground impacts share one
 * helper for dust, sound and camera shake.
 */
#include "engine/render/particles.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/encounters/bosses/worm/worm_states.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

constexpr float kGroundShake = 0.05f;

/// Receives the events of the worm's clips, which time its attacks.
class SandWormEvents : public Component {
public:
    Ref<ParticleSystem> dustFX;
    Ref<Object> damageZone;
    Ref<Object> headPart;
    Ref<ParticleSystem> tailFX;
    Ref<Object> tailPart;
    Ref<Object> tailDamageZone;
    Ref<State_ESW_Atk_Rush> stateAtkRush;
    Ref<State_ESW_Atk_Tail> stateAtkTail;
    Ref<State_ESW_Atk_Poison> stateAtkPoison;
    SoundId groundClip;

    void ActivateHead() {
        Utils::SetActive(damageZone, true);
        ActivateHeadHitZone();
    }
    void ActivateHeadHitZone() {
        Utils::SetActive(headPart, true);
        // The rush stops turning as the head opens, so the worm keeps the direction it had at that
        // moment.
        HoldAim(stateAtkRush, true);
    }
    // The tail's aim has its own event, so a clip can fix the direction apart from the moment when
    // ActivateTail opens the zones.
    void StopLookAtTail() { HoldAim(stateAtkTail, true); }
    void ActivateFX() { ShakeGround(dustFX); }
    void ActivateTail() {
        ShakeGround(tailFX);
        Utils::SetActive(tailPart, true);
        Utils::SetActive(tailDamageZone, true);
    }
    void StopTailDamage() { Utils::SetActive(tailDamageZone, false); }
    void StopDamages() { Utils::SetActive(damageZone, false); }
    // Closes the parts that can be hit and frees both aims, but leaves the damage zones to
    // StopDamages and StopTailDamage.
    void DeactivateHead() {
        Utils::SetActive(headPart, false);
        Utils::SetActive(tailPart, false);
        HoldAim(stateAtkRush, false);
        HoldAim(stateAtkTail, false);
    }
    void FirePoison() {
        if (stateAtkPoison) stateAtkPoison->FirePoison();
    }

    static void Describe(Type<SandWormEvents>& type) {
        using T = SandWormEvents;
        type.Fields<&T::dustFX, &T::damageZone, &T::headPart, &T::tailFX, &T::tailPart, &T::tailDamageZone>()
            .Fields<&T::stateAtkRush, &T::stateAtkTail, &T::stateAtkPoison, &T::groundClip>()
            .Operations<&T::ActivateHead, &T::ActivateHeadHitZone, &T::StopLookAtTail, &T::ActivateFX>()
            .Operations<&T::ActivateTail, &T::StopTailDamage, &T::StopDamages, &T::DeactivateHead, &T::FirePoison>();
    }

private:
    // A template because the rush and tail references have different types; a reference that is
    // not set is passed over.
    template <class Attack>
    static void HoldAim(const Ref<Attack>& attack, bool hold) {
        if (attack) attack->StopLookAt(hold);
    }

    void ShakeGround(const Ref<ParticleSystem>& dust) const {
        if (dust) dust->Play();
        PlayBeside(*this, groundClip);
        CameraFollow::ShakeMain(kGroundShake);
    }
};

// The class is local to this source file, so this registration is what makes it known outside.
const Register<SandWormEvents> types;

}  // namespace
}  // namespace Tavrisk
