/*
 * Advertises the game chosen through SetupForGame and opens its store page on a tap. OnShow and
 * MenuCallback both read the stored game, so the advert and the link agree.
 */
#include "game/screens/dialogs/GameLinkLayer.h"

#include "game/app/GameManager.h"

namespace verdantia {

namespace {

struct Advert {
    const char* tagline;
    const char* picture;
};

// The switch has no default, which lets a compiler warn when a new game has no advert.
Advert AdvertFor(PromotedGame game) {
    switch (game) {
    case PromotedGame::Orchard:
        return {"Grow one seed into the sweetest orchard in the valley in Pippin Hill!", "game_picture_orchard.png"};
    case PromotedGame::Mine:
        return {"Dig ever deeper and strike it rich while you sleep in Glimmerdeep!", "game_picture_mine.png"};
    case PromotedGame::Bakery:
        return {"Bake your way from one oven to a cake empire in Crumb Corner!", "game_picture_bakery.png"};
    }
    // Reached for a value outside the enum's named games; the strings are empty rather than null.
    return {"", ""};
}

} // namespace

void GameLinkLayer::init() {
    MessageWindowLayer::init();
    SetTitle("THERE'S MORE");
}

void GameLinkLayer::CreateMenuItems(MenuItems& items) {
    AddButton(items, ButtonTag::OpenStore, "Let's Go", FromCentre(0, kButtonY), {.scale = 0.8f});
}

void GameLinkLayer::OnShow() {
    const Advert advert = AdvertFor(game);
    whileShown.AddParagraph(advert.tagline, FromCentre(0, 340));
    whileShown.AddPicture(advert.picture, FromCentre(0, kButtonY + 380));
    MessageWindowLayer::OnShow();
}

void GameLinkLayer::MenuCallback(Node* sender) {
    // The enum's numeric value is what identifies the game to the store call, so renumbering
    // PromotedGame would change which page opens.
    if (TappedTag(sender) == ButtonTag::OpenStore) sharedGameManager().OpenAppStore(static_cast<int>(game), true);
    MessageWindowLayer::MenuCallback(sender);
}

} // namespace verdantia
