#pragma once

#include "framework/ui/MenuContentItem.h"
#include "game/screens/progression/AnimalCard.h"

namespace verdantia {

/// An animal's card in the collection, with the link to its page and the button that buys its next piece.
class AnimalCollectionItem : public MenuContentItem {
public:
    AnimalCollectionItem(int plot, AnimalKind kind, int index);

    void init() override;
    void update(float dt) override;
    float GetItemSize() const override;
    bool CanShowMenuItem() const override;
    void UpdateMenuItemIcon() override;
    void PrepareForScreenCaptureAndShare() override;
    ShareReason GetBragReason() const override;

    const AnimalCard& GetCard() const { return *card; }
    /// Shows a piece that the zoo has just unlocked, and celebrates the last one.
    void UnlockPiece(int piece);
    void OnNonRegularAnimalCoinChange();

private:
    void CreateUnlockButton();
    void CreateUnlockedLabel();
    void CelebrateCompletion();

    AnimalCard* card = nullptr;
    Sprite* coinIcon = nullptr;
    Sprite* animalopediaIcon = nullptr;
    Label* unlockedLabel = nullptr;
    /// The brag button waits until the label has faded.
    bool bragPending = false;
};

} // namespace verdantia
