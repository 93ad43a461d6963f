/*
 * Runs the memory game's screen as a state machine, from a wait for the next free game or a dealt
 * board, through play, to the result. SetState is the way into a state: it hides what the states
 * show, then sets up the new one. The update advances the current state, and touches and buttons
 * start or replay a game. The elements have to exist before the first SetState, so OnShow builds
 * them first. Coins are credited when a pair matches, while coinsFlying holds them back from the
 * counter until they land.
 */
#include "game/screens/minigames/MythicalMemoryGameLayer.h"

#include "engine/actions/Actions.h"
#include "framework/app/Analytics.h"
#include "framework/services/AdManager.h"
#include "framework/ui/Animations.h"
#include "game/app/GameManager.h"
#include "game/zoo/MainLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace verdantia {
namespace {

constexpr float kColumnStep = 228;
constexpr float kRowStep = 230;
// The ticking sound plays for the last ten seconds.
constexpr float kTickTockSeconds = 10;
// The result stands alone for a second before the replay buttons appear.
constexpr float kReplayDelay = 1;
/// Between the links at the left and what stands beside them.
constexpr float kCounterGap = 10;
constexpr int kBackgroundZ = 63;
constexpr int kWindowZ = 64;
constexpr int kShuffleVeilZ = 72;
constexpr Color kPlateViolet{101, 4, 154};
constexpr Color kTitleCream{255, 240, 173};
constexpr Color kInfoPink{255, 52, 234};
constexpr int kPlateOpacity = 176;
constexpr std::string_view kCoinIcon = "icon_mythical_coin.png";

double Now() {
    return Dates::GetTimeIntervalSinceOSRefDate();
}

// Strictly later than the stored time, in the same units that Now gives.
bool IsFreeGameDue() {
    return Now() > GetMainLayer()->NextFreeMythicalMemGameTime;
}

} // namespace

void MythicalMemoryGameLayer::init() {
    OverlayLayer::init();
    dimSprite->setVisible(false);
}

// The buttons start hidden, and the states decide when they show. The video button stands 138
// above the one for gems, which lies near the bottom row of cards.
void MythicalMemoryGameLayer::CreateMenuItems(MenuItems& items) {
    const Vec2 replayPlace = {FromCentre(0, 0).x, GetCardPosition(kRows - 1, 0).y + Units(20)};
    videoButton = AddButton(items, ButtonTag::ReplayForVideo, "Watch a trailer and play again",
                            replayPlace + Units(0, 138), {.images = "btn6", .visible = false});
    replayButton = AddButton(items, ButtonTag::ReplayForGems, fmt::format("Play now for {}", kReplayGems), replayPlace,
                             {.images = "btn6", .captionAnchor = anchor::kLeft, .visible = false});
}

Vec2 MythicalMemoryGameLayer::GetCardPosition(int row, int column) const {
    return FromCentre((static_cast<float>(column) - 2.5f) * kColumnStep, (1.5f - static_cast<float>(row)) * kRowStep);
}

void MythicalMemoryGameLayer::OnShow() {
    OverlayLayer::OnShow();
    scheduleUpdate();
    ShowGemsInfo(true);
    flipBackCountdown = 0;
    // The counter starts from the full total, even if coins of an earlier visit had not landed.
    coinsFlying = 0;
    // Leaves no earlier state for SetState to take as the previous one, which matters for whether
    // Playing resumes a game or starts one.
    state = GameState::None;
    CreateElements();

    const MainLayer& zoo = *GetMainLayer();
    // A game that was paid for but not begun is dealt again on return, because the flag is cleared
    // only in StartGame.
    SetState(IsFreeGameDue() || zoo.MythicalMemoryGamePaidFor ? GameState::Dealt : GameState::Waiting);
    if (zoo.AnimalPlotsUnlocked >= MainLayer::kPlotsForMemoryGame) return;
    ShowLockedScreen(
        fmt::format("Unlock the {}th plot to begin playing the mythical memory game!", MainLayer::kPlotsForMemoryGame));
    // The buttons stand above the veil, which is to cover all but the close button.
    SetNodesVisible({videoButton, replayButton, gemIcon}, false);
}

