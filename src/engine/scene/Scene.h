#pragma once

#include "engine/scene/Node.h"

namespace verdantia {

/// The root of a tree that the engine can run; as large as the screen.
class Scene : public Node {
public:
    Scene();
};

} // namespace verdantia
