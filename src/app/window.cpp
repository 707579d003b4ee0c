#include "app/window.h"

#include <SDL.h>

#include "engine/input/input_system.h"
#include "engine/scene/engine.h"

namespace Tavrisk {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

/// Letters go by their place on the keyboard, so that WASD is under the left hand on every layout.
std::string KeyName(SDL_Scancode place) {
    std::string name = place == SDL_SCANCODE_KP_ENTER ? "return" : SDL_GetScancodeName(place);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

/// Only Latin letters are taken over, since the fonts have no others.
void ReadKeyLegends() {
    std::map<std::string, std::string>& legends = PerEngine<InputSystem>().legends;
    legends.clear();
    for (int place = SDL_SCANCODE_A; place <= SDL_SCANCODE_Z; ++place) {
        const auto scancode = static_cast<SDL_Scancode>(place);
        const SDL_Keycode printed = SDL_GetKeyFromScancode(scancode);
        if (printed > ' ' && printed <= '~') legends[KeyName(scancode)] = SDL_GetKeyName(printed);
    }
}

}  // namespace

Window::Video::Video() {
    // The engine turns the mouse into a finger itself, and must not get each of them twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a driver, the older way to OpenGL on X ends the process before the game can say what is wrong.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Looking for a compositor that cannot be there would only print complaints of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display");
    // Without a display SDL falls back on a driver that shows nothing; that is of use only when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_Quit();
        throw std::runtime_error("there is no display");
    }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(glm::ivec2 size, bool fullscreen)
    : window(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow("Tavrisk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window) Fail("a window with OpenGL ES 3.0 cannot be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, kSmallestWindow.x), std::min(size.y, kSmallestWindow.y));
    SDL_GL_SetSwapInterval(1);
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return Vec2(x, size.y - 1 - y) * PixelSize() / Vec2(glm::max(size, 1));
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    Engine::Current().device.screenSize = PixelSize();
    if (std::exchange(layoutChanged, false)) ReadKeyLegends();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYMAPCHANGED: layoutChanged = true; return;
        case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
        case SDL_MOUSEWHEEL: return InputFeed::Wheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION: return InputFeed::MouseMove(ToPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        default: return;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    if (event.key.keysym.sym == SDLK_F11 && down && !event.key.repeat) {
        const bool fullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    InputFeed::Key(KeyName(event.key.keysym.scancode), down);
}

void Window::HandleMouse(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = ToPixels(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Mouse(MouseButton::Left, down, position);
    if (event.button.button == SDL_BUTTON_RIGHT) InputFeed::Mouse(MouseButton::Right, down, position);
    if (event.button.button == SDL_BUTTON_MIDDLE) InputFeed::Mouse(MouseButton::Middle, down, position);
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they point at nothing on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = static_cast<int>(event.tfinger.fingerId % InputFeed::kMouseFinger);
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * PixelSize();
    if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(finger, position);
    if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(finger, position);
    if (event.type == SDL_FINGERUP) InputFeed::TouchUp(finger, position);
}

void Window::HandleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::ReleaseAll();
    minimised = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

}  // namespace Tavrisk
