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
    model = bone ? InstantiateUnder(source, bone) : nullptr;
}

}  // namespace Tavrisk
