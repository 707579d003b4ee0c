#pragma once

#include "engine/render/gl/draw_list.h"

namespace Tavrisk {

/// The box of the scene that the shadow map covers.
struct ShadowFrame {
    Mat4 viewProjection{1};
    /// Metres that one texel spans.
    float texel = 0;

    /// Fits it around what the camera sees of `visible`, in steps, so that shadow edges do not crawl as it moves.
    static ShadowFrame Around(const DrawList& list, Bounds visible, int mapSize);
    /// From the world to places on the map, 0 to 1.
    Mat4 MapMatrix() const;
};

}  // namespace Tavrisk
