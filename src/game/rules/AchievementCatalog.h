#pragma once

#include "game/rules/Ids.h"

#include <array>
#include <string_view>

namespace verdantia {

inline constexpr int kAchievementStepCount = 3;

enum class ProgressKind { Counter, Big };

/// One of the 19 achievements: its three steps and the words that describe it.
struct AchievementDefinition {
    ProgressKind kind = ProgressKind::Counter;
    /// Progress runs on across the steps instead of starting again when a reward is collected.
    bool keepProgress = false;
    /// As `BigNumber` literals.
    std::array<std::string_view, kAchievementStepCount> targets;
    /// What the games service calls each step.
    std::array<std::string_view, kAchievementStepCount> names;
    /// A step reads as prefix, target, suffix; the title stands in once all three are done.
    std::string_view prefix;
    std::string_view suffix;
    std::string_view title;
};

const AchievementDefinition& GetAchievementDefinition(Achievement achievement);

} // namespace verdantia
