#pragma once

#include "game/core/hit.h"

namespace Tavrisk {

class Animator;
class AudioSource;

/// The hexagonal guard of a shielded enemy, which only one kind of combo gets through.
class HexaShield : public Component {
public:
    enum class HexaShieldType { comboHammer, combo360, comboArial };

    HexaShieldType type = HexaShieldType::comboHammer;
    TemplateId breakFX;
    bool protecting = false;

    /// Raises the guard for 3 s.
    void Protect();
    /// Lowers the guard; a raised one that was `damaged` shatters.
    void OpenGuard(bool damaged);
    void Idle();
    void PlayHit();
    /// True when the hit is the combo that breaks this guard; otherwise the shield rings.
    bool TakeDamage(const Hit& hit);

    static void Describe(Type<HexaShield>& description);

private:
    void OnStart() override;
    void OnFrame() override;
    void CrossFade(std::string_view state, float duration);

    Ref<Animator> anim;
    Ref<AudioSource> audioSource;
    float timeBeforeRelease = 0;
};

}  // namespace Tavrisk
