#pragma once

#include "framework/app/GameAudio.h"
#include "framework/ui/OverlayLayer.h"
#include "game/actors/CoinCounterScreen.h"
#include "game/zoo/ShownValue.h"

#include <array>

namespace verdantia {

/// The memory game: twelve pairs of cards, face down, to be found within 40 seconds. Each pair pays mythical coins,
/// more for every pair in a row without a miss, and the remaining cards are shuffled after the 3rd, 6th and 9th pair.
/// One game is free every 6 hours; in between one costs gems, or once a free period a video.
///
/// The zoo credits a pair's coins as the pair is found, and their flight to the counter only shows them, so that a save
/// or a quit before they land keeps them. For the same reason a free game is used up as it starts, and a game bought
/// and not yet begun is dealt again by the next showing. A game that the app leaves for the background ends there as if
/// its time had run out.
class MythicalMemoryGameLayer : public OverlayLayer, public CoinCounterScreen {
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 6;
    static constexpr int kCellCount = kRows * kColumns;
    static constexpr int kPairCount = kCellCount / 2;
    static constexpr int kPictureCount = 22;
    static constexpr int kReplayGems = 5;
    static constexpr float kGameSeconds = 40;
    static constexpr int kAllPairsScore = 1000;

    enum class GameState { None = -1, Waiting, Dealt, Playing, PairFound, Shuffling, GameOver };
    enum class CardState { FaceDown, FaceUp, Pairing, Gone };

    void init() override;
    void update(float dt) override;
    void OnShow() override;
    void OnHide() override;
    bool OnTouchBegan(const Touch& touch) override;
    void MenuCallback(Node* sender) override;
    void OnApplicationEnterForeground() override;

    void OnMythicalCoinCollected(int count) override;

    GameState GetState() const { return state; }
    float GetTimeLeft() const { return timeLeft; }
    /// Of the cell at `row` * `kColumns` + `column`, where row 0 is the top; -1 for a cell that a shuffle left empty.
    int GetCardPicture(int cell) const { return cells[cell].picture; }
    CardState GetCardState(int cell) const { return cells[cell].state; }
    Vec2 GetCardPosition(int row, int column) const;

protected:
    void CreateMenuItems(MenuItems& items) override;
    void HandleVideoAdDidHide() override;
    std::string GetVideoAdWatchLogParam() const override { return "memory_game"; }
    ScreenId GetOverlayLayerId() const override { return ScreenId::MythicalMemoryGame; }

private:
    struct Cell {
        CardState state = CardState::Gone;
        int picture = -1;
        Sprite* card = nullptr;
        Sprite* icon = nullptr;
        /// Where a shuffle pass takes the card.
        int destination = 0;
    };

    // The screen (MythicalMemoryGameLayer.cpp).
    void CreateElements();
    void CreateCollectionLink();
    void CreateRules();
    float ShareBesideCounters(const Node* node) const;
    void SetState(GameState next);
    void HideStateElements();
    void ShowResult();
    void ShowBonusBanner();
    void UpdateGameOver();
    void UpdateClock(float dt);
    void UpdateNextFreeText();
    void UpdateButtons();
    void UpdateMythicalCoins();
    void OnReplayForGems();
    void StartGame();
    void EndGameInProgress();
    void StopTickTockSound();
    void RemoveEffects(bool all);

    // The cards (MythicalMemoryGameCards.cpp).
    void SetupCards();
    void PopInCards();
    void OnCardTouched(int cell);
    void ToggleCardFlipState(int cell);
    void FlippedCardPairDone();
    void CreditPair();
    void UpdatePair(float dt);
    void PayPair();
    void TakePairAtOnce();
    /// True in the frame in which both cards of the pair have gone.
    bool RemoveGoneCards();
    void ShuffleCards();
    void UpdateShuffle(float dt);
    void SettleShuffle();
    void FlipBackCards(float dt);
    bool IsTwoCardsFlipped() const;
    bool IsFlippedCardPairTheSame() const;
    bool IsBoardCleared() const;
    void HideAllCards();
    void RemoveAllCards();
    int FindCardAt(Vec2 point) const;
    Vec2 GetCellPosition(int cell) const { return GetCardPosition(cell / kColumns, cell % kColumns); }

    GameState state = GameState::None;
    float stateTime = 0;
    float timeLeft = 0;
    float flipBackCountdown = 0;
    int pairsFound = 0;
    int streak = 0;
    int coinsCollected = 0;
    int tries = 0;
    /// Of the pair being removed.
    int pairCoins = 0;
    /// Credited and still on their way to the counter, which shows them only as they land.
    int coinsFlying = 0;

    bool shufflePending = false;
    int shufflePasses = 0;
    bool shuffleSettling = false;
    float shuffleProgress = 0;
    Vec2 meetingPoint;
    float pairProgress = 0;

    int tickTockId = GameAudio::GetInvalidAudioId();
    LoopedAudioWrapper* tickTockLoop = nullptr;

    std::array<Cell, kCellCount> cells;
    Sprite* ring = nullptr;
    Sprite* glow = nullptr;

    MyMenuItem* videoButton = nullptr;
    MyMenuItem* replayButton = nullptr;

    // What each showing makes, and its hiding removes.
    Sprite* window = nullptr;
    Sprite* coinIcon = nullptr;
    Label* coinLabel = nullptr;
    Sprite* browseIcon = nullptr;
    Sprite* timerPlate = nullptr;
    Label* timerLabel = nullptr;
    Sprite* introPlate = nullptr;
    Label* introLabel = nullptr;
    Sprite* shuffleVeil = nullptr;
    Label* shuffleLabel = nullptr;
    Label* titleLabel = nullptr;
    Sprite* infoPlate = nullptr;
    Label* nextFreeLabel = nullptr;
    Node* rules = nullptr;
    Label* collectedLabel = nullptr;
    Sprite* collectedCoin = nullptr;
    Label* triesLabel = nullptr;
    Sprite* gemIcon = nullptr;
    /// Made at the first game of the showing in which all pairs are found.
    Label* bonusLabel = nullptr;
    Sprite* bonusIcon = nullptr;

    ShownValue<int> shownSecondsLeft;
    ShownValue<double> shownSecondsToFree;
};

} // namespace verdantia
