/*
 * Paints a draw list into a framebuffer in fixed passes: the shadow map, solid surfaces with
 * silhouettes and outlines, sea and sky, see-through surfaces, and sprites. `FindVisible` fills
 * `inView`, which the later passes share and partly reorder, and each pass relies on the depth,
 * blend and culling state that the one before it left. Programs are fetched through `Begin`, which
 * sends the values common to the whole painting once for each program. The list is held by
 * pointer, so it must outlive the call to `Paint`.
 */
#include "engine/render/gl/scene_painter.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh/noise.h"
#include "engine/render/stamps.h"

namespace Tavrisk {
namespace {

using enum MeshSection;

/// How far a blink covers a model's own colours.
constexpr float kFlashStrength = 0.8F;
/// An actor's shadow is looked up this many metres nearer the sun, so that its hat does not blot its face.
constexpr float kActorShadowLift = 0.7F;
constexpr float kColoredOutlineBoost = 1.8F;
/// What shows of a hidden model whose outline is too dark to be seen on scenery.
constexpr Color kSilhouette{0.55F, 0.85F, 1.0F, 1.0F};
constexpr float kSilhouetteLightest = 0.3F;
/// The light that a lamp of intensity 1 adds at its centre, where full sunlight is 1.
constexpr float kLampStrength = 0.35F;
constexpr float kSeaReach = 1000;
constexpr Color kRoundShadow{0.1F, 0.1F, 0.3F, 0.28F};
// Stands in for the material of items that have no model, such as icons.
const Material kPlainMaterial;

// Each channel is a noise of its own; red and green mix 70% of a coarse layer with 30% of a finer
// one. Every layer has a whole number of bumps across the side, as the image is repeated. Pixel
// 300 lies at column 44 of row 1.
PixelImage PaintNoise() {
    constexpr int kSide = 256;
    std::vector<Color> pixels;
    for (int i = 0; i < kSide * kSide; ++i) {
        const auto layer = [&](int bumps, uint32_t seed) {
            const Vec2 at = Vec2(i % kSide, i / kSide) * static_cast<float>(bumps) / static_cast<float>(kSide);
            return TiledNoise(at.x, at.y, bumps, seed);
        };
        pixels.push_back({Lerp(layer(9, 1), layer(22, 2), 0.3F), Lerp(layer(11, 3), layer(25, 4), 0.3F), layer(28, 5)});
    }
    Texture texture(kSide, kSide);
    texture.SetPixels(pixels);
    return *texture.Image();
}

/// The images that every painter starts with.
struct StockImages {
    PixelImage stamps = PaintStampSheet();
    PixelImage noise = PaintNoise();
};

// Made on the first call and only once, even if several threads ask. Calling `PaintStockImages`
// early moves that work out of the constructor.
const StockImages& Stock() {
    static const StockImages images;
    return images;
}

const Material& MaterialOf(const DrawItem& item) { return item.model ? item.model->material : kPlainMaterial; }

// A merged mesh holds one sifted set of triangles for each detail. The view uses Fine or Normal
// and the shadow map Coarse, so neither overwrites what the other has still to draw.
const GlMesh& MeshOf(const DrawItem& item, MeshDetail detail, const Frustum& frustum, std::optional<Vec4> viewer) {
    return item.merged ? item.mesh->Sifted(detail, frustum, viewer) : item.mesh->Uploaded(detail);
}

// Measured to the nearest point of the bounds, and 0 from inside them.
float DistanceTo(const DrawItem& item, Vec3 eye) {
    return Distance(eye, glm::clamp(eye, item.bounds.min, item.bounds.max));
}

bool IsBlended(const DrawItem& item) { return MaterialOf(item).transparent || MaterialOf(item).additive; }

float Brightest(Color color) { return std::max({color.r, color.g, color.b}); }

/// Colours far above white are blinks: multiplying by them would only bleach or blacken.
bool IsFlash(Color color) { return Brightest(color) > 2; }

// Slot 0 is the material itself and slot 1 the first of the slot materials; slots beyond those
// fall back to the material. With two slot materials, slot 3 has the main colour. The opacity is
// the main material's for all slots, and 1 for solid items. Blinking colours turn white here, as
// `PaintSurface` sends them apart.
std::array<Vec4, kMaterialSlots> TintsOf(const DrawItem& item) {
    const Material& material = MaterialOf(item);
    std::array<Vec4, kMaterialSlots> tints;
    for (size_t slot = 0; slot < tints.size(); ++slot) {
        const bool hasOwn = slot > 0 && item.model && slot <= item.model->slotMaterials.size();
        const Color color = hasOwn ? item.model->slotMaterials[slot - 1].color : material.color;
        tints[slot] =
            (IsFlash(color) ? kWhite : color).WithAlpha(IsBlended(item) ? Clamp01(material.color.a) : 1).ToVec4();
    }
    return tints;
}

/// The lamps that reach an item, as the shader takes them; unused ones are dark.
struct LampSet {
    std::array<Vec4, kMostLamps> places{};
    std::array<Vec4, kMostLamps> colors{};
    int count = 0;

