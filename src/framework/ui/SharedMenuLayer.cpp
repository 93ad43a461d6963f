/*
 * Runs a window with a title, a currency box and several scrolling lists, of which it looks up one
 * by tag or by visibility. Lists are created once and emptied on hiding, not destroyed. The
 * currency box is built when first shown and then reused for whichever currency is asked for. A
 * brag tap in a list remembers its row until the share is done, so that the row can be told the
 * result and the reward can be placed at its button.
 */
#include "framework/ui/SharedMenuLayer.h"

#include "framework/app/GameAudio.h"

namespace verdantia {

namespace {

constexpr int kListZ = 68;

// What the currency box needs for one counter: its icon, and the screen that the plus button
// opens.
struct Currency {
    std::string_view icon;
    ScreenId earnedAt;
};

/// By `CounterKind`.
constexpr Currency kCurrencies[] = {
    {"icon_gem.png", ScreenId::VideoForGems},
    {"icon_fossil_coin.png", ScreenId::FossilStoneAssemble},
    {"icon_mythical_coin.png", ScreenId::MythicalMemoryGame},
    {"icon_pawbox.png", ScreenId::Pawboxes},
};

// The kind is used as an index without a check, so each CounterKind needs an entry at its own
// position in the table.
const Currency& CurrencyOf(CounterKind kind) {
    return kCurrencies[static_cast<int>(kind)];
}

} // namespace

void SharedMenuLayer::init() {
    OverlayLayer::init();
    windowSprite = AddPicture(GetMainWindowFilename(), FromCentre(0, 40));
    titleLabel = AddLabel("title", From(windowSprite, 0, 384), {.scale = 0.8f});
    subtitleLabel =
        AddLabel("subtitle", From(windowSprite, 0, 356), {.scale = 0.6f, .color = {103, 5, 108}, .visible = false});
}

void SharedMenuLayer::OnShow() {
    OverlayLayer::OnShow();
    scheduleUpdate();
}

// The lists stay in contentContainers for the next showing; only their rows go. Dropping bragRow
// also gives up the hold on a row that was just removed.
void SharedMenuLayer::OnHide() {
    OverlayLayer::OnHide();
    for (MenuContentContainer* list : contentContainers) {
        list->RemoveAllItems();
        list->Hide();
    }
    KeepScrollPosition = false;
    bragRow = nullptr;
}

void SharedMenuLayer::MenuCallback(Node* sender) {
    // The plus button is null until the currency box has been shown once. Its tap still goes on to
    // the base class afterwards, like that of any other sender.
    if (plusButton && plusButton->isVisible() && TappedTag(sender) == ButtonTag::AddCurrency) {
        const auto ownId = tagAs<ScreenId>();
        OverlayHost::Instance().ShowOverlayMenu(CurrencyOf(currencyKind).earnedAt, ownId, GetSelectedTab());
        PlaySound("tap_tab");
    }
    OverlayLayer::MenuCallback(sender);
}

void SharedMenuLayer::EnableSubtitle(bool show) {
    subtitleLabel->setVisible(show);
    // The title rises by 20, from 384 to 404, to make room for the subtitle at 356. The lower
    // height matches the one set in init.
    titleLabel->setPositionY(From(windowSprite, 0, show ? 404 : 384).y);
}

// Leaves a margin of 100 on the left and right, which makes the 200 taken from the width. Of the
// 186 taken from the height, 30 lie at the low edge and 156 at the high one.
Rect SharedMenuLayer::GetWindowRect() const {
    const Vec2 corner = From(windowSprite, 100, 30) - Vec2{HalfWidth(windowSprite), HalfHeight(windowSprite)};
    const Size frame = windowSprite->contentSize();
    return {corner.x, corner.y, frame.width - Units(200), frame.height - Units(186)};
}

// Call this after init, because the clipping area is measured from windowSprite. If two lists
// share a tag, the lookup finds the one added first.
void SharedMenuLayer::AddContentContainer(const Ref<MenuContentContainer>& list, int tag) {
    list->setTag(tag);
    list->setClipRegion(GetWindowRect());
    contentContainers.push_back(addChild(list, kListZ));
}

MenuContentContainer* SharedMenuLayer::GetMenuContentContainer(int tag) const {
    for (MenuContentContainer* list : contentContainers) {
        if (list->hasTag(tag)) return list;
    }
    return nullptr;
}

MenuContentContainer* SharedMenuLayer::GetVisibleMenuContentContainer() const {
    for (MenuContentContainer* list : contentContainers) {
        if (list->isVisible()) return list;
    }
    return nullptr;
}

void SharedMenuLayer::ShowLockedScreen(std::string_view message) {
    OverlayLayer::ShowLockedScreen(message);
    SetListsLocked(true);
}

void SharedMenuLayer::HideLockedScreen() {
    OverlayLayer::HideLockedScreen();
    SetListsLocked(false);
}

void SharedMenuLayer::SetListsLocked(bool locked) {
    // A locked list refuses new touches in its OnTouchBegan.
    for (MenuContentContainer* list : contentContainers) list->locked = locked;
}

void SharedMenuLayer::ShowLinkInfo(bool show, float titleShiftX, CounterKind kind, bool plusVisible) {
    if (!show) {
        linkInfo.SetVisible(false);
        return;
    }
    if (!currencyBox) CreateLinkInfo(titleShiftX);
    linkInfo.SetVisible(true);
    // Must follow the call that shows the whole group, which would otherwise bring back a plus
    // button that is meant to be hidden.
    plusButton->setVisible(plusVisible);
    currencyKind = kind;
    currencyIcon->setPicture(CurrencyOf(kind).icon);
    // Forces the text to be written again. Two currencies can have the same count but different
    // formats: after 1500 gems, 1500 coins would otherwise keep the short gem form.
    shownCount.reset();
    UpdateLinkInfo();
}

void SharedMenuLayer::CreateLinkInfo(float titleShiftX) {
    currencyBox = linkInfo.AddPicture("ui_window_label.png", From(windowSprite, 760, 374), {.z = 67});
    plusButton =
        linkInfo.AddPicture("ui_icon_add.png", From(currencyBox, 114, 0), {.tag = ButtonTag::AddCurrency, .z = 68});
    currencyIcon = linkInfo.AddPicture(CurrencyOf(currencyKind).icon, From(currencyBox, -120, 0), {.z = 68});
    countLabel =
        linkInfo.AddLabel("0", From(currencyBox, 0, 2), {.scale = 0.6f, .color = color::kCounterGold, .z = 68});

    titleLabel->setPositionX(windowSprite->position().x + titleShiftX);
    subtitleLabel->setPositionX(titleLabel->position().x);
}

void SharedMenuLayer::UpdateLinkInfo() {
    if (!countLabel) return;
    const OverlayHost& host = OverlayHost::Instance();
    const int count = host.GetCount(currencyKind);
    // An empty shownCount equals no number, so the first call after a reset always writes the
    // label.
    if (shownCount == count) return;
    shownCount = count;
    countLabel->setText(currencyKind == CounterKind::Gems ? host.FormatShortCount(count) : std::to_string(count));
}

void SharedMenuLayer::HandleTouch(ButtonTag tag, ScrollableContentItem* row) {
    if (tag != ButtonTag::Brag) return;
    bragRow = dynamic_cast<MenuContentItem*>(row);
    // The row's reason and reward type must be in place before Brag starts. Without a row of this
    // type, Brag runs with the values already set.
    if (bragRow) {
        bragRow->OnBragStart();
        shareReason = bragRow->GetBragReason();
        bragRewardType = bragRow->GetBragRewardType();
    }
    Brag();
}

void SharedMenuLayer::OnSocialShareDone(ShareResult result) {
    OverlayLayer::OnSocialShareDone(result);
    // The row hears the result only if it is still in a list and the window is showing.
    if (MenuContentItem* row = GetBragRow(); row && isVisible()) row->OnBragEnd(result == ShareResult::Shared);
    UpdateLinkInfo();
    bragRow = nullptr;
}

MenuContentItem* SharedMenuLayer::GetBragRow() const {
    // The Ref keeps a removed row alive, so its parent can still be tested.
    return bragRow && bragRow->parent() ? bragRow.get() : nullptr;
}

Vec2 SharedMenuLayer::GetBragRewardPosition() const {
    const MenuContentItem* row = GetBragRow();
    if (!row || !row->GetBragMenuItem()) return OverlayLayer::GetBragRewardPosition();
    // Adds the positions of the button, the row and the content: (40, 10), (0, -200) and (0, 500)
    // give (40, 310). The parent exists, as GetBragRow has checked it.
    return row->GetBragMenuItem()->position() + row->position() + row->parent()->position();
}

} // namespace verdantia
