#pragma once

#include "engine/render/Renderer.h"

#include <string>

struct SDL_Window;

namespace verdantia {

/// The window, or an offscreen surface, with the design area that is fitted into it.
class View {
public:
    /// A window opens at once and throws `StartupError` if it cannot; an offscreen surface waits until it is needed.
    View(std::string title, int width, int height, bool headless);
    ~View();

    /// Fixes the width. The height follows the window's present shape, from 16:9 up to the height given.
    void setDesignResolution(Size largest);
    Size designSize() const { return designSize_; }
    /// The window's size in pixels.
    Size frameSize() const;
    /// Pixels of a loose image file to a design unit.
    void setContentScale(float scale) { contentScale_ = scale; }
    float contentScale() const { return contentScale_; }

    Viewport viewport() const;
    /// From the window's own coordinates, as its events give them.
    Vec2 toPixels(Vec2 windowPoint) const;
    Vec2 toDesign(Vec2 windowPoint) const;

    /// Makes sure that there is a graphics context.
    void open();
    void close();
    Renderer& renderer();
    int drawCalls() const { return renderer_ ? renderer_->drawCalls() : 0; }
    void present();

    std::size_t textureBytes = 0;

private:
    [[noreturn]] void fail(const char* what);

    std::string title_;
    int width_ = 0;
    int height_ = 0;
    bool headless_ = false;
    Size designSize_;
    float contentScale_ = 1;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace verdantia
