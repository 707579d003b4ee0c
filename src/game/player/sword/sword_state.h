#pragma once

#include "game/core/hit.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The base of the states that swing the sword: it faces and lunges at a target, and relays the sword's hits.
class SwordState : public FighterState {
public:
    /// The reach of the strokes' and the combos' target search.
    static constexpr float kLungeReach = 4.5f;

    bool moveTowardTarget = false;
    Vec3 moveTowardTargetPosition = kZero;

protected:
    /// While this state is current and `target` is within `reach`: faces it, begins a lunge unless it is close
    /// already, and answers true. Otherwise it calls any lunge off.
    bool FaceAndLunge(Ref<Object> target, float reach = kLungeReach);
    void LungeTo(Vec3 point);
    /// Advances the lunge. On purpose `metresPerFrame` is not scaled by the frame time.
    void StepLunge(float metresPerFrame);

    /// Has the current sword's enemy hits passed to `OnEnemyHit`. Asking twice subscribes once.
    void ListenToSword();
    void StopListeningToSword();
    virtual void OnEnemyHit(int /*enemyNetId*/, const Hit& /*hit*/) {}

    /// Sends a hit to all peers, to a receiver of (view id, amount, point, type, hit id, knock-back, source id).
    template <auto Receiver, class... Extra>
    void RelayHit(int enemyNetId, const Hit& hit, const Extra&... extra) {
        SendToAll<Receiver>(enemyNetId, hit.amount, hit.point, hit.type, hit.id, hit.effect, hit.sourceId, extra...);
    }

private:
    Ref<Sword> heardSword;
};

}  // namespace Tavrisk
