#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;

/// Counts the local player's consecutive hits, and shows the count and its rank on the HUD.
class ComboManager : public Component {
public:
    enum class COMBO_TYPE { NONE, NICE, GREAT, CRAZY, AMAZING, MARVELOUS };

    struct Shared {
        int hitCount = 0;
        /// The bonus points of the running battle.
        int battleBonus = 0;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    float maxTimeBetweenAttacks = 1;
    /// The object tagged "HUD" when unset.
    Ref<Object> HUD;

    static void Init() { Statics() = {}; }
    static void Reset() { Statics().hitCount = 0; }
    /// Credits a hit to the player with that view id, on the peer that owns it; any other id counts for nobody.
    static void HitNetwork(int playerNetId);
    static COMBO_TYPE GetComboType();
    /// Counts a hit on this peer.
    void Hit();

    static void Describe(Type<ComboManager>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void Show(int count) const;

    float currentTime = 0;
    float lastAttackTime = -1;
};

}  // namespace Tavrisk
