#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A rectangle or disc on the ground plane, around its object, that the landscape keeps free of scenery.
class Clearing : public Component {
public:
    /// Width and depth.
    Vec2 size{6, 6};
    /// A disc as wide as `size.x`.
    bool round = false;

    /// How far outside it `point` lies, seen from above; negative inside.
    float DistanceTo(Vec3 point) const;

    static void Describe(Type<Clearing>& type);
};

/// A piece of walkable floor whose top is at its object. The landscape lines its free edges with scenery.
class Ground : public Clearing {
public:
    /// How much higher its far (+z) edge is than its near one; the object is at the near edge's height.
    float rise = 0;
    /// Its edges get banks, hedges and trees.
    bool verge = true;
    /// Its top gets grass and pebbles.
    bool litter = true;
    /// What is drawn of it.
    Ref<Object> look;

    /// The point of its top, or of the top's continuation, at local `x` and `z`.
    Vec3 SurfaceAt(Vec2 local) const;
    /// Points about `spacing` apart on its outline grown by `offset`, each with the outward direction.
    std::vector<Pose> Outline(float offset, float spacing) const;

    static void Describe(Type<Ground>& type);

private:
    void OnBuild(Reader& reader) override;
};

}  // namespace Tavrisk
