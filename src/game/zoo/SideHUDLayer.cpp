/*
 * Draws a strip of feature buttons on a panel made of two caps and a middle part that changes
 * height. The layer owns the look and the container holds the buttons. Adding or removing a button
 * ends in UpdateContainerSize, which fits the panel to the list, then the clip region to the
 * panel, and then restacks the buttons. Taps go the other way, from the container up to the layer,
 * which opens a screen.
 */
#include "game/zoo/SideHUDLayer.h"

#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/SideHUDContentItem.h"

#include <algorithm>

namespace verdantia {

namespace {

constexpr int kPanelZ = 63;
constexpr int kItemsZ = 66;
constexpr float kMaxHeight = 580;
/// How far the list reaches into each of the panel's caps.
constexpr float kClipMargin = 8;

// Having exactly `plots` plots is enough to open the screen.
void OpenOncePlotsUnlocked(int plots, ScreenId screen, Feature feature) {
    MainLayer* zoo = GetMainLayer();
    if (zoo->AnimalPlotsUnlocked < plots)
        zoo->ShowFeatureUnlocked(feature);
    else
        zoo->ShowOverlayMenu(screen);
}

} // namespace

void SideHUDContentContainer::init() {
    ScrollableContentContainer::init();
    orientation = ListOrientation::Vertical;
}

void SideHUDContentContainer::HandleTouch(ButtonTag id, ScrollableContentItem* item) {
    // The cast is unchecked, so this container may only be a child of a SideHUDLayer.
    static_cast<SideHUDLayer*>(parent())->HandleTouch(id, item);
}

void SideHUDContentContainer::RepositionItems() {
    // Starts at the top of the clip region, so the region must be up to date before this runs.
    float top = clipRegion().top();
    for (ScrollableContentItem* item : GetItems()) {
        const float pitch = item->GetItemSize() + GetSpaceSizeBetweenItems();
        // Half of the gap goes above the item and half below. With a top of 100 and a pitch of 60
        // the first item is centred at 70 and the next one starts at 40.
        item->setPositionY(top - pitch / 2);
        top -= pitch;
    }
}

void SideHUDLayer::init() {
    NodeBuilder strip = Into(this);
    // The caps are anchored on their inner edges, the top one at its bottom and the bottom one at
    // its top, so they can be placed right on the ends of the middle part.
    TopSprite = strip.AddPicture("hud_side_top.png", {}, {.anchor = {0.98f, 0}, .z = kPanelZ});
    ContentSprite = strip.AddPicture("hud_side_content.png", {}, {.anchor = {0.98f, 0.5f}, .z = kPanelZ});
    BottomSprite = strip.AddPicture("hud_side_bottom.png", {}, {.anchor = {0.98f, 1}, .z = kPanelZ});

    const float width = ContentSprite->contentSize().width;
    ItemsContainer = addChild(make<SideHUDContentContainer>(), kItemsZ);
    // Sets only the horizontal extent, which ends 3 units left of the layer's origin: (10 - width)
    // + (width - 13) = -3. The height follows in UpdateContainerSize.
    ItemsContainer->setClipRegion({.x = Units(10) - width, .width = width - Units(13)});
    UpdateContainerSize();
}

void SideHUDLayer::AddItem(ButtonTag id, bool focus) {
    ItemsContainer->AddItem(make<SideHUDContentItem>(id));
    ItemsContainer->ResetLayerNodePosition();
    UpdateContainerSize();
    // Comes last, so that the new button already has its place in the resized list when it is
    // focused.
    if (focus) ItemsContainer->FocusItem(ItemsContainer->GetItemsCount() - 1, true);
}

void SideHUDLayer::RemoveItem(ButtonTag id) {
    ScrollableContentItem* item = ItemsContainer->GetItemByTag(id);
    if (!item) return;
    ItemsContainer->RemoveItem(item);
    ItemsContainer->ResetLayerNodePosition();
    UpdateContainerSize();
}

void SideHUDLayer::RemoveAllItems() {
    ItemsContainer->RemoveAllItems();
    UpdateContainerSize();
}

void SideHUDLayer::UpdateContainerSize() {
    // The lower bound of one gap keeps the middle part from vanishing when the list is empty.
    // Above the upper bound the panel stops growing, and the clip region cuts off what does not
    // fit.
    const float height =
        std::clamp(ItemsContainer->GetLayerSize(), ItemsContainer->GetSpaceSizeBetweenItems(), Units(kMaxHeight));

    Rect content = ContentSprite->textureRect();
    content.height = height;
    ContentSprite->setTextureRect(content);
    // The middle part is centred on zero, so a height of 300 puts the caps at 150 and -150.
    TopSprite->setPositionY(height / 2);
    BottomSprite->setPositionY(-height / 2);

    Rect clip = ItemsContainer->clipRegion();
    // The margin counts once for each end. Half the height below zero as the start keeps the
    // region centred like the panel.
    clip.height = height + Units(2 * kClipMargin);
    clip.y = -clip.height / 2;
    ItemsContainer->setClipRegion(clip);
    // Must follow setClipRegion, because the stacking starts from the region's new top.
    ItemsContainer->RepositionItems();
}

void SideHUDLayer::HandleTouch(ButtonTag id, ScrollableContentItem* /*item*/) {
    if (!isVisible()) return;
    switch (id) {
    // The wheel comes with a sound of its own.
    case ButtonTag::SpinAndWin: GetMainLayer()->ShowOverlayMenu(ScreenId::SpinAndWin); return;
    case ButtonTag::DailyRewards: GetMainLayer()->ShowOverlayMenu(ScreenId::DailyRewards); break;
    case ButtonTag::FossilGame:
        OpenOncePlotsUnlocked(MainLayer::kPlotsForFossilStones, ScreenId::FossilStoneAssemble, Feature::FossilStones);
        break;
    case ButtonTag::MemoryGame:
        OpenOncePlotsUnlocked(MainLayer::kPlotsForMemoryGame, ScreenId::MythicalMemoryGame, Feature::MemoryGame);
        break;
    default: return;
    }
    // Reached for a locked feature too, since OpenOncePlotsUnlocked shows a window in either case.
    PlaySound("tap_hud");
}

} // namespace verdantia
