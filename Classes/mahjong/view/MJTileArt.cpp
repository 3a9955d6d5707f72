// Tile pictures as nodes.
#include "mahjong/view/MJTileArt.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>

#include "table/mahjong/view/TileArt.h"

namespace hall::mahjong {

// The face sits on the body's vertical middle line, raised by faceY, and takes half of the body's
// width; the picture's scale goes to the placement as a whole.
mjtable::TilePlacement placementOf(const TilePicture& picture) {
    return {
        .frame = picture.body, .face = {.at = {0, picture.faceY}, .widthShare = 0.5f, .z = 0}, .scale = picture.scale};
}

eng::RefPtr<eng::Sprite> pictureNode(const TilePicture& picture) {
    return mjtable::buildTile(placementOf(picture), picture.face);
}

eng::RefPtr<eng::Sprite> tileNode(TileFamily family, std::uint8_t code, const TilePictureSet& set) {
    return pictureNode(MJCard::cardPicture(family, code, set));
}

eng::RefPtr<eng::Sprite> backNode(TileBack back, const TilePictureSet& set) {
    return pictureNode(MJCard::backPicture(back, set));
}

namespace {
// With seconds = 5 the whole show lasts 0.5 + 0.1 + 5 + 1 = 6.6 seconds before off runs.
constexpr float kEggWait = 0.5f, kEggFadeIn = 0.1f, kEggFadeOut = 1;
}

void coverWithEgg(eng::Sprite& tile, const char* frame, eng::Vec2 at, int z, int tag, int seconds, bool startHidden,
                  std::function<void()> off) {
    auto* egg = tile.getChildByTag<eng::Sprite>(tag);
    // The egg is made once and found again by its tag, so later calls keep the first frame,
    // position and z. If the frame is missing, nothing is shown and off does not run.
    if (!egg) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName(frame);
        if (!made) return;
        made->setAnchorPoint({0, 0});
        made->setPosition(at);
        if (startHidden) made->setOpacity(0);
        tile.addChild(made, z, tag);
        egg = made.get();
    }
    // A sequence left from an earlier call is dropped together with its off; otherwise two fades
    // would work on the same opacity.
    egg->stopAllActions();
    egg->setVisible(true);
    // A reused egg may have been stopped while opaque, so a hidden start resets it here as well.
    if (startHidden) egg->setOpacity(0);
    egg->runAction(eng::Sequence::create(eng::DelayTime::create(kEggWait), eng::FadeTo::create(kEggFadeIn, 255),
                                         eng::DelayTime::create(static_cast<float>(seconds)),
                                         eng::FadeTo::create(kEggFadeOut, 0),
                                         eng::CallFunc::create(&tile, std::move(off))));
}

void uncoverEgg(eng::Sprite& tile, int tag) {
    if (eng::Node* egg = tile.getChildByTag(tag)) {
        // Stopping the sequence also cancels its off. The hidden egg stays a child of the tile for
        // the next coverWithEgg.
        egg->stopAllActions();
        egg->setVisible(false);
    }
}

} // namespace hall::mahjong
