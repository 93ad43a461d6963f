/// The review module: asks the player to rate the game.
#pragma once

namespace verdantia::platform {

class Review {
public:
    virtual ~Review() = default;

    virtual void init() {}
    virtual void userDidSignificantEvent(bool /*canPrompt*/) {}
    virtual void showPrompt(bool /*force*/) {}
    /// Whether `rate` leads to the store's page rather than to a prompt inside the game.
    virtual void setRateInStore(bool /*inStore*/) {}
    virtual void rate() {}
};

} // namespace verdantia::platform
