/*
 * Passes the requests of the framework's windows on to the zoo screen and fills in the extra flags
 * that its methods take. Counts are read from the zoo at the moment of asking, so a window sees
 * the current value. A few answers come from elsewhere: the game link screen is found through the
 * menu scene, and the link to share comes from GameManager.
 */
#include "game/app/ZooOverlayHost.h"

#include "framework/ui/MenuScene.h"
#include "game/app/GameManager.h"
#include "game/screens/dialogs/GameLinkLayer.h"
#include "game/zoo/MainLayer.h"

#include <algorithm>

namespace verdantia {

void ZooOverlayHost::ShowOverlayMenu(ScreenId id, ScreenId returnId, int returnTab) {
    GetMainLayer()->ShowOverlayMenu(id, returnId, returnTab, true);
}

void ZooOverlayHost::SetupGameLink(PromotedGame game) {
    MainLayer::GetMenuScene().GetMenuLayer<GameLinkLayer>(ScreenId::GameLink)->SetupForGame(game);
}

void ZooOverlayHost::IgnoreNextTouch() {
    GetMainLayer()->IgnoreNextTouch = true;
}

bool ZooOverlayHost::AllowListSwipe() const {
    return GetMainLayer()->CurrentTutorialStep != TutorialStep::AutomateFirstPlot;
}

// The switch has no default, so a compiler can warn when a new kind lacks a case.
int ZooOverlayHost::GetCount(CounterKind kind) const {
    const MainLayer& zoo = *GetMainLayer();
    switch (kind) {
    case CounterKind::Gems: return zoo.Gems;
    case CounterKind::FossilCoins: return zoo.FossilCoins;
    case CounterKind::MythicalCoins: return zoo.MythicalCoins;
    case CounterKind::Pawboxes: return zoo.UnclaimedPawboxCount;
    }
    return 0;
}

// Negative counts become 0 before the cast; otherwise -1 would turn into 18446744073709551615.
std::string ZooOverlayHost::FormatShortCount(int count) const {
    return CountText(BigNumber(static_cast<std::uint64_t>(std::max(count, 0))));
}

int ZooOverlayHost::GetAnimalPlotsUnlocked() const {
    return GetMainLayer()->AnimalPlotsUnlocked;
}

void ZooOverlayHost::AddScore(int points) {
    GetMainLayer()->AddScore(points, false);
}

void ZooOverlayHost::AddGems(int count) {
    GetMainLayer()->AddGems(count, true);
}

void ZooOverlayHost::AddMythicalCoins(int count) {
    GetMainLayer()->AddMythicalCoins(count);
}

void ZooOverlayHost::SpawnItemCollect(Node* parent, Vec2 position, std::string_view text, std::string_view icon) {
    GetMainLayer()->SpawnItemCollect(parent, position, text, icon);
}

void ZooOverlayHost::VideoAdWatchedNow(std::string_view itemName) {
    GetMainLayer()->VideoAdWatchedNow(itemName);
}

int ZooOverlayHost::GetBragRewardCount(BragReward reward) const {
    return MainLayer::GetBragRewardCount(reward);
}

void ZooOverlayHost::OnRewardStatsBragNow() {
    GetMainLayer()->OnRewardStatsBragNow();
}

std::string ZooOverlayHost::GetAppLinkToShare() const {
    return GameManager::GetAppLinkToShare();
}

void ZooOverlayHost::OnShareBegin() {
    GetMainLayer()->OnExternalTaskBegin(true);
}

} // namespace verdantia
