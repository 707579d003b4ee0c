#include "engine/navigation/nav_link.h"
#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/movement/state_mc_move.h"

namespace Tavrisk {
namespace {

/// Sends a fighter that is steered at the link beside it across: a joystick walk has no path, so it never takes one.
class JoystickCrossing : public Component {
public:
    /// How far to either side of the link the edge counts.
    float halfWidth = 1.5f;

    static void Describe(Type<JoystickCrossing>& type) { type.Fields<&JoystickCrossing::halfWidth>(); }

private:
    /// Along the link, before and past its near end.
    static constexpr float kDepth = 0.6f;
    static constexpr float kSameLevel = 0.6f;
    static constexpr float kWidestAngle = 55;
    /// The walk goes a little past the far end, so that it ends on firm ground.
    static constexpr float kRunOut = 0.4f;

    void OnFrame() override {
        const Ref<NavLink> link = Get<NavLink>();
        const Ref<State_MC_Move> walk = GameManager::LocalPlayer<State_MC_Move>();
        if (!link || !link->IsLive() || !walk || !walk->IsCurrent() || walk->HasDestination()) return;
        // In a battle the walk would wait at the link, deaf to the joystick.
        if (walk->IsClimbing() || BattleManager::Statics().battleInProgress) return;
        Offer(*walk, link->StartPoint(), link->EndPoint());
        if (link->bothWays) Offer(*walk, link->EndPoint(), link->StartPoint());
    }

    void Offer(State_MC_Move& walk, Vec3 from, Vec3 to) const {
        const Vec3 along = Normalized(Flat(to - from));
        const Vec3 offset = glm::inverse(LookAlong(along)) * (walk.Position() - from);
        const bool atEdge =
            std::abs(offset.x) < halfWidth && std::abs(offset.y) < kSameLevel && std::abs(offset.z) < kDepth;
        if (atEdge && IsSteeredAlong(along)) walk.GoTo(to + along * kRunOut);
    }

    static bool IsSteeredAlong(Vec3 direction) {
        const Ref<Joystick> joystick = Joystick::Named("Movement");
        const Vec3 steered = joystick ? Vec3{joystick->Axes().x, 0, joystick->Axes().y} : kZero;
        return steered != kZero && Angle(steered, direction) < kWidestAngle;
    }
};

const Register<JoystickCrossing> types;

}  // namespace
}  // namespace Tavrisk