// Stops the sound and removes the cards and effects, which belong to the layer itself and not to
// whileShown.
void MythicalMemoryGameLayer::OnHide() {
    OverlayLayer::OnHide();
    StopTickTockSound();
    RemoveAllCards();
    RemoveEffects(true);
    // OnMythicalCoinCollected and MenuCallback test these pointers, so they must not keep pointing
    // at elements of a screen that is no longer shown.
    coinIcon = browseIcon = bonusIcon = nullptr;
    // A null label makes ShowBonusBanner build the banner anew on the next visit.
    bonusLabel = nullptr;
}

void MythicalMemoryGameLayer::CreateElements() {
    const float boardTop = GetCardPosition(0, 0).y;
    const Vec2 middle = FromCentre(0, 0);
    whileShown.AddPicture("ui_memgame_background.png", middle, {.z = kBackgroundZ});
    window = whileShown.AddPicture("ui_memgame_dialog.png", FromCentre(0, 44), {.z = kWindowZ});

    coinIcon = whileShown.AddPicture(kCoinIcon, {}, {.anchor = anchor::kLeft});
    coinLabel = whileShown.AddLabel("", {}, {.scale = 0.9f, .anchor = anchor::kRight, .z = kPictureZ});
    // Gives the coin icon and its label their places, as both were made without one.
    UpdateMythicalCoins();
    // Has to come before the plate and the window are scaled, because ShareBesideCounters measures
    // from the browse icon made here.
    CreateCollectionLink();

    const Vec2 timerPlace{middle.x, (boardTop + Units(112) + WindowSize().height) / 2};
    timerPlate = whileShown.AddPicture("label_memgame_small.png", timerPlace, {.color = kPlateViolet});
    timerLabel = whileShown.AddLabel("", timerPlace, {.font = kOutlinedFont});
    introPlate = whileShown.AddPicture("label_memgame_big.png", timerPlace, {.color = kPlateViolet});
    introLabel = whileShown.AddLabel("Match pairs of cards together with the help of your memory. Can you find "
                                     "them all before the time runs out?",
                                     timerPlace, {.scale = 0.5f, .width = 1300});
    // The text shrinks with its plate, so that its lines stay as they are.
    introPlate->setScale(ShareBesideCounters(introPlate));
    // Uses the scale the plate has just been given, so the order of these two lines matters.
    introLabel->setScale(introLabel->scale() * introPlate->scale());
    // Only the width is narrowed; the height has to go on covering the board.
    window->setScaleX(ShareBesideCounters(window));

    // Above the cards and their icons, which lie at 66 and 67 during a shuffle, with its text one
    // layer higher.
    shuffleVeil = whileShown.AddPicture("label5.png", middle,
                                        {.color = kPlateViolet, .opacity = kPlateOpacity, .z = kShuffleVeilZ});
    shuffleLabel = whileShown.AddLabel("Shuffling... Please wait.", middle,
                                       {.font = kOutlinedFont, .scale = 0.8f, .z = kShuffleVeilZ + 1});

    titleLabel = whileShown.AddLabel("", {middle.x, boardTop + Units(90)}, {.color = kTitleCream, .z = kPictureZ});
    infoPlate = whileShown.AddPicture("label_memgame.png", {middle.x, GetCardPosition(2, 0).y + Units(110)},
                                      {.color = kInfoPink, .opacity = kPlateOpacity, .z = kWindowZ + 1});
    nextFreeLabel = whileShown.AddLabel("", infoPlate->position(), {.scale = 0.8f, .z = kPictureZ});
    CreateRules();

    const float collectedY = GetCardPosition(1, 0).y + Units(110);
    collectedLabel =
        whileShown.AddLabel("", {middle.x, collectedY}, {.scale = 0.8f, .anchor = anchor::kLeft, .z = kPictureZ});
    collectedCoin = whileShown.AddPicture(kCoinIcon, {middle.x, collectedY}, {.anchor = anchor::kRight});
    triesLabel = whileShown.AddLabel("", {middle.x, collectedY - Units(70)}, {.scale = 0.8f, .z = kPictureZ});

    // The caption and the gem stand side by side, centred on the button.
    gemIcon = whileShown.AddPicture("icon_gem.png", {}, {.anchor = anchor::kRight, .z = kAboveButtonsZ});
    // The gem has no place of its own until this call.
    CentreCaptionAndIcon(*replayButton, gemIcon);
}

