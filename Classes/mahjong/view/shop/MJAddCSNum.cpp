// The two-player table's God-of-Wealth counter: the shared meter with this table's places and links.
#include "mahjong/view/shop/MJAddCSNum.h"

#include <eng/scene/Director.h>

#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/MJGameLayer.h"
#include "table/seats/WonGoldBurst.h"

namespace hall::mahjong {

// Sets the shared meter up for this table: the counter and its burst are placed from the middle of
// the visible height, while the stars and the first burst stand at fixed points. The meter then
// pulls what it shows through two lambdas. They read the logic and the parent when called, not
// now, so both may be set after init.
bool MJAddCSNum::init() {
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    const table::WealthMeterLook look{.counter = {kX, visible.height / 2 - kBelowMiddle},
                                      .stars = {kStars[0], kStars[1], kStars[2]},
                                      .pieceScale = 1,
                                      .starFrom = kStarFrom,
                                      .starTo = kStarTo,
                                      .firstBurst = kFirstBurst,
                                      .counterBurst = {kX, visible.height / 2 + kBurstAboveMiddle},
                                      .counterBurstFile = kBurstCounter};
    if (!initMeter(look)) return false;
    setLinks({.progress = [this]() -> std::optional<int> {
                  MJGameLogic* game = logic();
                  // Before login has finished there is no value at all, which the meter can tell
                  // from a real progress of 0.
                  if (!game || !game->getLoginFinish()) return std::nullopt;
                  return game->getCSNumProgress();
              },
              .button = [this]() -> eng::Sprite* {
                  MJDeskMenu* menu = parent_ ? parent_->getMJDeskMenu() : nullptr;
                  return menu ? menu->getCSSprite() : nullptr;
              },
              .effectsAllowed = nullptr});
    return true;
}

// A logic set directly wins over the table layer's; with neither the result is null, so the caller
// must test it.
MJGameLogic* MJAddCSNum::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

void MJAddCSNum::addUserGoldAction() { table::WonGoldBurst::play(*this, kMyHead, eng::toNumber(Z::Particles)); }

} // namespace hall::mahjong
