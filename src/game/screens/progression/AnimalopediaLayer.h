#pragma once

#include "framework/ui/OverlayLayer.h"
#include "game/rules/Ids.h"

namespace verdantia {

/// The encyclopedia's page about one animal: its card beside a paragraph.
class AnimalopediaLayer : public OverlayLayer {
public:
    void init() override;
    void OnShow() override;

    /// Fills the page, which must already be shown.
    void Setup(int plot, AnimalKind kind, int index);

private:
    Sprite* page = nullptr;
    Label* description = nullptr;
};

} // namespace verdantia
