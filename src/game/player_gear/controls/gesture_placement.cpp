#include "engine/scene/scene.h"
#include "game/player_gear/controls/controls_manager.h"

namespace Tavrisk {
namespace {

/// Gives a control that every mode shows another place while the fighter acts by gestures.
class GesturePlacement : public Component {
public:
    Vec3 position = kZero;

    static void Describe(Type<GesturePlacement>& type) { type.Fields<&GesturePlacement::position>(); }

private:
    void OnStart() override { home = Self().LocalPosition(); }
    void OnFrame() override {
        const Vec3 wanted = ControlsManager::Statics().gestureSecondaryControls ? position : home;
        if (Self().LocalPosition() != wanted) Self().SetLocalPosition(wanted);
    }

    Vec3 home = kZero;
};

const Register<GesturePlacement> types;

}  // namespace
}  // namespace Tavrisk
