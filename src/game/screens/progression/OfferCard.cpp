/*
 * Places the parts of a card relative to its background picture, which also gives the item's
 * width. Without an icon name, offerIcon stays null, so subclasses must check it.
 */
#include "game/screens/progression/OfferCard.h"

namespace verdantia {

void OfferCard::Build(ButtonTag tag, const Face& face) {
    setTag(tag);
    card = AddPicture(face.card, Units(0, 24), {.z = 63});
    if (!face.icon.empty()) offerIcon = AddPicture(face.icon, From(card, 0, 74), {.z = 67});
    AddLabel(face.title, From(card, 0, 292), {.scale = 0.6f, .z = 66});
    AddLabel(face.description, From(card, 0, -160), {.scale = 0.5f, .width = 400, .z = 66});
    CreateMenuItem(Units(0, -286), face.currencyIcon, face.caption, tag, "btn2");
}

} // namespace verdantia
