/*
 * Drains SDL's event queue and translates each event for the engine. Pointer, key and text events
 * become calls on `Input`, which holds them until its next dispatch, while quitting and going to
 * or from the background reach the engine at once. The left button has two roles: mouse listeners
 * hear it like any other button, and it also drives the touch.
 */
#include "engine/input/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/View.h"

#include <SDL.h>

namespace verdantia {
namespace {

// The Back button of a phone counts as Escape. Keys without a case are still reported, as `Other`.
Key toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return Key::Other;
    }
}

MouseButton toButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return MouseButton::None;
    }
}

// SDL counts in window points, which can differ from pixels on dense screens, so both results are
// converted from the same point.
MouseEvent mouseAt(const View& view, int x, int y) {
    const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    return {.location = view.toDesign(point), .locationInView = view.toPixels(point)};
}

// SDL reports the first finger as the left button, and keeps a held mouse captured outside the window.
void handleButton(Engine& engine, const SDL_MouseButtonEvent& event) {
    Input& input = engine.input();
    MouseEvent mouse = mouseAt(engine.view(), event.x, event.y);
    mouse.button = toButton(event.button);
    const bool pressed = event.state == SDL_PRESSED;
    input.reportMouse(pressed ? &MouseListener::pressed : &MouseListener::released, mouse);

    if (mouse.button != MouseButton::Left) return;
    const Size screen = screenSize();
    // A release counts wherever it happens, or a drag that leaves the screen would never end. A
    // press must start inside: at x = -20 it begins no touch, but a release there still ends one.
    if (!pressed)
        input.release();
    else if (Rect{0, 0, screen.width, screen.height}.contains(mouse.location))
        input.press(mouse.location);
}

void handleMotion(Engine& engine, const SDL_MouseMotionEvent& event) {
    const MouseEvent mouse = mouseAt(engine.view(), event.x, event.y);
    engine.input().reportMouse(&MouseListener::moved, mouse);
    // Sent with or without a held button; `Input` drops it when there is no touch.
    engine.input().move(mouse.location);
}

void handleWheel(Engine& engine, const SDL_MouseWheelEvent& event) {
    MouseEvent mouse = mouseAt(engine.view(), event.mouseX, event.mouseY);
    // The precise values keep the fractions of a step that touchpads and smooth wheels report.
    mouse.scroll = {event.preciseX, event.preciseY};
    engine.input().reportMouse(&MouseListener::scrolled, mouse);
}

void handleWindow(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return engine.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return engine.enterForeground();
    // Losing the focus only interrupts the touch; the game stays in the foreground.
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.input().interrupt();
    default: return;
    }
}

void handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return engine.quit();
    case SDL_WINDOWEVENT: return handleWindow(engine, event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleButton(engine, event.button);
    case SDL_MOUSEMOTION: return handleMotion(engine, event.motion);
    case SDL_MOUSEWHEEL: return handleWheel(engine, event.wheel);
    // SDL repeats this event while a key is held, and the repeats are passed on, so holding
    // Backspace keeps deleting. Typed characters arrive separately, as text input.
    case SDL_KEYDOWN: return engine.input().pressKey(toKey(event.key.keysym.sym));
    case SDL_KEYUP: return engine.input().releaseKey(toKey(event.key.keysym.sym));
    case SDL_TEXTINPUT: return engine.input().typeText(event.text.text);
    default: return;
    }
}

} // namespace

void pumpWindowEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(engine, event);
}

} // namespace verdantia
