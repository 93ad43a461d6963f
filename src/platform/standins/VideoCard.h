/// The card that is shown for a few seconds in the place of a rewarded video.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace verdantia {
class Sprite;
}

namespace verdantia::platform {

/// Made to be the engine's system overlay, since the game is paused while a video shows.
class VideoCard final : public Node {
public:
    static constexpr float kSeconds = 3;

    /// `onEnd` is called once: with true when the time is up, with false when the player skips.
    explicit VideoCard(std::function<void(bool watched)> onEnd) : onEnd(std::move(onEnd)) {}

    void update(float dt) override;

protected:
    void init() override;

private:
    Sprite* addFill(const Rect& rect, Color color);
    void addText(std::string_view text, float y, float scale, Color color = kWhite);
    void addSkipButton();
    void end(bool watched);

    std::function<void(bool watched)> onEnd;
    Sprite* progress = nullptr;
    float elapsed = 0;
};

} // namespace verdantia::platform
