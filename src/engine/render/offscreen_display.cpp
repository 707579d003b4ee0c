/*
 * Draws the engine's picture into a framebuffer through EGL, with no window, and reads it back as
 * pixels or writes it as a PNG. Draw fits its target to the device's screen size first, and
 * Capture calls Draw, so its pixels show the present state. Draw and the destructor begin by
 * making their own context current, because OpenGL calls act on whichever context the thread has.
 */
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "engine/render/display.h"
#include "engine/render/gl/gl_objects.h"

namespace Tavrisk {
namespace {

constexpr int kChannels = 4;

/// An OpenGL ES 3 context that belongs to no window.
class WindowlessContext : GlOwner {
public:
    WindowlessContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // If this fails, `context` stays EGL_NO_CONTEXT, so the one check below covers both calls.
        if (eglInitialize(display, nullptr, nullptr)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
        }
        if (context == EGL_NO_CONTEXT) throw std::runtime_error("OpenGL ES 3.0 is not available without a window");
        MakeCurrent();
    }
    ~WindowlessContext() {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void MakeCurrent() const {
        if (eglGetCurrentContext() != context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

// Members are destroyed in reverse order, so the target and the display go while the context still
// exists.
struct OffscreenDisplay::Parts {
    WindowlessContext context;
    Display display;
    std::optional<GlTarget> screen;
};

OffscreenDisplay::OffscreenDisplay() : parts(std::make_unique<Parts>()) {}

OffscreenDisplay::~OffscreenDisplay() { parts->context.MakeCurrent(); }

DrawStatistics OffscreenDisplay::Draw() {
    parts->context.MakeCurrent();
    // A framebuffer with a side of 0 would be incomplete, so a screen of 0 by 720 gets a target of
    // 1 by 720.
    const glm::ivec2 size = glm::max(glm::ivec2(Engine::Current().device.screenSize), 1);
    if (!parts->screen || parts->screen->Size() != size) parts->screen.emplace(GlTarget::Kind::Picture, size);
    const DrawStatistics statistics = parts->display.Draw(parts->screen->Framebuffer());
    glFinish();
    if (const GLenum error = glGetError()) LogError("OpenGL error {:#x} while drawing", error);
    return statistics;
}

PixelImage OffscreenDisplay::Capture() {
    const bool wasFrugal = std::exchange(parts->display.frugal, false);
    Draw();
    parts->display.frugal = wasFrugal;
    const glm::ivec2 size = parts->screen->Size();
    PixelImage image{size.x, size.y, std::vector<std::uint8_t>(static_cast<size_t>(kChannels) * size.x * size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, parts->screen->Framebuffer());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // Blending may leave alpha below 255, which would make a saved picture see-through. This sets
    // bytes 3, 7, 11 and so on.
    for (size_t alpha = kChannels - 1; alpha < image.bytes.size(); alpha += kChannels) image.bytes[alpha] = UINT8_MAX;
    return image;
}

void SavePng(const PixelImage& image, const std::string& path) {
    std::error_code ignored;  // Opening the file reports what matters.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const int stride = kChannels * image.width;
    // OpenGL returns the bottom row first and PNG wants the top one, so writing starts at the last
    // row and steps back: 4 by 3 pixels have a stride of 16 and are read from byte 32, then 16,
    // then 0.
    const std::uint8_t* topRow = image.bytes.data() + image.bytes.size() - stride;
    const bool encoded =
        stbi_write_png_to_func(write, &file, image.width, image.height, kChannels, topRow, -stride) != 0;
    if (!encoded || !file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace Tavrisk
