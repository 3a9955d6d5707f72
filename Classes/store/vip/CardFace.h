// The face of a card package: its card picture with the gems, the price row, the panel with what the package gives
// (gold with a count or days, the feature line), the value or the time left, the badge caption and the price. The
// VIP dialog's card page draws it on each card; the card-package offer draws it once, a little differently.
#pragma once

#include <eng/scene/Node.h>

namespace hall {

struct LFCardPackageItem;

enum class CardVariant { Page, Offer };

// Draws the face on `base`. `heldTime` is the time left on the player's card of this kind (0: not held); the page
// shows it instead of the value line. False when the kind is not one the store sells (61 to 63): then only the
// picture, gems, price row, panel and badge are drawn, and the card is not to be bought.
bool drawCardFace(eng::Node& base, const LFCardPackageItem& item, CardVariant variant, int heldTime);

} // namespace hall
