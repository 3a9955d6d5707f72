// The tables' tile sprite: body, face and the final position every motion ends at.
#include "table/TileSprite.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

namespace hall::table {

bool TileSprite::initTile(const std::string& body, const std::string& face, float faceY) {
    if (!initWithSpriteFrameName(body)) return false;
    setFace(face, faceY);
    return true;
}

void TileSprite::setFace(const std::string& face, float faceY) {
    mjtable::layFace(*this, {.at = {0, faceY}, .widthShare = 0.5f, .z = 0}, face);
}

// With `wait` only the target changes: the tile stays where it is until a motion ends or moveEnd
// is called.
void TileSprite::setFinalPosition(eng::Vec2 point, bool wait) {
    final_ = point;
    if (!wait) setPosition(point);
}

void TileSprite::moveEnd() {
    stopAllActions();
    setPosition(final_);
    setVisible(true);
}

void TileSprite::moveToFinalPosition(float seconds) { runMotion(eng::MoveTo::create(seconds, final_)); }

// Stopping first also drops the closing call of a motion still under way, so just the newest
// motion ends the tile. moveEnd reads final_ when it runs, so a target changed midway still
// decides where the tile rests.
void TileSprite::runMotion(eng::RefPtr<eng::FiniteTimeAction> motion) {
    stopAllActions();
    runAction(eng::Sequence::create(std::move(motion), eng::CallFunc::create(this, [this] { moveEnd(); })));
}

} // namespace hall::table
