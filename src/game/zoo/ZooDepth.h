#pragma once

/// The z-orders of what the zoo screen draws around its plots and actors, back to front.

namespace verdantia::depth {

inline constexpr int kBackground = 0;
inline constexpr int kLog = 12;
inline constexpr int kHotdogStand = 17;
inline constexpr int kSign = 35;
inline constexpr int kClown = 36;
inline constexpr int kFlash = 41;
inline constexpr int kRing = 42;
inline constexpr int kMessagePanel = 45;
inline constexpr int kMessageStatus = 46;
inline constexpr int kMessageText = 47;
inline constexpr int kTutorialBox = 48;
inline constexpr int kTutorialText = 49;
inline constexpr int kBubble = 50;
inline constexpr int kBubbleText = 51;
inline constexpr int kOverlayDim = 55;
inline constexpr int kSwipeStreak = 57;
inline constexpr int kHud = 58;
inline constexpr int kHudIcon = 59;
inline constexpr int kHudText = 60;
inline constexpr int kHudTop = 61;
inline constexpr int kConfetti = 71;
inline constexpr int kHand = 79;

} // namespace verdantia::depth
