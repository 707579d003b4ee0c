#pragma once

#include <memory>

#include "engine/scene/maths.h"

struct SDL_Window;
union SDL_Event;

namespace Tavrisk {

/// The game's window with its OpenGL ES context, and the source of its input.
class Window {
public:
    /// Throws `std::runtime_error`, with one line that says why, when there is no display or no context.
    Window(glm::ivec2 size, bool fullscreen);

    /// Hands all that has happened to the current engine.
    void PollEvents();
    void Present();

    /// In pixels, which on a dense screen are more than the window's own units.
    Vec2 PixelSize() const;
    bool IsMinimised() const { return minimised; }

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    /// From the window's units, counted from the top, to pixels from the bottom.
    Vec2 ToPixels(int x, int y) const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool minimised = false;
    bool layoutChanged = true;
};

}  // namespace Tavrisk
