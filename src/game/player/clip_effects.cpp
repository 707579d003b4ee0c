#include "engine/scene/scene.h"

namespace Tavrisk {
namespace {

/// Lets a clip event show an effect on the object, such as the ring of each turn of a combo.
class ClipEffects : public Component {
public:
    void ShowEffect(const TemplateId& effect) { InstantiateUnder(effect, Self()); }

    static void Describe(Type<ClipEffects>& type) { type.Operations<&ClipEffects::ShowEffect>(); }
};

const Register<ClipEffects> types;

}  // namespace
}  // namespace Tavrisk