void MythicalMemoryGameLayer::CreateCollectionLink() {
    const Sprite* plate =
        whileShown.AddPicture("hud_stats_label.png", FromLeft(200, 400), {.tag = ButtonTag::Collection});
    // From the middle of the plate to either end, where the two pictures are centred.
    const Vec2 toEnd{HalfWidth(plate), 0};
    whileShown.AddPicture("hud_stats_animalopedia.png", plate->position() - toEnd,
                          {.tag = ButtonTag::Collection, .z = kTextZ});
    const int unlocked = GetMainLayer()->GetUnlockedAnimalsCount(false, false, true);
    whileShown.AddLabel(fmt::format("{}/{}", unlocked, kPlotCount), From(plate, 8, 0),
                        {.font = kOutlinedFont, .scale = 0.5f, .color = color::kCounterGold, .z = kTextZ + 1});
    browseIcon = whileShown.AddPicture("ui_icon_browse.png", plate->position() + toEnd,
                                       {.tag = ButtonTag::Collection, .z = kTextZ});
}

/// Of its width, for a node centred on the window that would otherwise reach the gem and collection links at the left.
float MythicalMemoryGameLayer::ShareBesideCounters(const Node* node) const {
    // The links count as one band, reaching half the browse icon's height above the higher one and
    // below the lower one.
    const float rowReach = HalfHeight(browseIcon);
    const float top = std::max(GetGemsInfoLabelPosition().y, browseIcon->position().y) + rowReach;
    const float bottom = std::min(GetGemsInfoLabelPosition().y, browseIcon->position().y) - rowReach;
    // A node that lies wholly above or below the band keeps its full width.
    if (node->position().y - HalfHeight(node) > top || node->position().y + HalfHeight(node) < bottom) return 1;
    const float countersEnd = browseIcon->position().x + HalfWidth(browseIcon) + Units(kCounterGap);
    // The room from the node's centre to the links, over half its width. With the centre at 1000,
    // the links ending at 400 and a half width of 750, the result is 600 / 750 = 0.8. A node with
    // enough room stays at 1 and is not enlarged, and one without any gets 0.
    return std::clamp((node->position().x - countersEnd) / HalfWidth(node), 0.0f, 1.0f);
}

/// Two like cards make a coin.
void MythicalMemoryGameLayer::CreateRules() {
    const Vec2 textPlace{FromCentre(0, 0).x, GetCardPosition(1, 0).y + Units(190)};
    rules = whileShown.AddNode();
    // Everything is added into the rules node, so showing or hiding that one node does it for the
    // whole row.
    NodeBuilder rule = whileShown.Into(rules);
    rule.AddLabel("Match pairs of cards to earn mythical coins!", textPlace,
                  {.scale = 0.8f, .width = 1300, .z = kPictureZ});

    const float y = textPlace.y - Units(130);
    const auto at = [&](float x) { return Vec2{FromCentre(x, 0).x, y}; };
    for (const float x : {-240.0f, -20.0f}) {
        rule.AddPicture("ui_memgame_card_front.png", at(x), {.scale = 0.6f});
        rule.AddPicture("ui_memgame_card_icon22.png", at(x) + Units(0, 4), {.scale = 0.6f, .z = kTextZ});
    }
    rule.AddLabel("+", at(-130), {.z = kPictureZ});
    rule.AddLabel("=", at(90), {.z = kPictureZ});
    Sprite* coin = rule.AddPicture(kCoinIcon, {}, {.anchor = anchor::kLeft});
    Label* amount = rule.AddLabel("x1", {}, {.anchor = anchor::kRight, .z = kPictureZ});
    // Comes last, since the row can be centred only when the coin and its text exist.
    CentreInRow({coin, amount}, at(230));
}

