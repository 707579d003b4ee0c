#pragma once

#include "engine/render/gl/mesh_store.h"
#include "engine/render/sprite_batch.h"

namespace Tavrisk {

class Camera;
class Light;

/// One mesh in one place.
struct DrawItem {
    LazyMesh* mesh = nullptr;
    Bounds bounds;
    /// Gives the pose and the materials; without one they are `restPose` and plain.
    const Model* model = nullptr;
    std::vector<Mat4> restPose;
    float outline = 0;
    bool castShadows = true;
    /// The mesh is merged scenery, which stands in world space.
    bool merged = false;
    /// Its silhouette shows where it is hidden.
    bool showThroughWalls = false;
};

/// The light, sky and sea of a picture, with their colours looked up.
struct Atmosphere {
    Vec3 towardsSun = kUp;
    Vec3 sun = kOne;
    Vec3 shade = kOne;
    Vec3 sky = kOne;
    Vec3 haze = kOne;
    Vec3 cloud = kOne;
    Vec3 water = kOne;
    Vec3 foam = kOne;
    float hazeStart = 0;
    float hazeDensity = 0;
    bool hasSky = false;
    bool hasSea = false;
    float seaLevel = -1e6F;
    float rippleSize = 1;
    float seaGlow = 0;
    float clouds = 0;

    /// Of the current scene.
    static Atmosphere OfScene();
    /// An even light from over the viewer's shoulder, and no background: for pictures in the interface.
    static Atmosphere Studio(const ViewAxes& view);
};

/// Everything that one picture may show.
struct DrawList {
    ViewAxes view;
    Mat4 viewProjection{1};
    /// Metres that the picture is high, one metre before a perspective camera.
    float viewHeight = 1;
    Atmosphere atmosphere;
    float grayscale = 0;
    std::vector<DrawItem> items;
    std::vector<const Renderer*> sprites;
    std::vector<const Light*> lamps;

    /// Lists a model, or anything else as sprites.
    void Add(const Renderer& renderer, MeshStore& meshes);
    /// What `camera` may see of the current scene.
    static DrawList OfScene(const Camera& camera, float aspect, MeshStore& meshes);
};

}  // namespace Tavrisk
