/// Reports achievement progress to the games service as a percentage, and remembers unlocks on the device.
#pragma once

#include <string>

namespace verdantia {

class LocalAchievements {
public:
    static void UpdateAchievement(const std::string& id, int value, int target, bool unlockOnly);
    /// With `unlockOnly`, nothing is reported below 100 percent. Nothing is queued while signed out.
    static void UpdateAchievement(const std::string& id, float percent, bool unlockOnly);

    static std::string GetAchievementUserDefaultKeyName(const std::string& id);
    static bool GetAchievementAlreadyUnlocked(const std::string& id);
    static void SetAchievementAlreadyUnlocked(const std::string& id);
};

} // namespace verdantia
