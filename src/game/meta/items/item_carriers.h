#pragma once

#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

/// Sits on a mask's template and carries its perks.
class Mask : public PerkCarrier {
public:
    bool hideEars = false;

    /// Shrinks the wearer's ears away, or brings them back, as this mask wants.
    void FitEars(Ref<Object> leftEar, Ref<Object> rightEar) const;

    static void Describe(Type<Mask>& type);
};

/// Sits on a bracelet's template and carries its perks.
class Bracelet : public PerkCarrier {};

/// Destroys `model` and makes `source` on the bone in its place, at the bone's position and rotation; it is left absent
/// when either of those is unset.
void ReplaceOnBone(Ref<Object>& model, const TemplateId& source, Ref<Object> bone);

}  // namespace Tavrisk
