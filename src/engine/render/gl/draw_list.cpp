/*
 * Gathers what one picture shows: the view, the atmosphere, meshes, sprites and lamps.
 * DrawList::OfScene goes through the scene's renderers once, sets aside the models that can merge,
 * and passes the others to Add; the mesh store then turns the set-aside ones into batches. Nothing
 * is drawn or culled here. The list points at live renderers, lights and meshes, so it must not
 * outlast them or the mesh store.
 */
#include "engine/render/gl/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/render_world.h"

namespace Tavrisk {
namespace {

/// The share of the sunlight that shade keeps when a directional light is dimmed to nothing.
constexpr float kDarkestShade = 0.55F;

Atmosphere AtmosphereOf(const Environment& environment) {
    PaintBox paints(Engine::Current().GetContent(), {&environment.colors});
    paints.AddPalette(environment.palette);
    const auto named = [&](const char* name) { return Vec3(paints.Resolve(Pigment(name)).ToVec4()); };
    // The haze density is one over the span: a start of 50 and an end of 250 give 0.005. A span
    // under one metre counts as one, which keeps out division by zero and negative densities.
    Atmosphere air{.towardsSun = -Normalized(environment.sunDirection),
                   .sun = named("sun"),
                   .shade = named("shade"),
                   .sky = named("sky"),
                   .haze = named("haze"),
                   .cloud = named("cloud"),
                   .water = named("water"),
                   .foam = named("foam"),
                   .hazeStart = environment.hazeStart,
                   .hazeDensity = 1 / std::max(environment.hazeEnd - environment.hazeStart, 1.0F),
                   .hasSky = true,
                   .hasSea = environment.sea,
                   .rippleSize = std::max(environment.rippleSize, 0.1F),
                   .seaGlow = environment.seaGlow,
                   .clouds = environment.clouds};
    // Without a sea the level keeps its default far below everything. OfScene hands it to the
    // merging of scenery either way.
    if (air.hasSea) air.seaLevel = environment.seaLevel;
    // A sun direction of zero has no opposite, so the light then comes from straight above.
    if (air.towardsSun == kZero) air.towardsSun = kUp;
    return air;
}

}  // namespace

Atmosphere Atmosphere::OfScene() {
    const Ref<Environment> environment = Environment::Current();
    // Its default values light a scene that has no environment, but without a sea.
    Environment plain;
    plain.sea = false;
    Atmosphere air = AtmosphereOf(environment ? *environment : plain);
    // Only the first directional light counts. It replaces the sun's direction and multiplies its
    // colour, so intensity 0 puts the sun out. The shade dims less: intensity 0 leaves 0.55 of it,
    // 0.5 leaves 0.775, and 1 all of it.
    for (const Light* light : PerEngine<RenderWorld>().lights) {
        if (light->kind != LightKind::Directional) continue;
        air.towardsSun = -light->Forward();
        air.sun *= Vec3(light->color.ToVec4()) * light->intensity;
        air.shade *= Lerp(kDarkestShade, 1, light->intensity);
        break;
    }
    return air;
}

// The sun is tied to the viewer's axes, so pictures are lit from the upper left whichever way the
// view looks. What is not named here keeps its default: a white sun, no haze, no sky and no sea.
Atmosphere Atmosphere::Studio(const ViewAxes& view) {
    return {.towardsSun = Normalized(view.up * 0.7F - view.right * 0.5F - view.forward * 0.6F),
            .shade = {0.72F, 0.72F, 0.88F}};
}

void DrawList::Add(const Renderer& renderer, MeshStore& meshes) {
    const auto* model = dynamic_cast<const Model*>(&renderer);
    if (!model) {
        sprites.push_back(&renderer);
        return;
    }
    // Absolute values, so that a mirrored model counts by its size. One scaled to zero on all axes
    // is dropped before a mesh is asked for.
    const Vec3 scale = glm::abs(model->Self().Scale());
    const float largest = std::max({scale.x, scale.y, scale.z});
    if (largest == 0) return;
    // The outline grows with the root of the scale: a model four times as large gets one twice as
    // wide, not four times.
    items.push_back({.mesh = &meshes.MeshOf(*model),
                     .bounds = model->WorldBounds(),
                     .model = model,
                     .outline = model->OutlineWidth() * std::sqrt(largest),
                     .castShadows = model->castShadows,
                     .showThroughWalls = model->showThroughWalls});
}

DrawList DrawList::OfScene(const Camera& camera, float aspect, MeshStore& meshes) {
    const Object& mount = camera.Self();
    const Ref<GrayscaleEffect> grayscale = mount.Get<GrayscaleEffect>();
    // The position comes from Eye, which is smoothed between physics steps, while the axes are the
    // object's own.
    DrawList list{.view = {camera.Eye(), mount.Right(), mount.Up(), mount.Forward(), camera.orthographic},
                  .viewProjection = camera.ProjectionMatrix(aspect) * camera.ViewMatrix(),
                  .viewHeight = 2 * camera.HalfExtent(1, aspect).y,
                  .atmosphere = Atmosphere::OfScene(),
                  .grayscale = grayscale ? grayscale->Amount() : 0};
    const RenderWorld& world = PerEngine<RenderWorld>();
    // Collected first, because Merge takes the whole set in one call.
    std::vector<const Model*> scenery;
    for (const Renderer* renderer : world.Renderers()) {
        const auto* model = dynamic_cast<const Model*>(renderer);
        if (model && MeshStore::CanMerge(*model)) {
            scenery.push_back(model);
        } else {
            list.Add(*renderer, meshes);
        }
    }
    // The vertices already stand in world space, so there is no model and the one rest pose is the
    // identity. The last value marks the item as merged; showThroughWalls stays off.
    for (SceneryBatch* batch : meshes.Merge(scenery, list.atmosphere.seaLevel)) {
        list.items.push_back(
            {&*batch->mesh, batch->bounds, nullptr, {Mat4(1)}, batch->outline, batch->castShadows, true});
    }
    // Lights without strength or range would add nothing. The number of lamps is not limited here.
    for (const Light* light : world.lights) {
        if (light->kind == LightKind::Point && light->intensity > 0 && light->range > 0) list.lamps.push_back(light);
    }
    return list;
}

}  // namespace Tavrisk
