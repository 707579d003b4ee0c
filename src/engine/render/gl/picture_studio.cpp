/*
 * Frames a subject or a model in the middle of a camera's view and has the shared painter draw it
 * into a multisampled target, which is then copied to a plain texture. `Take` picks the way: live
 * subjects are painted at every request, icons once for each key. Both ways fill a draw list and
 * meet in `Expose`, which aims the camera before it paints.
 */
#include "engine/render/gl/picture_studio.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/mesh_builder.h"
#include "engine/ui/graphics.h"
#include "engine/ui/painter.h"

namespace Tavrisk {
namespace {

constexpr float kFieldOfView = 20;
/// Room around the subject, for its outline.
constexpr float kMargin = 1.08F;
/// Sizes are rounded up to this, so that a picture that pulses is not taken anew in every size.
constexpr int kPixelStep = 64;
constexpr int kLargestPicture = 1536;
/// A subject is framed anew once its size or place is off by this share.
constexpr float kReframeAbove = 0.3F;
constexpr float kIconOutline = 0.03F;

// A side of 100 pixels becomes 128, 64 stays 64, and 2000 is cut to 1536. Each side is limited by
// itself.
glm::ivec2 PictureSize(glm::ivec2 pixels) {
    return glm::min((pixels + kPixelStep - 1) / kPixelStep * kPixelStep, kLargestPicture);
}

// Builds the bones in one pass, so a parent must come before its children. The rest pose starts
// with the identity for shapes bound to no joint, which matches the numbering in
// `MeshStore::Build`.
DrawItem AtRest(const ModelData& model) {
    std::vector<Mat4> bones;
    for (const Bone& bone : model.bones) {
        const Mat4 parent = bone.parentIndex < 0 ? Mat4(1) : bones[bone.parentIndex];
        bones.push_back(glm::scale(glm::translate(parent, bone.at) * glm::mat4_cast(bone.rot), bone.scale.value));
    }
    DrawItem item{.bounds = EstimateBounds(model.shapes), .restPose = {Mat4(1)}, .outline = kIconOutline};
    for (const ModelData::Joint& joint : model.joints) {
        item.restPose.push_back(bones[joint.bone]);
        item.bounds.Include(EstimateBounds(joint.shapes).Transformed(bones[joint.bone]));
    }
    return item;
}

/// Walks the camera around the subject, which comes to the same as turning the subject.
void Aim(DrawList& list, const Bounds& bounds, const PictureView& view, float aspect) {
    const Quat facingSubject = glm::conjugate(FromEuler(view.turn)) * AroundAxis(kUp, 180);
    const Mat4 toView = glm::mat4_cast(glm::conjugate(facingSubject));
    // The lower limit keeps a flat or tiny subject from pulling the camera into itself.
    const Vec3 half = glm::max(bounds.Transformed(toView).Size() / 2.0F, 0.01F);
    const float slope = std::tan(glm::radians(kFieldOfView) / 2);
    // For a subject 2 m in each direction and a square picture this gives 1.08 / 0.176 + 0.5,
    // about 6.6 m.
    const float distance = (std::max(half.y, half.x / aspect) * kMargin / slope + half.z / 2);
    const Vec3 forward = facingSubject * kForward;
    const Vec3 eye = glm::mix(bounds.min, bounds.max, view.focus) - forward * distance;
    // Zoom narrows the view and leaves the eye where it is: a zoom of 2 halves the height.
    const float height = slope / std::max(view.zoom, 0.01F);
    const float nearest = distance / 10;
    const Vec2 window = Vec2(aspect, 1) * height * nearest;
    list.view = {eye, facingSubject * kRight, facingSubject * kUp, forward};
    list.viewProjection = glm::frustumLH_NO(-window.x, window.x, -window.y, window.y, nearest, distance * 3) *
                          glm::translate(toView, -eye);
    // The height seen at a distance of 1, which the painter multiplies by the real distance.
    list.viewHeight = 2 * height;
    list.atmosphere = Atmosphere::Studio(list.view);
}

}  // namespace

GLuint PictureStudio::Take(const PictureRequest& request) {
    if (request.pixels.x < 1 || request.pixels.y < 1) return 0;
    if (request.subject) return TakeLive(request);
    return request.model.empty() ? 0 : TakeIcon(request);
}

// The texture is shared by size, so a picture holds until the next live one of that size.
GLuint PictureStudio::TakeLive(const PictureRequest& request) {
    DrawList list;
    for (const Ref<Renderer>& renderer : request.subject->GetAllBelow<Renderer>()) {
        if (renderer->IsLive()) list.Add(*renderer, meshes);
    }
    Bounds bounds;
    for (const DrawItem& item : list.items) bounds.Include(item.bounds);
    if (bounds.IsEmpty()) return 0;
    const glm::ivec2 size = PictureSize(request.pixels);
    const GlTarget& target = livePictures.try_emplace({size.x, size.y}, GlTarget::Kind::Picture, size).first->second;
    Expose(list, SteadyBounds(*request.subject, bounds), request, target);
    return target.TextureId();
}

// The key takes the colours by address, not by content. The mesh is needed for one painting only
// and goes when this returns.
GLuint PictureStudio::TakeIcon(const PictureRequest& request) {
    const glm::ivec2 size = PictureSize(request.pixels);
    const std::string key = fmt::format("{} {} {}x{} {}", request.model, static_cast<const void*>(request.colors),
                                        size.x, size.y, request.view ? ToJson(ToValue(*request.view)) : "");
    if (const auto kept = icons.find(key); kept != icons.end()) return kept->second.TextureId();

    const Asset<ModelData> model(request.model);
    PaintNames colors;
    if (request.colors) colors.insert(request.colors->begin(), request.colors->end());
    LazyMesh mesh([&](MeshDetail detail) { return meshes.Build(model, {}, colors, detail); });
    DrawList list{.items = {AtRest(*model)}};
    DrawItem& item = list.items.front();
    if (item.bounds.IsEmpty()) return 0;
    item.mesh = &mesh;
    const GlTarget& target = icons.try_emplace(key, GlTarget::Kind::Picture, size).first->second;
    Expose(list, item.bounds, request, target);
    return target.TextureId();
}

// Measured from the subject's position, so walking never reframes it. If the kept bounds have a
// diagonal of 2 m, a corner must move by more than 0.6 m.
Bounds PictureStudio::SteadyBounds(const Object& subject, const Bounds& now) {
    const Vec3 origin = subject.Position();
    const Bounds relative{now.min - origin, now.max - origin};
    Bounds& kept = framing.try_emplace(subject.Serial(), relative).first->second;
    const float drift = std::max(Distance(kept.min, relative.min), Distance(kept.max, relative.max));
    if (drift > kReframeAbove * Length(kept.Size())) kept = relative;
    return {kept.min + origin, kept.max + origin};
}

void PictureStudio::Expose(DrawList& list, const Bounds& bounds, const PictureRequest& request,
                           const GlTarget& target) {
    const glm::ivec2 size = target.Size();
    // Only grows, side by side: 512x128 followed by 128x256 gives 512x256, so that pictures of
    // mixed shapes do not replace it in turn.
    if (!multisampled || glm::any(glm::lessThan(multisampled->Size(), size))) {
        const glm::ivec2 grown = multisampled ? glm::max(multisampled->Size(), size) : size;
        multisampled.emplace(GlTarget::Kind::Multisampled, grown);
    }
    // Taken from the request and not from the rounded size, so the picture has the right
    // proportions once it is shown at the size that was asked for.
    const float aspect = static_cast<float>(request.pixels.x) / static_cast<float>(request.pixels.y);
    Aim(list, bounds, request.view ? *request.view : PictureView(), aspect);
    painter.Paint(list, {.fineAbove = 0}, multisampled->Framebuffer(), size);
    // Multisampled pixels can only be resolved between areas of equal size.
    CopyPicture(multisampled->Framebuffer(), size, target.Framebuffer(), size);
}

}  // namespace Tavrisk
