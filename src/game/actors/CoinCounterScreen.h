#pragma once

namespace verdantia {

/// A screen with a coin counter of its own, which is told when a coin flying inside it arrives while it is open.
class CoinCounterScreen {
public:
    virtual ~CoinCounterScreen() = default;

    virtual void OnMythicalCoinCollected(int /*count*/) {}
    virtual void OnFossilCoinCollected(int /*count*/) {}
};

} // namespace verdantia
