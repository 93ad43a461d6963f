#pragma once

#include "framework/objects/GameObject.h"

namespace verdantia {

/// A world object that no pool of the game takes back, and that therefore cleans itself up when its run ends.
class UnpooledObject : public GameObject {
public:
    void MoveToTrash() override {
        if (!isTrashed) Cleanup();
    }
};

} // namespace verdantia