    // Takes the first lamps in list order whose range touches both the bounds and the view, up to
    // the limit, without looking for the nearest.
    LampSet(const std::vector<const Light*>& lamps, const Bounds& bounds, const Frustum& frustum) {
        for (const Light* lamp : lamps) {
            const Vec3 place = lamp->Position();
            if (count == kMostLamps || Distance(place, glm::clamp(place, bounds.min, bounds.max)) > lamp->range)
                continue;
            if (!frustum.Touches(Bounds::Around(place, Vec3(lamp->range)))) continue;
            // The fourth number is the inverse of the range: 0.25 for a lamp that reaches 4 m.
            places[count] = {place, 1 / lamp->range};
            colors[count++] = lamp->color.ToVec4() * lamp->intensity * kLampStrength;
        }
    }
};

}  // namespace

ScenePainter::ScenePainter() : stampSheet(Stock().stamps, false, true), noise(Stock().noise, true, true) {}

void ScenePainter::PaintStockImages() { Stock(); }

void ScenePainter::Paint(const DrawList& drawn, const DrawEffort& wanted, GLuint framebuffer, glm::ivec2 size) {
    list = &drawn;
    effort = wanted;
    // A count of 1 means that this map alone still holds the image, so its texture can go.
    std::erase_if(textures, [](const auto& entry) { return entry.first.use_count() == 1; });
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    // Clearing the depth obeys this mask, so it must be on before the shadow map and the
    // framebuffer are cleared.
    glDepthMask(GL_TRUE);
    // The order matters: the shadow map is fitted around what is in view, and `BuildAhead` asks
    // whether there are shadows.
    FindVisible();
    PaintShadowMap();
    BuildAhead();

    // Makes `Begin` send the view, the light and the shadow matrix again, as they may differ from
    // the last painting.
    prepared.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PaintOpaque();
    PaintBackdrop();
    PaintSeeThrough();
    PaintSprites();

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// Compares the item's height with the height of the picture at its distance. With a `viewHeight`
// of 0.7, 40 m away, the picture spans 28 m; if `fineAbove` is 0.1, an item must count as 2.8 m. A
// tree of 5 m counts as 3 and is fine, a batch counts as 1.5 and is not. Coarse is never chosen
// here, as it belongs to the shadow map.
MeshDetail ScenePainter::DetailFor(const DrawItem& item, float distance) const {
    // Seen from high above, a batch is not close just because one treetop is: a fine one is slow to build.
    if (item.merged) distance = std::max(distance, list->view.eye.y - item.bounds.min.y);
    const float pictureHeight = list->viewHeight * (list->view.orthographic ? 1 : distance);
    // A batch is always large, so it goes by how large a man-sized thing beside it would be.
    constexpr float kTypicalHeight = 1.5F;
    const float height = item.model ? std::min(item.bounds.Size().y, 2 * kTypicalHeight) : kTypicalHeight;
    return height >= effort.fineAbove * pictureHeight ? MeshDetail::Fine : MeshDetail::Normal;
}

// Chooses the mesh of each item that touches the view, and sifts the merged ones for this camera.
// The viewer's fourth number is 0 for a direction and 1 for a place. Items with a model sort
// before those without, whatever their distance.
void ScenePainter::FindVisible() {
    const Frustum frustum(list->viewProjection);
    const Vec3 eye = list->view.eye;
    // An outline is made of the faces that look away, so what has one keeps them.
    const std::optional viewer = list->view.orthographic ? Vec4(-list->view.forward, 0) : Vec4(eye, 1);
    inView.clear();
    for (const DrawItem& item : list->items) {
        if (!frustum.Touches(item.bounds)) continue;
        const float distance = DistanceTo(item, eye);
        inView.push_back({&item,
                          &MeshOf(item, DetailFor(item, distance), frustum, item.outline > 0 ? std::nullopt : viewer),
                          distance});
    }
    // Near things first, so that what they hide is never shaded.
    std::ranges::stable_sort(inView, {},
                             [](const Visible& visible) { return std::pair(!visible.item->model, visible.distance); });
}

// Looks at all batches, even those out of view, and stops after the first sieve it had to build.
// The work is so spread over several paintings, and turning the camera finds most of it done.
void ScenePainter::BuildAhead() {
    for (const DrawItem& item : list->items) {
        if (!item.merged) continue;
        if (item.mesh->PrepareSieve(DetailFor(item, DistanceTo(item, list->view.eye)))) return;
        if (shadows && item.castShadows && item.mesh->PrepareSieve(MeshDetail::Coarse)) return;
    }
}

void ScenePainter::PaintShadowMap() {
    // Without a value here, the later passes draw without shadows.
    shadows.reset();
    if (effort.shadowMapSize == 0 || inView.empty()) return;
    Bounds seen;
    for (const Visible& visible : inView) seen.Include(visible.item->bounds);
    shadows = ShadowFrame::Around(*list, seen, effort.shadowMapSize);
    const glm::ivec2 size(effort.shadowMapSize);
    if (!shadowMap || shadowMap->Size() != size) shadowMap.emplace(GlTarget::Kind::ShadowMap, size);

    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap->Framebuffer());
    glViewport(0, 0, size.x, size.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glCullFace(GL_BACK);
    const Frustum frustum(shadows->viewProjection);
    // Goes through the whole list, since something out of view may still throw its shadow into it.
    for (const DrawItem& item : list->items) {
        if (!item.castShadows || MaterialOf(item).additive || !frustum.Touches(item.bounds)) continue;
        if (IsBlended(item) && MaterialOf(item).color.a < 0.2F) continue;
        const GlMesh& mesh = MeshOf(item, MeshDetail::Coarse, frustum, Vec4(list->atmosphere.towardsSun, 0));
        // `Begin` sets the camera's matrix when it first prepares the program, so the sun's has to
        // replace it.
        BeginItem(ShaderKind::Depth, item).Set("viewProjection", shadows->viewProjection);
        DrawMesh(mesh, Outlined, Plain);
    }
    // Bound only after the map is finished, as a texture must not be read while it is drawn into.
    // It keeps a unit of its own, so binding images leaves it in place.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap->TextureId());
}

// Solid things come first, then silhouettes, then the models that those belong to, and outlines
// last.
void ScenePainter::PaintOpaque() {
    glCullFace(GL_BACK);
    for (const Visible& visible : inView) {
        if (!IsBlended(*visible.item) && !visible.item->showThroughWalls) PaintSurface(visible, Outlined, Plain, false);
    }
    // Before the model itself is drawn, the depth holds only what may stand in front of it.
    glDepthFunc(GL_GREATER);
    // If hidden parts wrote their depth, the model drawn next would pass the test there and appear
    // in front of the wall.
    glDepthMask(GL_FALSE);
    for (const Visible& visible : inView) {
        if (visible.item->showThroughWalls) PaintSilhouette(visible);
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    for (const Visible& visible : inView) {
        if (!IsBlended(*visible.item) && visible.item->showThroughWalls) PaintSurface(visible, Outlined, Plain, false);
    }
    // Only the faces that look away are drawn, widened, so they show as a rim around the model and
    // are hidden behind it elsewhere.
    glCullFace(GL_FRONT);
    for (const Visible& visible : inView) {
        if (!IsBlended(*visible.item) && visible.item->outline > 0) PaintOutline(visible);
    }
    glCullFace(GL_BACK);
}

// Comes after the solid things, so that the depth test can spare the pixels they cover. Culling is
// off because the sea may be seen from either side.
void ScenePainter::PaintBackdrop() {
    const Atmosphere& air = list->atmosphere;
    const ViewAxes& view = list->view;
    glDisable(GL_CULL_FACE);
    noise.Bind(kImageUnit);
    if (air.hasSea) {
        GlProgram& sea = Begin(ShaderKind::Sea, {.shadowed = shadows.has_value()});
        sea.Set("rippleSize", air.rippleSize);
        sea.Set("glow", air.seaGlow);
        // Centred on the eye, so the edge of the sea keeps its distance as the camera moves.
        DrawQuad({view.eye.x, air.seaLevel, view.eye.z}, kRight * kSeaReach, kForward * kSeaReach);
    }
    if (air.hasSky) {
        GlProgram& sky = Begin(ShaderKind::Sky);
        sky.Set("skyColor", air.sky);
        sky.Set("cloudColor", air.cloud);
        sky.Set("clouds", air.clouds);
        constexpr float kSkyDistance = 50;
        // Four times the picture's height at that distance, in each direction, which leaves room
        // for wide windows.
        const float reach = 4 * list->viewHeight * (view.orthographic ? 1 : kSkyDistance);
        DrawQuad(view.eye + view.forward * kSkyDistance, view.right * reach, view.up * reach);
    }
    glEnable(GL_CULL_FACE);
}

void ScenePainter::PaintSeeThrough() {
    glEnable(GL_BLEND);
    // Colours are expected already multiplied by their opacity. One with an opacity of 0 is then
    // simply added, so glowing things need no other blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Far things first, as blending depends on the order.
    std::ranges::stable_sort(inView, std::greater(), &Visible::distance);
    for (const Visible& visible : inView) {
        // Blended items are drawn whole here. Solid ones had their other sections drawn before,
        // and only the translucent one is left.
        PaintSurface(visible, IsBlended(*visible.item) ? Outlined : Translucent, Translucent, true);
    }
}

void ScenePainter::AddRoundShadows(SpriteBatch& batch) const {
    for (const Visible& visible : inView) {
        const DrawItem& item = *visible.item;
        if (!item.model || !item.model->HasJoints() || !item.castShadows || item.outline <= 0) continue;
        const float radius = std::min(item.bounds.Size().x, item.bounds.Size().z) * 0.4F;
        const Vec3 foot = item.model->Position() + item.model->DrawOffset() + kUp * 0.03F;
        batch.AddPicture(foot, kRight * radius, kForward * radius, StampRegion(Stamp::Dot),
                         Premultiplied(kRoundShadow));
    }
}

// Sorts the renderers by the distance of their centres, far ones first, and gathers them in one
// batch whose runs are drawn in order. Blending is still on, and depth writing off, from
// `PaintSeeThrough`.
void ScenePainter::PaintSprites() {
    const Frustum frustum(list->viewProjection);
    std::vector<std::pair<float, const Renderer*>> sorted;
    for (const Renderer* renderer : list->sprites) {
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds)) sorted.emplace_back(Distance(list->view.eye, bounds.Center()), renderer);
    }
    std::ranges::stable_sort(sorted, std::greater(), [](const auto& entry) { return entry.first; });
    SpriteBatch batch(list->view);
    // Added before the sprites, so that these are drawn over the shadows.
    if (!shadows && list->atmosphere.hasSky) AddRoundShadows(batch);
    for (const auto& [distance, renderer] : sorted) renderer->AddSprites(batch);

    glDisable(GL_CULL_FACE);
    if (batch.Vertices().empty()) return;
    Begin(ShaderKind::Sprites);
    stream.Upload(batch);
    for (const SpriteBatch::Run& run : batch.Runs()) {
        run.texture ? BindTexture(*run.texture) : stampSheet.Bind(kImageUnit);
        DrawVertices(run.firstVertex, run.vertexCount);
    }
}

GlProgram& ScenePainter::Begin(ShaderKind kind, ShaderFeatures features) {
    GlProgram& program = shaders.Get(kind, features);
    program.Use();
    // A program keeps its uniforms while others are in use, so they are sent only the first time
    // after `prepared` was cleared. Values that change from item to item must be set by the
    // caller.
    if (!prepared.insert(&program).second) return program;
    const Atmosphere& air = list->atmosphere;
    program.Set("viewProjection", list->viewProjection);
    program.Set("viewHeight", list->viewHeight);
    program.Set("eye", list->view.eye);
    program.Set("towardsSun", air.towardsSun);
    program.Set("sunColor", air.sun);
    program.Set("shadeColor", air.shade);
    program.Set("hazeColor", air.haze);
    program.Set("waterColor", air.water);
    program.Set("foamColor", air.foam);
    program.Set("hazeStart", air.hazeStart);
    program.Set("hazeDensity", air.hazeDensity);
    program.Set("seaLevel", air.seaLevel);
    program.Set("time", Clock::TimeInScene());
    program.Set("grayscale", list->grayscale);
    program.Set("image", kImageUnit);
    program.Set("shadowMap", kShadowUnit);
    program.Set("shadowMatrix", shadows ? shadows->MapMatrix() : Mat4(1));
    program.Set("shadowTexel", shadows ? shadows->texel : 0.0F);
    return program;
}

// Sends each joint as three rows, leaving out the fourth, which is the same for all such matrices:
// 5 joints take 15 vectors. The pose must hold at least one matrix, as the first decides the
// winding. Whether the program is skinned is settled here, whatever the caller passed.
GlProgram& ScenePainter::BeginItem(ShaderKind kind, const DrawItem& item, ShaderFeatures features) {
    std::vector<Mat4> pose = item.restPose;
    if (item.model) item.model->JointMatrices(pose);
    const Vec4 offset(item.model ? item.model->DrawOffset() : kZero, 0);
    std::vector<Vec4> rows;
    rows.reserve(3 * pose.size());
    for (Mat4& matrix : pose) {
        // The fourth number of the offset is 0, so the matrix keeps its 1 there.
        matrix[3] += offset;
        for (int row = 0; row < 3; ++row)
            rows.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }
    // Space is left-handed, so the outside of a triangle winds clockwise, unless the object is mirrored.
    glFrontFace(glm::determinant(glm::mat3(pose.front())) < 0 ? GL_CCW : GL_CW);
    features.skinned = pose.size() > 1;
    GlProgram& program = Begin(kind, features);
    program.Set("joints", rows);
    return program;
}

void ScenePainter::PaintSurface(const Visible& visible, MeshSection first, MeshSection last, bool blended) {
    if (visible.mesh->Triangles(first, last) == 0) return;
    const DrawItem& item = *visible.item;
    const Material& material = MaterialOf(item);
    const LampSet lamps(effort.lamps ? list->lamps : std::vector<const Light*>(), item.bounds,
                        Frustum(list->viewProjection));
    GlProgram& program = BeginItem(
        ShaderKind::Surface, item,
        {.shadowed = shadows.has_value(), .textured = static_cast<bool>(material.texture), .lamps = lamps.count > 0});
    // A blink of (4, 2, 2) becomes (1, 0.5, 0.5) with a strength of 0.8, laid over the model's
    // colours.
    const Color flash =
        IsFlash(material.color) ? (material.color * (1 / Brightest(material.color))).WithAlpha(kFlashStrength) : kClear;
    const bool actor = item.outline > 0 && item.model;
    program.Set("tints", TintsOf(item));
    program.Set("flash", flash.ToVec4());
    program.Set("glow", material.additive ? 1 : material.glow);
    program.Set("rim", actor ? 1.0F : 0.0F);
    program.Set("shadowLift", actor ? kActorShadowLift : 0);
    program.Set("covering", material.additive ? 0.0F : blended ? 1.0F : 2.0F);
    program.Set("lampPlaces", lamps.places);
    program.Set("lampColors", lamps.colors);
    program.Set("imageTransform", Vec4(material.textureScale, material.textureOffset));
    if (material.texture) BindTexture(*material.texture);
    if (material.transparent && !material.additive && !material.texture && material.glow == 0) {
        // Depth first, so that a faded solid shows only its nearest skin and not its insides.
        glDepthMask(GL_TRUE);
        // Keeps the colours as they are, so this drawing leaves only depth behind. The real one
        // below still passes, because equal depth is accepted.
        glBlendFunc(GL_ZERO, GL_ONE);
        DrawMesh(*visible.mesh, Outlined, Plain);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    DrawMesh(*visible.mesh, first, last);
}

// The colour's strength travels as its opacity: black gives 0, and a brightest channel of 0.25 or
// more gives 1. A channel of 0.1 gives 0.4 and so a boost of 1.32.
void ScenePainter::PaintOutline(const Visible& visible) {
    const Color color = MaterialOf(*visible.item).outlineColor;
    const float colored = Clamp01(Brightest(color) * 4);
    GlProgram& program = BeginItem(ShaderKind::Outline, *visible.item);
    program.Set("outlineColor", glm::clamp(color.WithAlpha(colored).ToVec4(), 0.0F, 1.0F));
    program.Set("outlineWidth", visible.item->outline);
    program.Set("outlineBoost", Lerp(1, kColoredOutlineBoost, colored));
    DrawMesh(*visible.mesh, Outlined, Outlined);
}

void ScenePainter::PaintSilhouette(const Visible& visible) {
    // A flat shape in the outline's colour, or a light one for a dark outline, with no width of its own.
    const Color ink = MaterialOf(*visible.item).outlineColor;
    // An ink whose brightest channel is 0.3 or less gives way to the light blue.
    const Color color = Brightest(ink) > kSilhouetteLightest ? ink : kSilhouette;
    GlProgram& program = BeginItem(ShaderKind::Outline, *visible.item);
    program.Set("outlineColor", color.WithAlpha(1).ToVec4());
    program.Set("outlineWidth", 0.0F);
    program.Set("outlineBoost", 0.0F);
    DrawMesh(*visible.mesh, Outlined, Plain);
}

void ScenePainter::DrawMesh(const GlMesh& mesh, MeshSection first, MeshSection last) {
    const int triangles = mesh.Triangles(first, last);
    if (triangles == 0) return;
    mesh.Draw(first, last);
    statistics.triangles += triangles;
    ++statistics.drawCalls;
}

// Replaces what `stream` held, so sprites have to be uploaded after the last quad.
void ScenePainter::DrawQuad(Vec3 centre, Vec3 across, Vec3 along) {
    SpriteBatch quad(list->view);
    quad.AddPicture(centre, across, along, {}, {});
    stream.Upload(quad);
    DrawVertices(0, static_cast<int>(quad.Vertices().size()));
}

void ScenePainter::DrawVertices(int first, int count) {
    if (count == 0) return;
    glDrawArrays(GL_TRIANGLES, first, count);
    statistics.triangles += count / 3;
    ++statistics.drawCalls;
}

// Uploads an image when it is first used. The map shares ownership of the image, so its address
// cannot pass to another while the texture is kept.
void ScenePainter::BindTexture(const Texture& texture) {
    const std::shared_ptr<const PixelImage>& image = texture.Image();
    textures.try_emplace(image, *image, texture.repeat, texture.smooth).first->second.Bind(kImageUnit);
}

}  // namespace Tavrisk
