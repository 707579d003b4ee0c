#pragma once

#include <functional>
#include <memory>

#include "engine/scene/scene.h"

namespace Tavrisk {

struct PictureView;

/// A 3D picture that the interface wants from the renderer: of a live `subject`, or else of the model `model`.
struct PictureRequest {
    Ref<Object> subject;
    std::string model;
    /// Replace the model's named colours. With `model` it lives as long as the content, so its address can key a cache.
    const std::map<std::string, Color>* colors = nullptr;
    const PictureView* view = nullptr;
    glm::ivec2 pixels{0, 0};
};

/// Draws the current engine's canvases with OpenGL ES. It needs a current context for as long as it lives.
class UiPainter {
public:
    /// Returns a texture (premultiplied alpha, first row at the bottom) that is good until the next request, or 0. It
    /// may change any GL state: the painter then binds its own framebuffer and viewport again.
    using PictureSource = std::function<unsigned(const PictureRequest&)>;

    explicit UiPainter(PictureSource pictures = {});
    ~UiPainter();

    /// World- and camera-space canvases, into the bound framebuffer and viewport, tested against its depth.
    void PaintInScene();
    /// Overlay canvases, into the bound framebuffer and viewport. Both leave blending, depth test, culling and
    /// scissor off, and depth writes on.
    void PaintOverlay();

private:
    struct Gl;
    std::unique_ptr<Gl> gl;
};

}  // namespace Tavrisk
