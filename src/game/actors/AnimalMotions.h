#pragma once

#include "game/actors/Motion.h"

#include <string_view>

namespace verdantia {

/// How one animal moves while idle.
struct AnimalMotions {
    std::string_view name;
    /// Seconds for the body to breathe out, or in.
    float bodyStep = kDefaultBodyStep;
    Motion head;
    /// Without a motion of its own the tail swings like the head, and the back wing moves like the front wing.
    Motion tail;
    Motion frontWing;
    Motion backWing;
    Motion headDeco;
    Motion bodyDeco;
};

/// By the name in the animal's pictures. An unknown animal only breathes.
const AnimalMotions& GetAnimalMotions(std::string_view name);

} // namespace verdantia