// Enters a state: resets its time, hides the elements of the states and shows those of the new
// one. Some cases go on to deal, shuffle or show the result, so a call does more than change a
// value.
void MythicalMemoryGameLayer::SetState(GameState next) {
    const GameState previous = std::exchange(state, next);
    stateTime = 0;
    // Since everything is hidden first, a case lists only what it shows, and a new element that
    // belongs to a state has to be added to HideStateElements too.
    HideStateElements();

    const MainLayer& zoo = *GetMainLayer();
    switch (next) {
    case GameState::Waiting:
        SetNodesVisible({window, browseIcon, titleLabel, infoPlate, nextFreeLabel, rules, replayButton, gemIcon}, true);
        ShowGemsInfoLink(true);
        titleLabel->setText("MYTHICAL MEMORY GAME");
        nextFreeLabel->setText("");
        // Forgets the last number shown, so the emptied text is written again on the next update
        // even if the second has not changed.
        shownSecondsToFree = {};
        videoButton->setVisible(zoo.MythicalMemoryGameCanPlayAgainWithVideoAd);
        HideAllCards();
        break;
    case GameState::Dealt:
        coinsCollected = 0;
        tries = 0;
        // The counts start over with the deal and not with the first touch.
        shufflePending = false;
        pairsFound = 0;
        streak = 0;
        SetNodesVisible({introPlate, introLabel, browseIcon}, true);
        ShowGemsInfoLink(true);
        SetupCards();
        PopInCards();
        break;
    case GameState::Playing:
        // Coming back from a pair or a shuffle continues the same game, so the clock keeps its
        // time. From a deal a new game begins with the full time.
        if (previous != GameState::PairFound && previous != GameState::Shuffling) {
            timeLeft = kGameSeconds;
            timerLabel->setText("");
            shownSecondsLeft = {};
            // There is no close button during play; ShowResult brings it back.
            closeButton->setVisible(false);
        }
        SetNodesVisible({timerPlate, timerLabel}, true);
        break;
    case GameState::PairFound:
        // The board is shuffled after the 3rd, 6th and 9th pair.
        shufflePending = pairsFound == 2 || pairsFound == 5 || pairsFound == 8;
        ++pairsFound;
        ++streak;
        SetNodesVisible({timerPlate, timerLabel}, true);
        break;
    case GameState::Shuffling:
        shufflePending = false;
        // ShuffleCards counts up from here, so the reset has to come before it.
        shufflePasses = 0;
        SetNodesVisible({timerPlate, timerLabel, shuffleVeil, shuffleLabel}, true);
        ShuffleCards();
        break;
    case GameState::GameOver: ShowResult(); break;
    case GameState::None: break;
    }
}

void MythicalMemoryGameLayer::HideStateElements() {
    ShowGemsInfoLink(false);
    // The banner's label and icon are null until a board has been cleared, so SetNodesVisible has
    // to accept null.
    SetNodesVisible({window,       browseIcon,  timerPlate,   timerLabel,    introPlate, introLabel,     shuffleVeil,
                     shuffleLabel, titleLabel,  infoPlate,    nextFreeLabel, rules,      collectedLabel, collectedCoin,
                     triesLabel,   videoButton, replayButton, gemIcon,       bonusLabel, bonusIcon},
                    false);
}

// Fills in the result for a cleared board or a game that ran out of time. The replay buttons are
// not shown here, but by UpdateGameOver after a delay.
void MythicalMemoryGameLayer::ShowResult() {
    SetNodesVisible(
        {window, browseIcon, titleLabel, infoPlate, nextFreeLabel, collectedLabel, collectedCoin, triesLabel}, true);
    ShowGemsInfoLink(true);
    nextFreeLabel->setText("");
    shownSecondsToFree = {};

    // The last pair has paid the bonus.
    if (IsBoardCleared()) {
        titleLabel->setText("BRAVO! YOU FOUND ALL PAIRS!");
        ShowBonusBanner();
        PlaySound("memory_game_finished");
    } else {
        titleLabel->setText("GAME OVER!");
    }

    collectedLabel->setText(fmt::format("You collected {}", coinsCollected));
    // Centred after the text is set, because the width of the row depends on the number in it.
    CentreInRow({collectedLabel, collectedCoin}, {FromCentre(0, 0).x, collectedLabel->position().y});
    triesLabel->setText(fmt::format("in {} tries", tries));
    HideAllCards();
    ShowCloseButton();
}

