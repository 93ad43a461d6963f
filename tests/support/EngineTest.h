/*
 * Gives engine tests a world in which time moves only when a frame is run. The waits and the
 * touches all go through frame, which advances the clock by one step and then runs the engine
 * without drawing. Log lines are collected from the constructor on, so that logged can search
 * them.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace verdantia {

/// A headless engine on a fresh data folder and a manual clock, running an empty scene of 2048 x 1280.
class EngineTest : public ::testing::Test {
protected:
    /// 2027-01-15 08:00:00 UTC.
    static constexpr double kStartTime = 1'800'000'000;

    EngineTest() {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
        for (const char* folder : {"graphics", "fonts", "music", "sounds"}) engine->files().addSearchPath(folder);
        engine->runScene(scene);
        frame();
    }

    ~EngineTest() override {
        // The engine goes first, so that what it logs while closing still has a place to go. The
        // sink must be taken off before the log it writes to is destroyed.
        engine.reset();
        setLogSink({});
    }

    void frame() {
        clock.advance(kFrameSeconds);
        engine->runFrame(Engine::Draw::No);
    }

    void wait(double seconds) {
        // Rounds to the nearest whole frame, so an inexact division does not lose one. Less than
        // half a frame runs none.
        for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
    }

    void press(Vec2 point) {
        engine->input().press(point);
        frame();
    }

    void move(Vec2 point) {
        engine->input().move(point);
        frame();
    }

    void release() {
        engine->input().release();
        frame();
    }

    // Takes two frames, one with the finger down and one after it is lifted.
    void tap(Vec2 point) {
        press(point);
        release();
    }

    /// The colour that a point of the screen has in a capture.
    static Color colorAt(const Image& shot, Vec2 point) {
        // One scale serves both directions, so the capture must have the shape of the screen.
        // Points count upwards and rows downwards: with a capture of 1024 x 640, point (100, 0) is
        // read at column 50, row 639.
        const float scale = static_cast<float>(shot.width) / screenSize().width;
        const std::uint8_t* pixel =
            shot.pixel(static_cast<int>(point.x * scale), shot.height - 1 - static_cast<int>(point.y * scale));
        return {pixel[0], pixel[1], pixel[2]};
    }

    bool logged(std::string_view text) const {
        return std::any_of(log.begin(), log.end(), [&](const auto& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> log;
    TemporaryFolder folder;
    ManualClock clock{kStartTime};
    // Must stay below the folder and the clock, which it uses as it is made.
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(EngineOptions{.dataFolder = folder.path(), .headless = true, .clock = &clock});
    /// Held by the engine, until another scene replaces it.
    Scene* scene = make<Scene>();
};

// Found by GoogleTest through the namespace of the type, so that a failed comparison shows numbers
// instead of raw bytes.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", color.r, color.g, color.b);
}

inline void PrintTo(const Vec2& point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

} // namespace verdantia
