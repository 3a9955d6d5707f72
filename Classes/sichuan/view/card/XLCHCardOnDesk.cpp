// The discards' pictures per view and variant.
#include "sichuan/view/card/XLCHCardOnDesk.h"

#include <algorithm>

#include "sichuan/view/card/XLCHCard.h"
#include "utils/text/Printed.h"

namespace hall::sichuan {

using mjtable::FaceSize;
using mjtable::TilePlacement;

namespace {
// Builds a discard as one sprite: a base picture chosen by view and variant, the tile's face laid
// on it, and a hidden overlay that marks it. placement and overlayFrame limit the variant in the
// same way, so base and overlay fit each other. init has to succeed before marking can work, since
// it adds the overlay and stores the tile that later calls are compared with. The overlay's
// opacity is itself the mark's state.
bool isView(int view) { return view >= 0 && view <= 3; }
// Views 0 and 2 vary by column and the side views by row. A variant past either end takes the
// nearest picture.
int variantOf(int view, int variant) {
    return std::clamp(variant, 0, (view % 2 == 0 ? XLCHCardOnDesk::kColumns : XLCHCardOnDesk::kRows) - 1);
}
} // namespace

TilePlacement XLCHCardOnDesk::placement(int view, int variant) {
    if (!isView(view)) return {};
    const int a = variantOf(view, variant);
    const float af = static_cast<float>(a);
    switch (view) {
    case 0:
        // The lean falls by 1.5 per column and reaches zero at variant 3; variant 1 gives 4.5 -
        // 1.5 = 3.
        return {.frame = printed("four_mj_0_desk_a%d.png", a),
                .face = {.size = FaceSize::Small,
                         .at = {a <= 3 ? 16 : 19.5f, 13},
                         .scale = {1, 0.88f},
                         .skew = {4.5f - 1.5f * af, 0}}};
    case 2:
        // The opposite seat leans the other way as the variant grows: variant 1 gives 1.5 - 3 =
        // -1.5.
        return {.frame = printed("four_mj_2_desk_a%d.png", a),
                .face = {.size = FaceSize::Small,
                         .at = {a <= 1 ? 14.f : 13.f, 10},
                         .scale = {0.76f, 0.55f},
                         .skew = {1.5f * af - 3, 0}}};
    default: {
        // The side seats share one picture, the left seat's mirrored (its face is not); the face lies on the
        // picture's face band, beside its edge and back.
        const bool left = view == 3;
        // The two sides' skews are not plain opposites: variant 1 gives -8 on the left but 10 on
        // the right, so one cannot be had by negating the other.
        return {.frame = printed("four_mj_1_desk_a%d.png", a),
                .mirror = left,
                .face = {.size = FaceSize::Small,
                         .anchor = {0.5f, 0.5f},
                         .at = left ? eng::Vec2(12.5f, 13) : eng::Vec2(21.5f, 13),
                         .scale = {0.75f, 0.98f},
                         .skew = {0, left ? -2 * (af + 3) : 2 * (af + 4)},
                         .rotation = left ? 90.f : -90.f}};
    }
    }
}

std::string XLCHCardOnDesk::overlayFrame(int view, int variant) {
    if (!isView(view)) return {};
    return printed("four_mj_%d_desk_b%d.png", view == 3 ? 1 : view, variantOf(view, variant));
}

// An unknown view or a missing base picture fails the whole tile. A missing overlay does not: the
// tile is shown but can never be marked.
bool XLCHCardOnDesk::init(int view, int variant, std::uint8_t tile) {
    const TilePlacement place = placement(view, variant);
    if (place.frame.empty() || !initWithSpriteFrameName(place.frame)) return false;
    // The left seat's tiles are placed by their bottom right corner, the others by their bottom
    // left.
    setAnchorPoint({view == 3 ? 1.f : 0.f, 0});
    mjtable::dressTile(*this, place, XLCHCard::faceOf(place.face.size, tile));
    if (eng::RefPtr<eng::Sprite> overlay = eng::Sprite::createWithSpriteFrameName(overlayFrame(view, variant))) {
        overlay->setAnchorPoint({0, 0});
        overlay->setPosition(0, 0);
        // The left seat borrows the right seat's overlay too, so it needs the same mirroring as
        // the base.
        overlay->setFlippedX(place.mirror);
        overlay->setOpacity(0);
        addChild(overlay, 0, kOverlayTag);
    }
    tile_ = tile;
    return true;
}

// One call with a tile and true, made on every discard, marks the equal ones and also unmarks the
// rest. With false the mark goes whatever tile is passed.
void XLCHCardOnDesk::changeSelOnDeskCardStatus(std::uint8_t tile, bool on) {
    if (eng::Node* overlay = getChildByTag(kOverlayTag)) overlay->setOpacity(on && tile == tile_ ? kMarkedOpacity : 0);
}

bool XLCHCardOnDesk::isMarked() const {
    const eng::Node* overlay = getChildByTag(kOverlayTag);
    return overlay && overlay->getOpacity() > 0;
}

} // namespace hall::sichuan
