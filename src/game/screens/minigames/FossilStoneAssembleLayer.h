#pragma once

#include "framework/ui/OverlayLayer.h"
#include "game/actors/CoinCounterScreen.h"
#include "game/rules/FossilStones.h"

#include <array>
#include <vector>

namespace verdantia {

class FossilStonePart;

/// The fossil-stone game: parts from five stacks that refill over time are tapped into a big stone, which pays a
/// fossil coin for each part the player added. A tutorial of four texts comes before the first stone.
///
/// What the player does is the zoo's at once, and the flights and the glow are only show: a tapped part is in its slot
/// as it takes off, and a stone is paid in the same frame in which the zoo gets the next one. So no save can hold a
/// part in the air, or a stone both paid and still waiting to be paid.
class FossilStoneAssembleLayer : public OverlayLayer, public CoinCounterScreen {
public:
    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    void OnApplicationEnterBackground() override;
    void MenuCallback(Node* sender) override;
    bool OnTouchBegan(const Touch& touch) override;

    /// The zoo has added items to the stack of `type`.
    void OnStonePartItemCountChange(int type, int change, bool popup);
    void OnFossilCoinCollected(int count) override;
    void OnFossilStonePartDone(FossilStonePart* part);

protected:
    void CreateMenuItems(MenuItems& items) override;
    ScreenId GetOverlayLayerId() const override { return ScreenId::FossilStoneAssemble; }

private:
    static constexpr int kTypeCount = FossilStones::kFossilStackCount;
    static constexpr int kTutorialOver = -1;

    /// What shows one part type: its stack, its refill and its buy button.
    struct Column {
        MyMenuItem* buyButton = nullptr; ///< Made once; the rest is made at each showing.
        Sprite* gemIcon = nullptr;
        Sprite* place = nullptr;
        Sprite* countPlate = nullptr;
        Label* countLabel = nullptr;
        Sprite* part = nullptr;
        Sprite* progressBack = nullptr;
        Sprite* progressStart = nullptr;
        Sprite* progressMiddle = nullptr;
        Sprite* progressEnd = nullptr;
    };

    // The screen (FossilStoneAssembleLayer.cpp).
    void CreateColumn(int type);
    void CreateStone();
    void CreateCounters();
    void ShowColumns(bool show);
    void PlaceBuyButtonFace(int type);
    void UpdateStonePartItems(int type);
    void UpdateAssembleStone();
    void ShowAnimalCollectionLink(bool show);
    bool IsPartFlying(int type) const;
    bool IsLocked() const;

    void TapStonePartItem(int type);
    void BuyStonePartItem(int type);

    void UpdateCompletion(float dt);
    void CompleteStone();
    void FadeOutStone(float dt);
    void StartGlow();
    /// Asks the zoo for a new stone and pops its filled slots in.
    void SetupNewStoneToAssemble();
    /// Shows the zoo's stone, which is new.
    void PopInStone();
    void EndCompletion();

    // The tutorial (FossilStoneTutorial.cpp).
    void CreateTutorial();
    void SetupTutorialStep(bool advance);
    void ShowTutorialRules();
    void UpdateTutorial(float dt);
    void SetupAndShowTutorialHand();

    std::array<Column, kTypeCount> columns;
    Sprite* silhouette = nullptr;
    std::array<Sprite*, kTypeCount> stoneParts{};
    std::array<Sprite*, kTypeCount> stoneBacks{};
    Sprite* coinIcon = nullptr;
    Label* coinLabel = nullptr;
    NodeGroup collectionLink{this};
    std::vector<FossilStonePart*> flyingParts;

    /// Set from the payment until the glow is over.
    bool completing = false;
    float completionDelay = 0;
    Sprite* glowA = nullptr;
    Sprite* glowB = nullptr;

    int tutorialStep = 0;
    float continueDelay = 0;
    float continuePulse = -1;
    NodeGroup tutorial{this};
    Sprite* tutorialBox = nullptr;
    Label* tutorialLabel = nullptr;
    Label* continueLabel = nullptr;
    NodeGroup tutorialRules{this};
    Sprite* hand = nullptr;
};

} // namespace verdantia