/// Slides in from the left to end centred below the title.
void MythicalMemoryGameLayer::ShowBonusBanner() {
    if (!bonusLabel) {
        bonusLabel = whileShown.AddLabel(fmt::format("bonus +{}", kAllPairsScore), {},
                                         {.scale = 0.7f, .anchor = anchor::kLeft, .z = kPictureZ});
        bonusIcon = whileShown.AddPicture("icon_war_point.png", {}, {.scale = 0.7f, .anchor = anchor::kRight});
    }
    const float y = titleLabel->position().y - Units(120);
    // The gap of 10 is part of the width, and lies between the label, anchored at its left, and
    // the icon, anchored at its right.
    const float width = ScaledWidth(bonusLabel) + ScaledWidth(bonusIcon) + Units(10);
    // Both parts start just outside the left edge and move by the same distance. With a window
    // 2000 wide and a banner of 400, the label goes from -400 to 800 and the icon's right end from
    // 0 to 1200, which is centred on 1000.
    bonusLabel->setPosition({-width, y});
    bonusIcon->setPosition({0, y});
    for (Node* part : {static_cast<Node*>(bonusLabel), static_cast<Node*>(bonusIcon)}) {
        part->setVisible(true);
        part->stopAllActions();
        part->runAction(act::elasticOut(act::moveBy(1.1f, {WindowSize().width / 2 + width / 2, 0}), 0.3f));
    }
}

// Runs the step of the current state first, then what is shared by several states. A step may
// change the state, and the checks after it see the new one.
void MythicalMemoryGameLayer::update(float dt) {
    OverlayLayer::update(dt);
    stateTime += dt;
    switch (state) {
    // A free game that comes due while the player waits for it is dealt, as it is to a player who comes back then.
    case GameState::Waiting:
        if (IsFreeGameDue()) SetState(GameState::Dealt);
        break;
    case GameState::GameOver: UpdateGameOver(); break;
    case GameState::Shuffling: UpdateShuffle(dt); break;
    case GameState::PairFound: UpdatePair(dt); break;
    default: break;
    }
    // The clock also runs while a pair is leaving, but stands still during a shuffle. A game that
    // has just ended above no longer counts down.
    if (state == GameState::Playing || state == GameState::PairFound) UpdateClock(dt);
    UpdateNextFreeText();
    // Clears away only the effects that have finished fading.
    RemoveEffects(false);
    FlipBackCards(dt);
    UpdateButtons();
}

void MythicalMemoryGameLayer::UpdateGameOver() {
    // The visible replay button also marks that the buttons have been brought in, so they pop in
    // only once.
    if (stateTime < kReplayDelay || replayButton->isVisible()) return;
    replayButton->setVisible(true);
    PopIn(replayButton);
    gemIcon->setVisible(true);
    gemIcon->setOpacity(0);
    gemIcon->runAction(act::fadeIn(0.5f));
    if (!GetMainLayer()->MythicalMemoryGameCanPlayAgainWithVideoAd) return;
    videoButton->setVisible(true);
    PopIn(videoButton);
}

void MythicalMemoryGameLayer::UpdateClock(float dt) {
    timeLeft -= dt;
    if (timeLeft <= 0) {
        // Held at zero so that the timer does not show a negative number and UpdatePair can see
        // that the time is up.
        timeLeft = 0;
        StopTickTockSound();
        // A pair on its way out ends the game when it has gone.
        if (state == GameState::Playing) {
            PlaySound("timeout");
            return SetState(GameState::GameOver);
        }
    } else if (timeLeft <= kTickTockSeconds && tickTockId == GameAudio::GetInvalidAudioId()) {
        GameManager& manager = sharedGameManager();
        tickTockId = manager.PlayAudio("ticktock", true, 1, false);
        tickTockLoop = manager.GetLoopedAudioWrapper(tickTockId);
    }
    // Rounded down, so 9.8 seconds show as 9 and the last second shows as 0.
    const int seconds = static_cast<int>(timeLeft);
    if (shownSecondsLeft.ChangeTo(seconds)) timerLabel->setText(std::to_string(seconds));
}

