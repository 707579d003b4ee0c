#include "game/meta/items/item_carriers.h"

namespace Tavrisk {
namespace {
const Register<Mask, Bracelet> types;
}

void Mask::Describe(Type<Mask>& type) { type.Base<PerkCarrier>().Fields<&Mask::hideEars>(); }

void Mask::FitEars(Ref<Object> leftEar, Ref<Object> rightEar) const {
    for (const Ref<Object>& ear : {leftEar, rightEar}) {
        if (ear) ear->SetLocalScale(hideEars ? kZero : kOne);
    }
}

void ReplaceOnBone(Ref<Object>& model, const TemplateId& source, Ref<Object> bone) {
    if (model) model->Destroy();
    // The bone's pose replaces the template's own: an item that needs turning is turned in its model.
    model = bone ? Instantiate(source, {.position = bone->Position(), .rotation = bone->Rotation(), .parent = bone})
                 : nullptr;
}

}  // namespace Tavrisk
