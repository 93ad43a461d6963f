/// The layers of a game that runs in a scene of its own.
#pragma once

#include "framework/ui/CommonLayer.h"

namespace verdantia {

class GameLayer : public CommonLayer {};

/// A game layer as large as the window.
class InGameUILayer : public GameLayer {
public:
    void init() override {
        GameLayer::init();
        setContentSize(WindowSize());
        setAnchor(anchor::kBottomLeft);
    }
};

} // namespace verdantia
