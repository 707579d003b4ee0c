/*
 * Lets scene events direct an actor: walk to a place, turn, fire once or vanish. A walk starts in
 * `GoTo` and ends in `OnUpdate`, linked by `goingTo` and `targetPosition`. A shot starts in
 * `FireAt` and leaves in `Fire` a second later, linked by `fireTarget`.
 */
#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

/// An actor that scene events command: it walks, turns, shoots and disappears when told.
class State_Scripted : public EnemyState {
public:
    bool isDefault = true;
    std::string walkAnim = "walk_w";
    bool goingTo = false;

    void GoTo(Ref<Object> target) {
        if (!target) return;
        // The position is taken once, so a target that moves afterwards is not followed.
        targetPosition = target->Position();
        if (nav) nav->SetDestination(targetPosition);
        RpcPlayAnim(walkAnim);
        goingTo = true;
    }

    /// The gunner's aim state on the same object plays the aim and the shot.
    void FireAt(Ref<Object> target) {
        LookAtObject(target);
        SendToAll("RpcPlayAim");
        fireTarget = target;
        // `Fire` reads `fireTarget` when it runs, so another `FireAt` during the aim redirects the
        // shot.
        CallAfter<&State_Scripted::Fire>(kAimTime);
    }

    void Destroy(float time) { Self().DestroyAfter(time); }
    void SetLookAt(Ref<Object> toLook) { LookAtObject(toLook); }
    void LookAtPlayer() { LookAtObject(GameManager::LocalPlayerObject()); }

    void SetDefault(bool on) {
        // Switching off changes only the flag; the machine's `defaultState` stays as it was.
        if (on && stateMachine) stateMachine->defaultState = this;
        isDefault = on;
    }

    void RpcPlayAnim(const std::string& name) { CrossFade(name, kFade); }

    bool IsDefault() const override { return isDefault; }
    void OnEnter() override { EnableAgent(true); }

    void OnUpdate() override {
        // Arrival is measured against the stored position, and clearing `goingTo` below makes the
        // idle animation start once, not every frame.
        if (!goingTo || Distance(Position(), targetPosition) >= kArrivalDistance) return;
        RpcPlayAnim("idle");
        goingTo = false;
    }

    static void Describe(Type<State_Scripted>& type) {
        using T = State_Scripted;
        type.Base<State>()
            .Fields<&T::isDefault, &T::walkAnim, &T::goingTo>()
            .Operations<&T::GoTo, &T::FireAt, &T::Destroy, &T::SetLookAt, &T::LookAtPlayer, &T::SetDefault>()
            .OwnerRemotes<&T::RpcPlayAnim>();
    }

private:
    static constexpr float kAimTime = 1;
    static constexpr float kFade = 0.2f;
    static constexpr float kArrivalDistance = 1;
    static constexpr int kShotNumbers = 1000;

    void OnInit() override {
        serverOnly = true;
        if (!IsMasterClient()) EnableAgent(false);
    }

    void Fire() {
        // The target may have gone during the aim; then there is no shot.
        if (!fireTarget) return;
        // The view id and a random number are joined as text: view 12 and number 345 give "12345".
        const std::string shotId = fmt::format("{}{}", ViewId(), Random().Range(1, kShotNumbers));
        // The second argument is the offset to the target, not normalized, so its length is the
        // distance.
        SendToAll("RpcPlayShoot", Position(), fireTarget->Position() - Position(), shotId);
    }

    Ref<Object> fireTarget;
    Vec3 targetPosition = kZero;
};

namespace {
const Register<State_Scripted> types;
}

}  // namespace Tavrisk
