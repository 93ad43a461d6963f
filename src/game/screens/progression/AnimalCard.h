#pragma once

#include "framework/ui/NodeBuilder.h"
#include "game/rules/AnimalCollection.h"

namespace verdantia {

/// One animal's picture and name, with its rank and pieces as the collection had them at `Setup`. It only reads the
/// collection; the `On...` operations follow a change that has already been made there.
class AnimalCard : public Node, public NodeBuilder {
public:
    /// A quarter of the picture, in layout units.
    static constexpr Size kPieceSize{206, 216};

    AnimalCard() : NodeBuilder(this) {}

    /// Once for each card.
    void Setup(int animalPlot, AnimalKind animalKind, int animalIndex);

    /// Unlocked in the collection; for an extinct or mythical animal that means complete.
    bool IsUnlocked() const;
    /// Unlocked, and not the first animal of a plot that was never bought.
    bool IsDiscovered() const;
    bool HasMultilineName() const { return nameLabel->lineCount() > 1; }
    bool IsPointIn(Vec2 point) const;
    float GetWidth() const { return ScaledWidth(this); }
    float GetHeight() const { return ScaledHeight(this); }
    /// From the card's centre to the middle of a wild animal's piece.
    Vec2 GetPieceDeltaPosition(int piece) const;

    void SetBonusInfoVisible(bool visible);
    void UnlockNonRegularAnimalPiece(int piece);
    void OnUnlock();
    void OnRankUp();
    void OnAcquirePiece();

    static std::string GetPictureName(int plot, AnimalKind kind, int index);
    static Color GetRankColor(int rank);
    /// Which way a wild piece lies from the picture's centre, 1 or -1 on each axis. Pieces go clockwise from top left.
    static Vec2 GetPieceDirection(int piece);
    /// Leaves the sprite showing that piece's quarter, anchored where the picture's centre was.
    static void CutToPiece(Sprite* sprite, int piece);

    int plot = 0;
    AnimalKind kind = AnimalKind::None;
    int index = 0;

private:
    Vec2 OnCard(float x, float y) const { return contentSize().centre() + Units(x, y); }
    int GetRank() const;
    bool IsVeiled() const;

    void SetupWild();
    void SetupNonRegular();
    void CreateStars();
    void CreateStarQuarters(bool dropIn);
    void CreateTile(int piece);
    void CreateLock(Size size, Vec2 position);
    void CreateBonusInfo();
    void UpdateBonusText();

    Sprite* picture = nullptr;
    Label* nameLabel = nullptr;

    // Wild animals. A card that is covered whole has no tiles.
    std::array<Sprite*, AnimalCollection::kMaxRank> stars{};
    std::vector<Sprite*> tiles;
    NodeGroup starQuarters{this};
    NodeGroup locks{this};

    /// Null for a piece that was already unlocked.
    std::array<Sprite*, AnimalCollection::kNonRegularPieceCount> covers{};

    NodeGroup bonusInfo{this};
    Label* bonusLabel = nullptr;
};

} // namespace verdantia
