#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Tavrisk {

/// What the 3D part of one frame took, over all passes.
struct DrawStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the current engine: the scene through its main camera, then the interface. It needs a current OpenGL ES 3.0
/// context for as long as it lives.
class Display {
public:
    Display();
    ~Display();

    /// Shortens the making of the first display. It needs no OpenGL and no engine, and may run on any thread.
    static void Prepare();

    /// Fills `framebuffer`, which has a depth buffer and the engine's screen size.
    DrawStatistics Draw(unsigned framebuffer);

    /// Leaves out the finish that only a graphics card can afford at the middle quality. On when drawing in software.
    bool frugal;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// A display without a window, for screenshots and measurements. Throws `std::runtime_error` without OpenGL ES.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Draws the current engine, and waits until the picture is finished.
    DrawStatistics Draw();
    /// Draws the current engine as a graphics card would.
    PixelImage Capture();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Makes the folders on the way; throws `std::runtime_error` when the file cannot be written.
void SavePng(const PixelImage& image, const std::string& path);

}  // namespace Tavrisk
