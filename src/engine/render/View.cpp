#include "engine/render/View.h"

#include "engine/base/StartupError.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace verdantia {
namespace {

constexpr float kWidestShape = 16.f / 9;

/// With no display SDL quietly falls back on drivers that show nothing; only asking for one by name should get it.
bool isUnwantedFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

View::View(std::string title, int width, int height, bool headless)
    : title_(std::move(title)), width_(width), height_(height), headless_(headless) {
    if (!headless) open();
}

View::~View() {
    close();
}

void View::open() {
    if (context_) return;
    if (headless_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot work here, and its library would print a complaint of its own when tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool firstTime = !SDL_WasInit(SDL_INIT_VIDEO);
    if (firstTime && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (!headless_ && isUnwantedFallback()) {
        SDL_SetError("none was found");
        fail("cannot open a display");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The graphics driver stays until the process ends: it loses memory each time that it is unloaded.
    if (firstTime && SDL_GL_LoadLibrary(nullptr) != 0) fail("cannot start OpenGL ES 2.0");

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot start OpenGL ES 2.0");
    if (!headless_) SDL_GL_SetSwapInterval(1);
}

void View::fail(const char* what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    close();
    throw StartupError(message);
}

void View::close() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

Renderer& View::renderer() {
    open();
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

void View::present() {
    if (headless_) return;
    SDL_GL_SwapWindow(window_);
    // The driver then draws the frame while the next one is made. A window's swap implies it, but an offscreen
    // surface's swap does nothing, and the frame would wait for the next call that needs it to be drawn.
    glFlush();
}

void View::setDesignResolution(Size largest) {
    const Size frame = frameSize();
    const float height = std::round(largest.width * frame.height / frame.width);
    designSize_ = {largest.width, std::clamp(height, std::round(largest.width / kWidestShape), largest.height)};
}

Size View::frameSize() const {
    int width = width_;
    int height = height_;
    if (!headless_) SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Viewport View::viewport() const {
    const Size frame = frameSize();
    const float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    const auto whole = [](float pixels) { return std::max(1, static_cast<int>(std::lround(pixels))); };
    const int width = whole(designSize_.width * scale);
    const int height = whole(designSize_.height * scale);
    return {(whole(frame.width) - width) / 2, (whole(frame.height) - height) / 2, width, height};
}

Vec2 View::toPixels(Vec2 windowPoint) const {
    int width = width_;
    if (!headless_) SDL_GetWindowSize(window_, &width, nullptr);
    return windowPoint * (frameSize().width / static_cast<float>(std::max(width, 1)));
}

Vec2 View::toDesign(Vec2 windowPoint) const {
    const Vec2 pixel = toPixels(windowPoint);
    const Viewport area = viewport();
    const Vec2 inArea{pixel.x - static_cast<float>(area.x), frameSize().height - pixel.y - static_cast<float>(area.y)};
    return inArea * (designSize_.width / static_cast<float>(area.width));
}

} // namespace verdantia
