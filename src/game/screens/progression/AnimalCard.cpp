/*
 * Draws an animal card from the state of the zoo and plays the changes made to it later. Setup
 * builds the common parts and then branches: wild animals get stars, coloured tiles and locks, the
 * other kinds a grid of covers over the picture. The zoo must be changed before an On... method or
 * UnlockNonRegularAnimalPiece is called, because they read the new rank and pieces back from it.
 */
#include "game/screens/progression/AnimalCard.h"

#include "engine/actions/Actions.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace verdantia {
namespace {

// Indexed by rank, so it needs an entry for each rank from 0 to kMaxRank.
constexpr Color kRankColors[] = {{178, 255, 108}, {252, 176, 255}, {253, 239, 91},
                                 {80, 224, 255},  {255, 213, 175}, {70, 248, 169}};
constexpr Vec2 kPieceDirections[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

constexpr Color kEmptyStarColor{95, 117, 130};
constexpr Color kMissingTileColor{116, 116, 116};
constexpr Color kVeilColor{177, 177, 177};

// Draw order, back to front. A tile moves between kBehindPictureZ, where it is a backdrop, and
// kCoverZ, where it hides its part of the picture.
constexpr int kBehindPictureZ = 67;
constexpr int kAnimalZ = 68;
constexpr int kCoverZ = 69;
constexpr int kVeilZ = 70;
constexpr int kBadgeZ = 71;

constexpr int kGridSide = 5;
constexpr int kBonusPercentPerRank = 100;

void DropIn(Sprite* star) {
    Bump(star, 10, 1, 2);
}

} // namespace

std::string AnimalCard::GetPictureName(int plot, AnimalKind kind, int index) {
    return fmt::format("ui_animal_card_{}.png", MainLayer::GetAnimalFileBaseName(plot, kind, index));
}

Color AnimalCard::GetRankColor(int rank) {
    // The clamp also serves CreateTile, which asks for one rank above the present one.
    return kRankColors[std::clamp(rank, 0, AnimalCollection::kMaxRank)];
}

Vec2 AnimalCard::GetPieceDirection(int piece) {
    return kPieceDirections[piece];
}

void AnimalCard::CutToPiece(Sprite* sprite, int piece) {
    const Size quarter = sprite->contentSize() * 0.5f;
    const bool right = GetPieceDirection(piece).x > 0;
    const bool top = GetPieceDirection(piece).y > 0;
    // The rectangle's y runs down from the top of the picture, while directions point up. Piece 1,
    // at the top right, takes the right half from y 0 and is anchored at its bottom left, so it
    // spreads up and right from the centre.
    sprite->setTextureRect({right ? quarter.width : 0, top ? 0 : quarter.height, quarter.width, quarter.height});
    sprite->setAnchor({right ? 0.0f : 1.0f, top ? 0.0f : 1.0f});
}

void AnimalCard::Setup(int animalPlot, AnimalKind animalKind, int animalIndex) {
    plot = animalPlot;
    kind = animalKind;
    index = animalIndex;

    // OnCard measures from the middle of the card, so the size must be set before anything is
    // placed with it.
    setContentSize(AddPicture("ui_animal_card_background.png", {}, {.anchor = anchor::kBottomLeft})->contentSize());
    setAnchor(anchor::kCentre);
    picture = AddPicture(GetPictureName(plot, kind, index), OnCard(-10, 66), {.z = kAnimalZ});

    std::string name = MainLayer::GetAnimalName(plot, kind, index);
    // toupper is undefined for negative values, hence the unsigned char.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    nameLabel = AddLabel(name, OnCard(-8, -186), {.scale = 0.75f, .width = 400, .color = {72, 147, 67}});
    nameLabel->setLineSpacing(Units(-28));

    if (kind == AnimalKind::Wild)
        SetupWild();
    else
        SetupNonRegular();
}

void AnimalCard::SetupWild() {
    const bool dailyReward = MainLayer::IsDailyRewardAnimal(plot, index);
    const bool veiled = IsVeiled();
    // A veiled card counts as not revealed even if the zoo has its animal unlocked.
    const bool revealed = IsUnlocked() && !veiled;

    if (HasMultilineName()) nameLabel->setPosition(From(nameLabel, 0, -8));
    nameLabel->setVisible(revealed);
    // Comes after the name's visibility is set, which the stars copy, and before the quarters,
    // which are placed on a star.
    CreateStars();

    if (veiled || (dailyReward && !revealed)) {
        // One lock covers the whole picture here, and tiles stays empty.
        CreateLock({420, 424}, picture->position());
    } else {
        for (int piece = 0; piece < AnimalCollection::kWildPieceCount; ++piece) CreateTile(piece);
    }
    if (revealed) {
        CreateStarQuarters(false);
        CreateBonusInfo();
    }
    if (dailyReward) AddPicture("ui_animal_card_dailyreward_icon.png", OnCard(138, -90), {.z = kBadgeZ});
}

void AnimalCard::SetupNonRegular() {
    nameLabel->setPosition(From(nameLabel, 0, -20));
    nameLabel->setVisible(IsUnlocked());
    if (kind == AnimalKind::Mythical) CreateBonusInfo();
    // The group is empty for kinds other than wild and mythical, so this changes nothing for them.
    bonusInfo.SetVisible(IsUnlocked());

    const Vec2 middle{std::trunc(picture->position().x), std::trunc(picture->position().y)};
    const Size cell{std::trunc(picture->contentSize().width) / kGridSide,
                    std::trunc(picture->contentSize().height) / kGridSide};
    for (int piece = 0; piece < AnimalCollection::kNonRegularPieceCount; ++piece) {
        if (GetMainLayer()->IsNonRegularAnimalPieceUnlocked(plot, kind, index, piece)) continue;
        // Pieces run row by row from the top left, counted from the middle cell. Piece 7 gives
        // right 7 % 5 - 2 = 0 and down 7 / 5 - 2 = -1, the cell just above the middle.
        const int right = piece % kGridSide - kGridSide / 2;
        const int down = piece / kGridSide - kGridSide / 2;
        covers[piece] =
            AddPicture("ui_animal_card_locked_piece.png", middle + Vec2{right * cell.width, -down * cell.height},
                       {.scale = 1.05f, .z = kCoverZ});
    }
}

void AnimalCard::CreateStars() {
    const float y = HasMultilineName() ? -260 : -244;
    for (int i = 0; i < AnimalCollection::kMaxRank; ++i) {
        // Offsets run from -104 in steps of 52, which centres a row of five.
        stars[i] = AddPicture("star.png", OnCard((i - 2) * 52.0f, y),
                              {.color = i < GetRank() ? color::kStarOrange : kEmptyStarColor,
                               .visible = nameLabel->isVisible(),
                               .z = kBehindPictureZ});
    }
}

void AnimalCard::CreateStarQuarters(bool dropIn) {
    starQuarters.Clear();
    // At the top rank there is no next star, and stars[GetRank()] would be past the end.
    if (!IsUnlocked() || GetRank() == AnimalCollection::kMaxRank) return;

    // The quarters lie on the first star not yet earned. Two pieces fill its top right and bottom
    // right.
    for (int i = 0; i < GetMainLayer()->GetAnimalPieceCount(plot, index); ++i) {
        Sprite* quarter = starQuarters.AddPicture("star.png", stars[GetRank()]->position(),
                                                  {.color = color::kStarOrange, .z = kAnimalZ});
        // The star fills clockwise from its top right, one place on from the picture's pieces.
        CutToPiece(quarter, (i + 1) % AnimalCollection::kWildPieceCount);
        if (dropIn) DropIn(quarter);
    }
}

void AnimalCard::CreateTile(int piece) {
    const Vec2 position = contentSize().centre() + GetPieceDeltaPosition(piece);
    const bool held = GetMainLayer()->HasAnimalPiece(plot, index, piece);
    // On an unlocked card of rank 2, a held piece has the colour of rank 3 and the others that of
    // rank 2.
    if (held || IsUnlocked()) {
        // A piece shows the colour of the rank that it counts towards.
        const Color tint = GetRankColor(held ? GetRank() + 1 : GetRank());
        tiles.push_back(AddBlock(kPieceSize, position, {.color = tint, .z = kBehindPictureZ}));
    } else {
        tiles.push_back(AddBlock(kPieceSize, position, {.color = kMissingTileColor, .z = kCoverZ}));
        CreateLock({198, 208}, position);
    }
}

void AnimalCard::CreateLock(Size size, Vec2 position) {
    locks.AddBlock(size, position, {.color = kVeilColor, .z = kVeilZ});
    locks.AddPicture("ui_animal_card_locked_icon.png", position, {.z = kBadgeZ});
}

void AnimalCard::CreateBonusInfo() {
    const bool wild = kind == AnimalKind::Wild;
    const Vec2 corner = Vec2{0, contentSize().height} + Units(38, -40);
    bonusInfo.AddPicture("ui_animal_card_label.png", corner, {.anchor = {0.12f, 0.56f}, .z = kVeilZ});
    bonusInfo.AddPicture(wild ? "hud_stats_cash.png" : "icon_war_point.png", corner + Units(10, 0),
                         {.scale = 0.5f, .z = kBadgeZ});
    bonusLabel = bonusInfo.AddLabel("", corner + Units(wild ? 48 : 40, 0),
                                    {.scale = 0.5f, .anchor = anchor::kLeft, .color = kBlack, .z = kBadgeZ});
    UpdateBonusText();
}

void AnimalCard::UpdateBonusText() {
    // Cards without bonus information have no label, yet OnRankUp calls this regardless.
    if (!bonusLabel) return;
    bonusLabel->setText(kind == AnimalKind::Wild
                            ? fmt::format("+{}%", GetRank() * kBonusPercentPerRank)
                            : fmt::format("{}pts/h", GetMainLayer()->GetMythicalAnimalWarPoints(plot, index)));
}

void AnimalCard::SetBonusInfoVisible(bool visible) {
    // Only showing is refused for an undiscovered wild animal; hiding goes through.
    if (visible && kind == AnimalKind::Wild && !IsDiscovered()) return;
    bonusInfo.SetVisible(visible);
    if (visible) UpdateBonusText();
}

int AnimalCard::GetRank() const {
    return GetMainLayer()->GetAnimalRank(plot, index);
}

bool AnimalCard::IsUnlocked() const {
    const MainLayer& zoo = *GetMainLayer();
    return kind == AnimalKind::Wild ? zoo.IsAnimalUnlocked(plot, index)
                                    : zoo.IsNonRegularAnimalUnlocked(plot, kind, index);
}

bool AnimalCard::IsDiscovered() const {
    const bool startingAnimal = kind == AnimalKind::Wild && index == 0;
    // With three plots unlocked, the first animals of plots 0 to 2 can pass, but that of plot 3
    // can't.
    return IsUnlocked() && (!startingAnimal || plot < GetMainLayer()->AnimalPlotsUnlocked);
}

bool AnimalCard::IsVeiled() const {
    const MainLayer& zoo = *GetMainLayer();
    const bool nextToBuy = plot == zoo.AnimalPlotsUnlocked && zoo.GetAnimalPlotState(plot) == PlotState::NextToBuy;
    // Applies to a plot's first animal alone. Being next to buy, or having any piece of the
    // animal, lifts the veil.
    return index == 0 && plot >= zoo.AnimalPlotsUnlocked && !nextToBuy && !zoo.HasAnimalAnyPiece(plot, index);
}

bool AnimalCard::IsPointIn(Vec2 point) const {
    return sharedGameManager().IsPointInNode(point, this, true, false);
}

Vec2 AnimalCard::GetPieceDeltaPosition(int piece) const {
    if (kind != AnimalKind::Wild) return {};
    const Vec2 direction = GetPieceDirection(piece);
    // Half a piece is cut to whole units, and the picture itself is off centre. For piece 0,
    // before scaling and cutting, the result is -10 - 103 = -113 across and 66 + 108 = 174 up.
    const Vec2 offset{direction.x * std::trunc(Units(kPieceSize.width) / 2),
                      direction.y * std::trunc(Units(kPieceSize.height) / 2)};
    return picture->position() + offset - contentSize().centre();
}

void AnimalCard::UnlockNonRegularAnimalPiece(int piece) {
    // Null when the piece was unlocked before Setup, in which case there is nothing to animate.
    if (Sprite* cover = covers[piece]) {
        cover->runAction(act::sequence(act::scaleTo(0.5f, 0), act::hide()));
        AddPicture("fx_ring.png", cover->position(), {.scale = 0, .color = {246, 176, 37}, .z = kVeilZ})
            ->runAction(act::sequence(act::scaleTo(0.4f, 1), act::fadeOut(0.1f), act::hide()));
        AddPicture("particle.png", cover->position(), {.scale = 4, .color = {255, 240, 173}, .z = kCoverZ})
            ->runAction(act::sequence(act::fadeOut(0.2f), act::hide()));
    }
    // True once the last piece is in, as the zoo already counts it.
    if (IsUnlocked()) nameLabel->setVisible(true);
}

void AnimalCard::OnUnlock() {
    nameLabel->setVisible(true);
    for (Sprite* star : stars) star->setVisible(true);
    // Sends the grey tiles behind the picture. A card covered whole has none, and clearing the
    // locks is what uncovers it.
    for (Sprite* tile : tiles) {
        tile->setColor(GetRankColor(0));
        tile->setZOrder(kBehindPictureZ);
    }
    locks.Clear();
}

void AnimalCard::OnRankUp() {
    // The rank has already risen, so going from 2 to 3 lights stars[2]. It must be at least 1
    // here.
    Sprite* star = stars[GetRank() - 1];
    star->setColor(color::kStarOrange);
    DropIn(star);
    // The full star replaces its quarters, and the pieces for the next one start from none.
    starQuarters.Clear();
    for (Sprite* tile : tiles) tile->setColor(GetRankColor(GetRank()));
    UpdateBonusText();
}

void AnimalCard::OnAcquirePiece() {
    // Rebuilds the quarters from the zoo's count, so the earlier ones drop in again with the new
    // one.
    CreateStarQuarters(true);
}

} // namespace verdantia