// Does nothing when there is no ticking, so it can be called wherever a game may end or pause.
void MythicalMemoryGameLayer::StopTickTockSound() {
    if (tickTockId == GameAudio::GetInvalidAudioId()) return;
    if (tickTockLoop)
        sharedGameManager().StopLoopedAudio(tickTockLoop);
    else
        GameAudio::StopAudio(tickTockId);
    // Allows UpdateClock to start the sound again.
    tickTockId = GameAudio::GetInvalidAudioId();
    tickTockLoop = nullptr;
}

/// Counts down only while a free game is still to come; once it is due the text stays as it was.
void MythicalMemoryGameLayer::UpdateNextFreeText() {
    // A free game that is already due gives zero or less, and the text is left alone.
    const double wait = GetMainLayer()->NextFreeMythicalMemGameTime - Now();
    if (wait <= 0) return;
    // A clock that was set far back makes a wait that no int holds.
    const double seconds = std::floor(wait);
    if (shownSecondsToFree.ChangeTo(seconds))
        nextFreeLabel->setText("Next free play in: " + TimeText::FormatTimeText3(seconds));
}

void MythicalMemoryGameLayer::UpdateButtons() {
    if (videoButton->isVisible()) {
        const bool ready = AdManager::Instance().CanShowVideoAd();
        // Set only on a change, as the readiness of a video is asked for in each frame while the
        // button is visible.
        if (videoButton->isEnabled() != ready) videoButton->setEnabled(ready);
    }
    // The gem is not a part of the button, so it is moved along with the button's face in each
    // frame.
    gemIcon->setPositionY(FaceY(*replayButton));
}

// With all set it removes both effects at once; otherwise only those that have hidden themselves
// at the end of their fade.
void MythicalMemoryGameLayer::RemoveEffects(bool all) {
    for (Sprite** effect : {&ring, &glow}) {
        if (*effect && (all || !(*effect)->isVisible())) removeAndForget(*effect);
    }
}

void MythicalMemoryGameLayer::UpdateMythicalCoins() {
    // The total already holds the coins in flight. With 50 in total and 3 flying the counter reads
    // x47, and x50 once they have landed.
    coinLabel->setText(fmt::format("x{}", GetMainLayer()->MythicalCoins - coinsFlying));
    // The icon's own width, so that its bump does not move the counter.
    const float width = coinIcon->contentSize().width + Units(10) + ScaledWidth(coinLabel);
    const Vec2 centre = FromCentre(860, 390);
    // The icon is anchored at its left and the label at its right, so the two together stay
    // centred however long the number gets.
    coinIcon->setPosition({centre.x - width / 2, centre.y});
    coinLabel->setPosition({centre.x + width / 2, centre.y});
}

void MythicalMemoryGameLayer::OnMythicalCoinCollected(int count) {
    // Coins may land after the screen has been hidden, when there is no counter left to update.
    if (!isVisible() || !coinIcon) return;
    // Coins from before the last OnShow are no longer counted as flying, so their landing must not
    // push the number below zero.
    coinsFlying = std::max(coinsFlying - count, 0);
    Bump(coinIcon, 1.2f);
    UpdateMythicalCoins();
}

void MythicalMemoryGameLayer::MenuCallback(Node* sender) {
    switch (TappedTag(sender)) {
    case ButtonTag::Collection: {
        // A hidden link is ignored and the tap goes on to the base class; a visible one opens the
        // collection and returns without it.
        if (!browseIcon || !browseIcon->isVisible()) break;
        GetMainLayer()->ShowAnimalCollection(AnimalKind::Mythical, ScreenId::MythicalMemoryGame);
        return;
    }
    case ButtonTag::ReplayForGems: OnReplayForGems(); break;
    case ButtonTag::ReplayForVideo: ShowVideoAd(); break;
    default: break;
    }
    OverlayLayer::MenuCallback(sender);
}

