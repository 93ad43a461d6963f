/*
 * Turns a count into a percentage and passes it to the games service if social gaming is enabled
 * and the player is signed in. The unlock flags in the saved values are separate: reporting
 * neither reads nor sets them, so callers must do both.
 */
#include "framework/app/LocalAchievements.h"

#include "engine/Engine.h"
#include "engine/io/SavedValues.h"
#include "framework/app/AppConfig.h"
#include "framework/services/SocialGamingManager.h"

#include <algorithm>

namespace verdantia {

void LocalAchievements::UpdateAchievement(const std::string& id, int value, int target, bool unlockOnly) {
    // For some targets the float product falls just short of 100.
    const bool reached = value > 0 && value >= target;
    // 3 of 8 gives 37.5. A target below 1 divides by 1 instead.
    const float percent = reached ? 100 : 100.0f / static_cast<float>(std::max(target, 1)) * static_cast<float>(value);
    UpdateAchievement(id, std::clamp(percent, 0.0f, 100.0f), unlockOnly);
}

void LocalAchievements::UpdateAchievement(const std::string& id, float percent, bool unlockOnly) {
    // Written as a negation so that NaN is rejected along with zero and negatives.
    if (!(percent > 0) || (unlockOnly && percent < 100)) return;
    SocialGamingManager& service = SocialGamingManager::Instance();
    if (!AppConfig::Instance().getEnableSocialGaming() || !service.IsAvailable() || !service.IsSignedIn()) return;

    if (unlockOnly)
        service.UnlockAchievement(id);
    else
        service.SubmitAchievement(id, percent);
}

std::string LocalAchievements::GetAchievementUserDefaultKeyName(const std::string& id) {
    // Changing the prefix would orphan the unlocks already saved on devices.
    return "Achievement_" + id;
}

bool LocalAchievements::GetAchievementAlreadyUnlocked(const std::string& id) {
    return Engine::get().savedValues().getBool(GetAchievementUserDefaultKeyName(id));
}

void LocalAchievements::SetAchievementAlreadyUnlocked(const std::string& id) {
    Engine::get().savedValues().setBool(GetAchievementUserDefaultKeyName(id), true);
}

} // namespace verdantia
