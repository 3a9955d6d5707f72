// The wings and flashes of a new banker's entry.
#include "table/bets/seats/EntryLights.h"

#include <eng/action/Actions.h>

#include "table/bets/seats/BankerSeat.h"

namespace hall::bets {

namespace {
// Makes the light sprites of a banker's entry and starts their timed actions. A wing is returned
// for the caller to place in the scene, while the flashes are added to the given parent and remove
// themselves. One description of the flight serves both wings, with a sign turning it round for
// the mirrored one.
constexpr float kWingScale = 0.2f, kWingTurn = 60, kWingRise = 160;
constexpr std::uint8_t kWingAlpha = 120;
} // namespace

eng::RefPtr<eng::Sprite> lightSprite(const char* frame) {
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
    // A missing frame gives null, which both users of this helper test for.
    if (sprite) sprite->setBlendFunc(kLighten);
    return sprite;
}

eng::RefPtr<eng::Sprite> entryWing(const WingLook& look, bool mirrored, bool mine, eng::Vec2 at) {
    eng::RefPtr<eng::Sprite> sprite = lightSprite(BankerSeat::kWing);
    if (!sprite) return nullptr;
    const float side = mirrored ? -1.0f : 1.0f; // the mirrored wing turns and moves the other way
    sprite->setFlippedX(mirrored);
    // The anchor is mirrored along with the picture: a plain anchor x of 0.3 becomes 0.7, so both
    // wings hinge at matching points.
    sprite->setAnchorPoint(mirrored ? eng::Vec2{1 - look.plainAnchor.x, look.plainAnchor.y} : look.plainAnchor);
    sprite->setPosition(at);
    sprite->setScale(kWingScale);
    sprite->setRotation(-kWingTurn * side);
    sprite->setOpacity(mirrored || mine ? kWingAlpha : look.plainOthersAlpha);
    auto turn = [side](float seconds, float degrees) { return eng::RotateBy::create(seconds, degrees * side); };
    // The wing starts at -60 degrees and opens by 80, to 20. The steps after it are relative too,
    // so changing one shifts every later angle.
    eng::RefPtr<eng::FiniteTimeAction> open =
        eng::Spawn::create(eng::ScaleTo::create(0.5f, 1), eng::FadeTo::create(0.5f, 255), turn(0.5f, 80),
                           eng::MoveBy::create(0.35f, {-20 * side, 0}));
    // The last flap: the plain wing of another player's entry stays faintly lit, every other wing fades out.
    const std::uint8_t last = mirrored || mine ? 0 : 60;
    eng::RefPtr<eng::FiniteTimeAction> rise =
        eng::Spawn::create(turn(0.3f, -50), eng::FadeTo::create(0.3f, last), eng::MoveBy::create(0.3f, {0, kWingRise}));
    eng::RefPtr<eng::Action> flight;
    if (mine)
        flight = eng::Sequence::create(open, turn(0.1f, -30), turn(0.35f, -15),
                                       eng::Spawn::create(turn(0.35f, 45), eng::FadeTo::create(0.35f, 120)),
                                       eng::DelayTime::create(0.15f), rise);
    else
        flight = eng::Sequence::create(
            open, eng::Spawn::create(mirrored ? turn(0.2f, -10) : turn(0.2f, -15), eng::FadeTo::create(0.2f, 120)),
            eng::DelayTime::create(0.15f), rise);
    sprite->runAction(flight);
    return sprite;
}

void addEntryFlashes(eng::Node& parent, eng::Vec2 fadingAt, eng::Vec2 spinningAt, int z) {
    if (eng::RefPtr<eng::Sprite> flash = lightSprite(BankerSeat::kFlash)) {
        flash->setPosition(fadingAt);
        flash->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::RemoveSelf::create()));
        parent.addChild(flash, z);
    }
    // Grows from 0.6 to full size, then shrinks to nothing over a quarter turn. Its 0.1 and 0.4
    // seconds match the other flash's 0.5, so both leave together.
    if (eng::RefPtr<eng::Sprite> flash = lightSprite(BankerSeat::kFlash)) {
        flash->setPosition(spinningAt);
        flash->setScale(0.6f);
        flash->runAction(
            eng::Sequence::create(eng::ScaleTo::create(0.1f, 1),
                                  eng::Spawn::create(eng::ScaleTo::create(0.4f, 0), eng::RotateBy::create(0.4f, 90)),
                                  eng::RemoveSelf::create()));
        parent.addChild(flash, z + 1);
    }
}

} // namespace hall::bets
