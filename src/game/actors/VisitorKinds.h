#pragma once

#include "game/actors/Motion.h"

namespace verdantia {

inline constexpr int kVisitorKindCount = 20;

/// How one of the visitors moves while it stands, and how its limbs are stacked around the body (z 3).
struct VisitorKind {
    float bodyStep = kDefaultBodyStep;
    Motion head;
    Motion arm1;
    Motion arm2;
    int headZ = 5;
    int arm1Z = 4;
    int arm2Z = 2;
};

/// An unknown kind only breathes.
const VisitorKind& GetVisitorKind(int kind);

} // namespace verdantia
