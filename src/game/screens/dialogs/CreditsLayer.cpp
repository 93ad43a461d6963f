/*
 * Fills the credits window with three team headings and a row of three game icons, both laid out
 * from the constant tables at the top. OnShow builds the content and gives each icon a tag counted
 * from FirstCreditsGame, and MenuCallback turns a tapped tag back into the same table index to
 * open that game's store page.
 */
#include "game/screens/dialogs/CreditsLayer.h"

#include "framework/ui/PromotedGame.h"
#include "game/app/GameManager.h"

namespace verdantia {

namespace {

struct Credit {
    const char* heading;
    const char* team;
    float y;
};

constexpr Credit kCredits[] = {
    {"ART & DESIGN", "The Quillmoor Paint Shed", 230},
    {"PROGRAMMING", "The Quillmoor Engine Room", 80},
    {"TESTING", "The Quillmoor Bug Keepers", -70},
};

/// From left to right.
constexpr PromotedGame kGames[] = {PromotedGame::Bakery, PromotedGame::Mine, PromotedGame::Orchard};
/// Any larger and the icons would reach over the window's frame.
constexpr float kGameIconScale = 0.8f;

} // namespace

void CreditsLayer::init() {
    MessageWindowLayer::init();
    SetTitle("CREDITS");
}

void CreditsLayer::OnShow() {
    whileShown.AddParagraph("Greetings from the dev team!", FromCentre(0, 340), {.scale = 0.6f});
    for (const Credit& credit : kCredits) {
        const Label* heading = whileShown.AddLabel(credit.heading, FromCentre(0, credit.y), {.scale = 0.6f});
        whileShown.AddLabel(credit.team, From(heading, 0, -60), {.scale = 0.7f, .color = color::kValueYellow});
    }

    whileShown.AddParagraph("Want to try out other idle games too?", FromCentre(0, -220), {.scale = 0.6f});
    // The offset index - 1 centres a row of exactly three icons, at x = -260, 0 and 260. A fourth
    // game would need another offset, and a tag still within LastCreditsGame.
    for (int index = 0; index < std::ssize(kGames); ++index) {
        whileShown.AddPicture(PromotedGameIcon(kGames[index]), FromCentre(260 * static_cast<float>(index - 1), -380),
                              {.scale = kGameIconScale, .tag = TagAt(ButtonTag::FirstCreditsGame, index)});
    }
    MessageWindowLayer::OnShow();
}

void CreditsLayer::MenuCallback(Node* sender) {
    // Tags outside the range give no index, so other buttons go straight on to the base class.
    if (const auto index = TagIndex(TappedTag(sender), ButtonTag::FirstCreditsGame, ButtonTag::LastCreditsGame)) {
        sharedGameManager().OpenAppStore(static_cast<int>(kGames[*index]), true);
    }
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
