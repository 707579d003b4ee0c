/*
 * Draws one frame: the scene, seen through the main camera, goes into a framebuffer that the
 * caller supplies, and the interface goes on top. Display::Draw first lets Parts renew its mesh
 * store if the scene or its palette has changed, then picks an effort by quality level and hands
 * over to DrawScene. That renders at the effort's own resolution, through up to two intermediate
 * targets, which are kept from frame to frame until their size changes. Without a camera the frame
 * is a plain background under the interface.
 */
#include "engine/render/display.h"

#include <malloc.h>

#include "engine/render/camera.h"
#include "engine/render/gl/picture_studio.h"
#include "engine/render/lighting.h"
#include "engine/render/render_world.h"
#include "engine/ui/painter.h"

namespace Tavrisk {
namespace {

// Indexed by quality level, which must lie in 0 to kBestQuality. Level 0 names only a resolution:
// 0.8 turns a screen of 1920x1080 into a picture of 1536x864, stretched at the end.
constexpr std::array<DrawEffort, Graphics::kBestQuality + 1> kEfforts{{
    {.resolution = 0.8F},
    {.shadowMapSize = 2048, .smoothEdges = true, .lamps = true, .fineAbove = 0.25F},
    {.shadowMapSize = 2048, .smoothEdges = true, .lamps = true, .fineAbove = 0.12F},
    {.shadowMapSize = 4096, .smoothEdges = true, .lamps = true, .fineAbove = 0},
}};
// Stands in for level 1 when frugal. The shadow map has half the side, so a quarter of the texels,
// and no smooth edges are asked for.
constexpr DrawEffort kFrugalEffort{.shadowMapSize = 1024, .lamps = true, .fineAbove = 0.25F};
constexpr Color kBackground{0.16F, 0.12F, 0.27F, 1};

// Needs a current context: without one glGetString gives null, which counts as an empty name and
// so as a graphics card.
bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

/// A software driver allocates and frees large blocks in every draw; handing them back to the system each time
/// would take longer than the drawing.
void KeepFreedMemory() {
    // These settings hold for the whole process. Blocks under 32 MB come from the heap instead of
    // a mapping of their own, and the heap shrinks only once more than 256 MB lie free at its top.
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_TOP_PAD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

// Compares the size but not the kind, so each target must be asked for with the same kind every
// time. A reference from an earlier call dies when the size changes.
GlTarget& Sized(std::optional<GlTarget>& target, GlTarget::Kind kind, glm::ivec2 size) {
    if (!target || target->Size() != size) target.emplace(kind, size);
    return *target;
}

}  // namespace

struct Display::Parts {
    ScenePainter painter;
    std::string sceneName;
    std::optional<MeshStore> meshes;
    std::optional<PictureStudio> studio;
    std::optional<GlTarget> multisampled;
    std::optional<GlTarget> picture;
    // The callback reads `studio` through `this`, so FollowScene must have run before the
    // interface is painted, and Parts must stay at one address.
    UiPainter interface{[this](const PictureRequest& request) { return studio->Take(request); }};

    /// Meshes hold the palette's colours, and a new scene has little use for the last one's.
    void FollowScene() {
        // Without an environment the palette is an empty asset, which is compared like any other.
        // The studio is given the mesh store, so whenever the store is replaced the studio has to
        // be made anew after it.
        const Ref<Environment> environment = Environment::Current();
        const Asset<Palette> palette = environment ? environment->palette : Asset<Palette>();
        if (meshes && meshes->GetPalette() == palette && sceneName == Engine::Current().SceneName()) return;
        sceneName = Engine::Current().SceneName();
        meshes.emplace(palette);
        studio.emplace(painter, *meshes);
    }

    void DrawScene(const Camera& camera, const DrawEffort& effort, GLuint screen, glm::ivec2 screenSize) {
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(screenSize) * effort.resolution), 1);
        const bool direct = !effort.smoothEdges && size == screenSize;
        const GLuint finished = direct ? screen : Sized(picture, GlTarget::Kind::Picture, size).Framebuffer();
        // With smooth edges the path is multisampled, picture, screen. OpenGL ES cannot scale
        // while it resolves samples, so the first copy keeps the size and only the second one
        // stretches.
        const GLuint canvas =
            effort.smoothEdges ? Sized(multisampled, GlTarget::Kind::Multisampled, size).Framebuffer() : finished;
        painter.Paint(DrawList::OfScene(camera, Camera::Aspect(), *meshes), effort, canvas, size);
        // Comes before the copies, so that this part of the interface is smoothed and scaled
        // together with the scene.
        interface.PaintInScene();
        if (canvas != finished) CopyPicture(canvas, size, finished, size);
        if (!direct) CopyPicture(finished, size, screen, screenSize);
    }
};

Display::Display() : frugal(DrawsInSoftware()), parts(std::make_unique<Parts>()) {
    if (frugal) KeepFreedMemory();
}

Display::~Display() = default;

void Display::Prepare() { ScenePainter::PaintStockImages(); }

DrawStatistics Display::Draw(unsigned framebuffer) {
    const glm::ivec2 size = glm::max(glm::ivec2(Engine::Current().device.screenSize), 1);
    PerEngine<RenderWorld>().drawn = true;
    parts->FollowScene();
    parts->painter.statistics = {};
    const Ref<Camera> camera = Camera::Main();
    const int quality = Graphics::QualityLevel();
    if (camera)
        parts->DrawScene(*camera, frugal && quality == 1 ? kFrugalEffort : kEfforts[quality], framebuffer, size);
    // DrawScene may leave other framebuffers bound and a smaller viewport set. The overlay needs
    // the caller's framebuffer at full screen size.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // No scene was drawn, so the framebuffer still holds whatever was in it before.
    if (!camera) {
        glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    parts->interface.PaintOverlay();
    return parts->painter.statistics;
}

}  // namespace Tavrisk
