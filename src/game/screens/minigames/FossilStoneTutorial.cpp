// The fossil-stone game's tutorial: four texts before the first stone, and the hand that points at a part after them.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "framework/app/GameAudio.h"
#include "framework/app/GameManagerBase.h"
#include "game/app/GameManager.h"
#include "game/screens/minigames/FossilStoneAssembleLayer.h"
#include "game/zoo/Countdown.h"
#include "game/zoo/MainLayer.h"
#include "game/zoo/ZooHands.h"

namespace verdantia {
namespace {

constexpr float kContinueDelay = 1;
constexpr int kTutorialBoxZ = 72;
constexpr int kTutorialTextZ = 73;

// boxY and textAbove are vertical offsets, the first from the centre of the screen to the box, the
// second from the box to its text.
struct TutorialText {
    std::string_view text;
    float boxY;
    float textAbove;
};

constexpr TutorialText kTutorialTexts[] = {
    {"Hey! Now you have a chance to revive some of the most amazing extinct animals! Here will you assemble fossil "
     "stones and earn coins, which are needed to unlock the animals.",
     0, 40},
    {"Here is a big fossil stone. As you can see there are some missing parts. You will need to place those parts "
     "there to assemble the stone and earn coins!",
     -300, 40},
    {"Below you can see the parts you have. You will need to tap the part to add it to the big stone. You can get the "
     "parts for free or buy some for gems.",
     300, 40},
    {"Let's summarize the rules! Isn't that simple?", 0, 140},
};
// The index of the last text, 3 for the four above, and not their number.
constexpr int kLastTutorialText = std::size(kTutorialTexts) - 1;

} // namespace

// Builds the box and its two labels without a text or a place for the labels, since
// SetupTutorialStep fills and places them for each text. The continue label starts hidden, and its
// visibility is also what lets a tap advance the tutorial.
void FossilStoneAssembleLayer::CreateTutorial() {
    tutorialBox = tutorial.AddBlock({1300, 380}, FromCentre(0, 0),
                                    {.color = color::kBannerNavy, .opacity = 200, .z = kTutorialBoxZ});
    tutorialLabel =
        tutorial.AddLabel("", {}, {.font = kOutlinedFont, .scale = 0.6f, .width = 1200, .z = kTutorialTextZ});
    continueLabel = tutorial.AddLabel("TAP TO CONTINUE", {},
                                      {.scale = 0.7f, .color = {255, 255, 0}, .visible = false, .z = kTutorialTextZ});
}

// Shows the first text, or with advance the next one. tutorialStep holds the index of the text to
// come, so a restart shows text 0 and leaves 1. Three taps then show texts 1, 2 and 3, and the
// fourth reads 4, which is past the last index, and ends the tutorial.
void FossilStoneAssembleLayer::SetupTutorialStep(bool advance) {
    int shown = 0;
    if (!advance) {
        // An earlier run may have left "LET'S PLAY!" here.
        continueLabel->setText("TAP TO CONTINUE");
        tutorialStep = 1;
    } else {
        shown = tutorialStep++;
        if (shown > kLastTutorialText) {
            // Replaces the index that was just raised; OnTouchBegan compares with this value to
            // tell the closing tap from the others.
            tutorialStep = kTutorialOver;
            tutorial.SetVisible(false);
            tutorialRules.SetVisible(false);
            GetMainLayer()->FossilStoneAssembleTutorialDone = true;
            ShowGemsInfo(true);
            ShowAnimalCollectionLink(true);
            return;
        }
        // The screen fills up along with the texts: the stone comes with the text about it, the
        // columns with the text about the parts, and the picture of the rules with the summary.
        switch (shown) {
        case 1: SetupNewStoneToAssemble(); break;
        case 2: ShowColumns(true); break;
        case 3:
            continueLabel->setText("LET'S PLAY!");
            ShowTutorialRules();
            break;
        default: break;
        }
    }

    const TutorialText& text = kTutorialTexts[shown];
    // The box has to be placed before the labels, because both take their places from it.
    tutorialBox->setPosition(FromCentre(0, text.boxY));
    tutorialLabel->setPosition(From(tutorialBox, 0, text.textAbove));
    continueLabel->setPosition(From(tutorialBox, 0, -140));

    // A box or text still animating from the step before is stopped first, so that the old action
    // does not work against the new one.
    tutorialBox->stopAllActions();
    tutorialBox->setVisible(true);
    tutorialBox->setScale(0);
    tutorialBox->setOpacity(200);
    tutorialBox->runAction(act::backOut(act::scaleTo(0.4f, 1)));
    tutorialLabel->stopAllActions();
    tutorialLabel->setText(text.text);
    tutorialLabel->setVisible(true);
    tutorialLabel->setOpacity(0);
    tutorialLabel->runAction(act::fadeIn(0.4f));
    // The hidden label takes no taps, so a text stays for at least this delay before it can be
    // passed.
    continueDelay = kContinueDelay;
    continueLabel->setVisible(false);
}

/// Part + stone = coin.
void FossilStoneAssembleLayer::ShowTutorialRules() {
    // The pictures are built on the first call only; later calls just show them again.
    if (tutorialRules.IsEmpty()) {
        const PictureOptions picture{.z = kTutorialTextZ};
        const TextOptions sign{.font = kOutlinedFont, .z = kTutorialTextZ};
        tutorialRules.AddPicture("ui_extinct_tutorial_stone_part.png", FromCentre(-300, 0), picture);
        tutorialRules.AddLabel("+", FromCentre(-150, 0), sign);
        tutorialRules.AddPicture("ui_extinct_tutorial_stone_assemble.png", FromCentre(0, 0), picture);
        tutorialRules.AddLabel("=", FromCentre(150, 0), sign);
        tutorialRules.AddPicture("ui_fossil_coin.png", FromCentre(300, 0), picture);
    }
    tutorialRules.SetVisible(true);
}

/// "TAP TO CONTINUE" comes a while after each text, and then pulses between half and full opacity.
void FossilStoneAssembleLayer::UpdateTutorial(float dt) {
    // There is nothing to pulse until CreateTutorial has made the label.
    if (!continueLabel) return;
    if (!continueLabel->isVisible()) {
        if (!CountDown(continueDelay, dt)) return;
        // The label appears at the opacity it last had, and its first move is to fade.
        continuePulse = -1;
        continueLabel->setVisible(true);
        return;
    }
    // The pulse is a change of 1 per second, down or up, so the way between full and half opacity
    // takes about half a second. Each end is clamped before the direction turns, so a long frame
    // cannot carry the opacity beyond it.
    float opacity = static_cast<float>(continueLabel->opacity()) / kOpaque + continuePulse * dt;
    if (continuePulse > 0 && opacity >= 1) {
        opacity = 1;
        continuePulse = -1;
    } else if (continuePulse < 0 && opacity <= 0.5f) {
        opacity = 0.5f;
        continuePulse = 1;
    }
    continueLabel->setOpacity(static_cast<int>(opacity * kOpaque));
}

// A tap advances the tutorial only while the continue label is visible. Such a tap is still passed
// on to the base class, except for the one that ends the tutorial away from the close button.
bool FossilStoneAssembleLayer::OnTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    if (continueLabel && continueLabel->isVisible()) {
        SetupTutorialStep(true);
        PlaySound("tap_tab");
        if (tutorialStep == kTutorialOver) {
            SetupAndShowTutorialHand();
            // The tap that ends the tutorial does nothing else, unless it closes the screen.
            if (!GameManagerBase::Instance().IsPointInNode(touch.location, closeButton, true, false)) return false;
        }
    }
    return OverlayLayer::OnTouchBegan(touch);
}

/// Points at the part of a random empty slot, for the first stone after the tutorial.
void FossilStoneAssembleLayer::SetupAndShowTutorialHand() {
    const MainLayer& zoo = *GetMainLayer();
    // The draw below repeats until it meets a type that is not done, so a finished stone has to
    // leave here or the loop would not end.
    if (zoo.IsFossilStoneAssembled()) return;
    int type = randomBelow(kTypeCount);
    while (zoo.FossilStoneAssemblePartDone[type]) type = randomBelow(kTypeCount);
    // The hand is made once and then pointed anew.
    if (!hand) hand = whileShown.AddPicture("hand.png", {}, {.z = kTextZ});
    PointHand(hand, From(columns[type].part, 40, -40), false);
}

} // namespace verdantia