void MythicalMemoryGameLayer::OnReplayForGems() {
    // No one pays for a game that is free.
    if (IsFreeGameDue()) return SetState(GameState::Dealt);
    MainLayer& zoo = *GetMainLayer();
    // Leaves before any gems are taken or a game is marked as paid.
    if (zoo.Gems < kReplayGems) return zoo.ShowNotEnoughGems(ScreenId::MythicalMemoryGame, kNoTab);
    zoo.SubGems(kReplayGems, "memorygame_playnow");
    // Kept until StartGame, so leaving before the first card is turned does not lose the game that
    // was paid for.
    zoo.MythicalMemoryGamePaidFor = true;
    SetState(GameState::Dealt);
    UpdateGemsInfo();
    pendingAppEvent = "Mythical memory game play for gems";
}

void MythicalMemoryGameLayer::HandleVideoAdDidHide() {
    OverlayLayer::HandleVideoAdDidHide();
    pendingAppEvent = "VideoAd - memory game";
    MainLayer& zoo = *GetMainLayer();
    // The replay for a video is used up here, while the game it earned is marked as paid for, just
    // as one bought with gems.
    zoo.MythicalMemoryGameCanPlayAgainWithVideoAd = false;
    zoo.MythicalMemoryGamePaidFor = true;
    SetState(GameState::Dealt);
}

// The base class gets the touch first, and a card is turned only if it did not take it. The result
// is the base class's own, whether or not a card was turned.
bool MythicalMemoryGameLayer::OnTouchBegan(const Touch& touch) {
    const bool consumed = OverlayLayer::OnTouchBegan(touch);
    // No card can be turned while a pair leaves, during a shuffle or after the end.
    const bool turning = state == GameState::Dealt || state == GameState::Playing;
    if (!isVisible() || consumed || !turning || flipBackCountdown > 0 || IsLockedScreenVisible()) return consumed;

    const int cell = FindCardAt(touch.location);
    if (cell < 0) return consumed;
    // The touch that begins the game also turns its first card, so the clock starts with that card
    // and not with the deal.
    if (state == GameState::Dealt) StartGame();
    OnCardTouched(cell);
    return consumed;
}

// Starts the clock and settles what the game costs. The paid flag is read and cleared in one step,
// and the free game is used up only if that flag was not set.
void MythicalMemoryGameLayer::StartGame() {
    SetState(GameState::Playing);
    pendingAppEvent = "Mythical memory game play";
    MainLayer& zoo = *GetMainLayer();
    zoo.NewFreeMythicalMemoryGame = false;
    // Paid for once, as it begins: by the gems or the video that dealt it, else by the free game that is due, so that
    // leaving the game half-way does not deal it again.
    if (!std::exchange(zoo.MythicalMemoryGamePaidFor, false) && IsFreeGameDue())
        zoo.SetNextFreeMythicalMemGameTime(true, false);
    LogEvent("memory_game_play");
}

/// Ends on coming back rather than on leaving, where the result's pictures would be loaded in the background. The save
/// made on leaving already holds the coins that the game has won and the free game that it used.
void MythicalMemoryGameLayer::OnApplicationEnterForeground() {
    OverlayLayer::OnApplicationEnterForeground();
    EndGameInProgress();
}

/// As if the time had run out, with a pair on its way out taken at once. A game dealt and not yet begun stays dealt.
void MythicalMemoryGameLayer::EndGameInProgress() {
    // The other states have no running game to end, and without this check a waiting screen would
    // turn into a result.
    if (state != GameState::Playing && state != GameState::PairFound && state != GameState::Shuffling) return;
    timeLeft = 0;
    StopTickTockSound();
    // Must come before GameOver, since the result asks whether the board is cleared and a last
    // pair still on its way would not count.
    if (state == GameState::PairFound) TakePairAtOnce();
    PlaySound("timeout");
    SetState(GameState::GameOver);
}

} // namespace verdantia
