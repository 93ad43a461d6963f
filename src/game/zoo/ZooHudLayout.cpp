/*
 * Builds the nodes of the zoo's heads-up display and says where each one sits. CreateHUD passes
 * one NodeGroup through the Create... methods, which add pictures and labels and keep them in the
 * members of ZooHud. Much of the layout is relative: a plate or button goes in first, and its
 * icon, text and badge are measured from it, so a creator may depend on nodes made by an earlier
 * one. Depth constants set the layers, and at equal depth the node made later lies on top. The
 * whole group starts hidden.
 */
#include "framework/ui/NodeBuilder.h"
#include "game/zoo/ZooDepth.h"
#include "game/zoo/ZooHud.h"

namespace verdantia {

namespace {

constexpr Color kRankGreen{161, 255, 33};
constexpr Color kPartyPurple{168, 20, 155};
constexpr Color kTokenGold{254, 210, 51};
// Distance between neighbouring counters. Places 0 to 3 land at x = -650, -290, 70 and 430 from
// the middle of the top edge.
constexpr float kCounterPitch = 360;

/// The middle of the top edge is clear of the notch, so what hangs there takes no inset.
Vec2 BelowTop(float x, float y) {
    // Y grows upwards, so adding the inset moves the point back up by that much.
    return FromTop(x, y) + Vec2{0, ContentInset().y};
}

Sprite* AddButton(NodeBuilder& hud, std::string_view file, Vec2 position, ButtonTag tag) {
    return hud.AddPicture(file, position, {.tag = tag, .z = depth::kHud});
}

Sprite* AddIcon(NodeBuilder& hud, std::string_view file, Vec2 position) {
    return hud.AddPicture(file, position, {.z = depth::kHudIcon});
}

Sprite* AddBadge(NodeBuilder& hud, Vec2 position) {
    return AddIcon(hud, "hud_icon_circle.png", position);
}

Label* AddText(NodeBuilder& hud, std::string_view text, Vec2 position, float scale = 1) {
    return hud.AddLabel(text, position, {.scale = scale, .z = depth::kHudText});
}

// The depth can be chosen because some big labels sit on the icon layer instead of the text layer.
Label* AddOutlinedText(NodeBuilder& hud, std::string_view text, Vec2 position, float scale, int z = depth::kHudText) {
    return hud.AddLabel(text, position, {.font = kOutlinedFont, .scale = scale, .z = z});
}

Sprite* AddBanner(NodeBuilder& hud, float width, Vec2 position, int z) {
    return hud.AddBlock({width, 90}, position, {.color = color::kBannerNavy, .opacity = 200, .z = z});
}

// What differs between the counters along the top. The place counts from the left, textX shifts
// the text from the plate's position, and a counter without a tag keeps ButtonTag::None.
struct Counter {
    int place = 0;
    std::string_view icon;
    std::string_view text;
    float textX = 0;
    ButtonTag tag = ButtonTag::None;
};

// Fills the caller's three pointers through references. The plate has to come first, since the
// icon is put on its left edge and the text is measured from its position.
void AddCounter(NodeBuilder& hud, const Counter& counter, Sprite*& plate, Sprite*& icon, Label*& label) {
    plate = AddButton(hud, "hud_stats_label.png", BelowTop(-650 + kCounterPitch * counter.place, 64), counter.tag);
    icon = AddIcon(hud, counter.icon, plate->position() - Vec2{HalfWidth(plate), 0});
    label = AddOutlinedText(hud, counter.text, From(plate, counter.textX, 0), 0.5f);
}

// Puts a small picture on the plate's right edge and copies the plate's tag, so both carry the
// same one. The plate must already have its final tag.
Sprite* AddCounterLink(NodeBuilder& hud, std::string_view file, const Sprite* plate) {
    return hud.AddPicture(file, plate->position() + Vec2{HalfWidth(plate), 0},
                          {.tag = TagOf(plate), .z = depth::kHudIcon});
}

} // namespace

Vec2 ZooHud::GetHUDMenuHome() {
    return FromTopRight(88, 88);
}

Vec2 ZooHud::GetHUDMenuWarnHome() {
    // With a top inset the button sits lower and the badge can ride 64 units above it. Without one
    // it rises only 44, which keeps it further from the screen's edge.
    const bool roomAbove = ContentInset().y > 0;
    return GetHUDMenuHome() + Units(-64, roomAbove ? 64 : 44);
}

Vec2 ZooHud::GetHUDMultiplayerHome() {
    return FromBottomRight(88, 88);
}

// Shared by the warning badge and the no-internet icon.
Vec2 ZooHud::GetHUDMultiplayerWarnHome() {
    return GetHUDMultiplayerHome() + Units(-70, 70);
}

// Also the corner from which the pawbox and spawn buttons are laid out.
Vec2 ZooHud::GetHUDReleaseAnimalsHome() {
    return FromBottomLeft(88, 88);
}

Vec2 ZooHud::GetHUDLeaveSpawnHome() {
    return FromBottomLeft(140, 130);
}

// The order of the calls matters. CreateVideoForGems reads the gem plate made by CreateCounters,
// and CreateWarRankBubble reads the multiplayer button and must cover its badge, so both have to
// stay behind those creators.
void ZooHud::CreateHUD(Node* screen) {
    NodeGroup hud(screen);
    CreatePlayerLevel(hud);
    CreateCounters(hud);
    CreateVideoForGems(hud);
    CreateMenuButton(hud);
    CreateMultiplayerButton(hud);
    CreateWarRankBubble(hud);
    CreateBottomLeftButtons(hud);
    CreateSpawnControls(hud);
    CreatePartyDisplays(hud);
    CreateReleaseDisplays(hud);
    HUDOverlayDim = hud.AddVeil(kBlack, kOverlayDimOpacity, depth::kOverlayDim);

    // Has to follow the last creator, because it acts on the nodes the group has gathered by then.
    hud.SetVisible(false);
    // The first frame takes this badge away unless it is due.
    SetNodesVisible({HUDReleaseAnimalsWarnIcon, HUDReleaseAnimalsWarnLabel}, true);
}

void ZooHud::CreatePlayerLevel(NodeBuilder& hud) {
    // Gives back half of the top inset: with an inset of 60 the star moves up by 30.
    const Vec2 centre = FromTopLeft(72, 72) + Vec2{0, ContentInset().y / 2};
    HUDPlayerLevelStarEmpty =
        hud.AddPicture("hud_stats_star_empty.png", centre, {.anchor = anchor::kBottom, .z = depth::kHud});
    // The picture hangs from its bottom edge, so it is lowered by half its height to bring its
    // middle to the centre. That height is known only once the picture exists. With a height of
    // 100 and a centre at 500, the foot goes to 450.
    HUDPlayerLevelStarEmpty->setPositionY(centre.y - HalfHeight(HUDPlayerLevelStarEmpty));
    HUDPlayerLevelStar = hud.AddPicture("hud_stats_star.png", HUDPlayerLevelStarEmpty->position(),
                                        {.anchor = anchor::kBottom, .z = depth::kHudIcon});
    HUDPlayerLevelLabel = AddOutlinedText(hud, "99", centre, 0.6f);

    // Measured from the star's foot, not from its middle: 54 to the right and 108 up.
    const Vec2 badge = From(HUDPlayerLevelStarEmpty, 54, 108);
    // This badge lies one layer higher than those from AddBadge, so that it covers the level
    // number. Its "!" must then go higher still.
    HUDPlayerLevelWarnIcon =
        hud.AddPicture("hud_icon_circle.png", badge, {.scale = kLevelBadgeScale, .z = depth::kHudText});
    HUDPlayerLevelWarnLabel = hud.AddLabel("!", badge, {.scale = kLevelBadgeScale, .z = depth::kHudTop});
}

void ZooHud::CreateCounters(NodeBuilder& hud) {
    // Cash is given no tag, unlike the three other counters.
    AddCounter(hud, {0, "hud_stats_cash.png", "99.99aa", 26}, HUDStatsCashBack, HUDStatsCashIcon, HUDStatsCashLabel);

    AddCounter(hud, {1, "hud_stats_animalopedia.png", "0/0", 8, ButtonTag::Collection}, HUDStatsCollectionBack,
               HUDStatsCollectionIcon, HUDStatsCollectionLabel);
    HUDStatsCollectionBrowse = AddCounterLink(hud, "hud_stats_icon_browse.png", HUDStatsCollectionBack);

    AddCounter(hud, {2, "hud_stats_token.png", "99.99aa", 4, ButtonTag::Tokens}, HUDStatsTokensBack, HUDStatsTokensIcon,
               HUDStatsTokensLabel);
    HUDStatsTokensInfo = AddCounterLink(hud, "hud_stats_icon_qmark.png", HUDStatsTokensBack);

    AddCounter(hud, {3, "hud_stats_gem.png", "1978", 8, ButtonTag::Gems}, HUDStatsGemsBack, HUDStatsGemsIcon,
               HUDStatsGemsLabel);
    HUDStatsGemsAdd = AddCounterLink(hud, "hud_stats_icon_add.png", HUDStatsGemsBack);
}

void ZooHud::CreateVideoForGems(NodeBuilder& hud) {
    // The offsets are plain design units, which the loop converts with Units.
    struct Part {
        std::string_view file;
        Vec2 offset;
    };
    // Front to back.
    static constexpr Part kParts[kVideoForGemsPartCount] = {
        {"hud_videoforgems_free.png", {-30, -34}}, {"hud_videoforgems_gem1.png", {30, -28}},
        {"hud_videoforgems_gem2.png", {60, -4}},   {"hud_videoforgems_icon.png", {6, 10}},
        {"hud_videoforgems_gem3.png", {-42, -4}},  {"hud_videoforgems_shadow.png", {10, -1}},
    };

    // An empty node holds the parts together, placed 266 to the right of the gem plate and 14
    // below it.
    HUDVideoForGems = hud.AddNode(From(HUDStatsGemsBack, 266, -14), depth::kHud);
    for (int i = 0; i < kVideoForGemsPartCount; ++i) {
        const auto& [file, offset] = kParts[i];
        // Turns the table's order into depth within the node: with six parts the first gets 6 and
        // the shadow, as the last, gets 1. Reordering the table therefore changes what covers
        // what.
        HUDVideoForGemsParts[i] =
            Into(HUDVideoForGems).AddPicture(file, Units(offset.x, offset.y), {.z = kVideoForGemsPartCount - i});
    }
}

void ZooHud::CreateMenuButton(NodeBuilder& hud) {
    HUDMenu = AddButton(hud, "hud_menu.png", GetHUDMenuHome(), ButtonTag::MainMenu);
    HUDMenuWarnIcon = AddBadge(hud, GetHUDMenuWarnHome());
    HUDMenuWarnLabel = AddText(hud, "!", GetHUDMenuWarnHome());
}

void ZooHud::CreateMultiplayerButton(NodeBuilder& hud) {
    HUDMultiplayer = AddButton(hud, "hud_multiplayer.png", GetHUDMultiplayerHome(), ButtonTag::Multiplayer);
    HUDMultiplayerWarnIcon = AddBadge(hud, GetHUDMultiplayerWarnHome());
    HUDMultiplayerWarnLabel = AddText(hud, "!", GetHUDMultiplayerWarnHome());
    HUDMultiplayerWarIcon = AddIcon(hud, "hud_multiplayer_icon_war.png", From(HUDMultiplayer, 58, 56));
    HUDMultiplayerWarScoreLabel =
        hud.AddLabel("8.239K", From(HUDMultiplayer, 0, -38), {.scale = 0.5f, .z = depth::kHudIcon});
    // Takes the same spot and layer as the warning badge, and would cover that badge if both were
    // visible.
    HUDMultiplayerNoInternet = AddIcon(hud, "icon_no_internet_connection.png", GetHUDMultiplayerWarnHome());
}

// Everything here hangs on HUDMultiplayer, which must exist. The anchor puts the given point on
// the bubble's bottom edge at 79% of its width, so most of the bubble reaches out to the left of
// it.
void ZooHud::CreateWarRankBubble(NodeBuilder& hud) {
    // The bubble covers the button's badge, "!" included; its own texts, made after it, stay on top.
    HUDWarRankBubble = hud.AddPicture("hud_war_rank_bubble.png", From(HUDMultiplayer, -40, 20),
                                      {.anchor = {0.79f, 0}, .z = depth::kHudText});
    HUDWarRankTitleLabel = AddText(hud, "RANK", From(HUDWarRankBubble, -150, 100), 0.5f);
    HUDWarRankLabel = AddText(hud, "759", From(HUDWarRankTitleLabel, 0, -44), 0.6f);

    // The number starts at this point and the arrow ends at it, so they stay side by side however
    // long the number gets.
    const Vec2 change = From(HUDWarRankBubble, -30, 80);
    HUDWarRankChangeLabel = hud.AddLabel(
        "+210", change, {.scale = 0.6f, .anchor = anchor::kLeft, .color = kRankGreen, .z = depth::kHudText});
    HUDWarRankArrow = hud.AddPicture("hud_icon_arrow_up.png", change,
                                     {.anchor = anchor::kRight, .color = kRankGreen, .z = depth::kHudText});
}

void ZooHud::CreateBottomLeftButtons(NodeBuilder& hud) {
    const Vec2 corner = GetHUDReleaseAnimalsHome();
    HUDReleaseAnimals = AddButton(hud, "hud_tokens.png", corner, ButtonTag::ReleaseAnimals);
    HUDReleaseAnimalsWarnIcon = AddBadge(hud, From(HUDReleaseAnimals, 60, 54));
    HUDReleaseAnimalsWarnLabel = AddText(hud, "!", HUDReleaseAnimalsWarnIcon->position());

    HUDPawboxes = AddButton(hud, "hud_pawboxes.png", corner, ButtonTag::Pawboxes);
    const Size box = HUDPawboxes->contentSize();
    // The button is made at the corner first because the shift needs its size. Its own height plus
    // 16 units takes it above the release button.
    HUDPawboxes->setPositionY(corner.y + Units(16) + box.height);
    // Fractions of the size keep the badge near the upper right corner, which would be at 0.5 and
    // 0.5.
    HUDPawboxesCountIcon = AddBadge(hud, HUDPawboxes->position() + Vec2{0.45f * box.width, 0.4f * box.height});
    HUDPawboxesCountLabel = AddText(hud, "0", HUDPawboxesCountIcon->position(), 0.7f);

    HUDSpawn = AddButton(hud, "hud_spawn.png", corner, ButtonTag::Spawn);
    // The same shift sideways: one button width plus 24 units to the right of the corner.
    HUDSpawn->setPositionX(corner.x + Units(24) + HUDSpawn->contentSize().width);
}

void ZooHud::CreateSpawnControls(NodeBuilder& hud) {
    static constexpr std::string_view kCaptions[kSpawnModCount] = {"x1", "x10", "x50", "Max"};

    HUDSpawnModBack = hud.AddPicture("hud_spawn_mod_back.png", FromBottom(770, 58), {.z = depth::kHud});
    HUDSpawnModFront = AddIcon(hud, "hud_spawn_mod_front.png", From(HUDSpawnModBack, 0, 2));
    for (int i = 0; i < kSpawnModCount; ++i) {
        // Centres the row of captions on the plate. With four cells the factors are -1.5, -0.5,
        // 0.5 and 1.5. The division must be in floating point, as 3 / 2 in integers would give 1
        // and push the row off centre.
        const float x = (i - (kSpawnModCount - 1) / 2.0f) * kSpawnModCellWidth;
        HUDSpawnModLabels[i] = AddText(hud, kCaptions[i], From(HUDSpawnModBack, x, 0), 0.55f);
    }
    HUDLeaveSpawn = AddButton(hud, "ui_close.png", GetHUDLeaveSpawnHome(), ButtonTag::Close);
}

void ZooHud::CreatePartyDisplays(NodeBuilder& hud) {
    HUDModeBanner = AddBanner(hud, 1000, BelowTop(0, 200), depth::kHud);
    // Anchored at its left end and started half a width left of the banner's middle, the bar is
    // centred at full width, and a change of width moves only its right end.
    HUDModeTimeBar =
        hud.AddBlock({kModeTimeBarWidth, 60}, From(HUDModeBanner, -kModeTimeBarWidth / 2, 0),
                     {.anchor = anchor::kLeft, .color = kPartyPurple, .opacity = 172, .z = depth::kHudIcon});
    HUDModeLabel = AddOutlinedText(hud, "", HUDModeBanner->position(), 0.7f);

    const Vec2 centre = FromCentre(0, 0);
    HUDClownCashGlow = hud.AddPicture("fx_readytocollect.png", centre, {.z = depth::kHud});
    HUDClownCashTapArea = hud.AddPicture("fx_readytocollect.png", centre, {.z = depth::kHud});
    HUDClownCashBanner = AddBanner(hud, 800, FromCentre(0, 200), depth::kHudIcon);
    HUDClownCashBannerLabel = AddOutlinedText(hud, "Tap or swipe to collect!", HUDClownCashBanner->position(), 0.7f);
    // The amount hangs 32 below the centre, while the icon stands on the centre with its bottom
    // edge, so the two do not share a middle.
    HUDClownCashLabel = AddOutlinedText(hud, "13.6aa", FromCentre(0, -32), 1, depth::kHudIcon);
    HUDClownCashIcon = hud.AddPicture("hud_stats_cash.png", centre, {.anchor = anchor::kBottom, .z = depth::kHudIcon});
}

void ZooHud::CreateReleaseDisplays(NodeBuilder& hud) {
    HUDTokenBubble = hud.AddNode(FromCentre(0, 296), depth::kHud);
    // Parts added through this builder belong to the bubble's node. Their positions are offsets
    // from it, and they move along with it.
    NodeBuilder bubble = Into(HUDTokenBubble);
    HUDTokenBubbleGlows = {
        bubble.AddPicture("fx_readytocollect.png", {}, {.scale = 0.8f, .color = color::kGlowGreen, .z = depth::kHud}),
        bubble.AddPicture("fx_readytocollect.png", {},
                          {.scale = 0.6f, .color = color::kGlowGreen, .rotation = 22.5f, .z = depth::kHud}),
    };
    HUDTokenBubbleIcon = bubble.AddPicture("hud_stats_token.png", Units(0, 30), {.scale = 1.6f, .z = depth::kHudIcon});
    // Passing the inner builder hangs the label in the bubble and not on the screen.
    HUDTokenBubbleLabel = AddOutlinedText(bubble, "+0", Units(0, -78), 1, depth::kHudIcon);

    // Same place, size and depth as HUDModeBanner, so the two would overlap if shown together.
    HUDReleaseBanner = AddBanner(hud, 1000, BelowTop(0, 200), depth::kHud);
    HUDReleaseLabel = AddOutlinedText(hud, "Swipe to release your animals!", HUDReleaseBanner->position(), 0.7f);
    HUDReleaseLabel->setColor(kTokenGold);
}

} // namespace verdantia
