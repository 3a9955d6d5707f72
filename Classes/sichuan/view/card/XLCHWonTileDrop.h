// How a won tile lands in a won row, mine or an opponent's: shown a little above its place, it waits, bounces up and
// drops into place; and the same tile laid straight in place when a show is cut short before it landed.
#pragma once

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Node.h>

#include <functional>

namespace hall::sichuan {

struct XLCHWonTileDrop {
    static constexpr float kWait = 0.15f, kRiseTime = 0.1f, kSettleTime = 0.05f;
    float from = 40; // how far above its place the tile shows
    float rise = 10; // how far it bounces up before it drops

    void run(eng::Node& tile, eng::Vec2 place, eng::Node* owner, std::function<void()> landed) const {
        tile.stopAllActions();
        tile.setVisible(true);
        tile.setPosition(place + eng::Vec2(0, from));
        tile.runAction(eng::Sequence::create({eng::DelayTime::create(kWait), eng::MoveBy::create(kRiseTime, {0, rise}),
                                              eng::MoveTo::create(kSettleTime, place),
                                              eng::CallFunc::create(owner, std::move(landed))}));
    }
    static void land(eng::Node& tile, eng::Vec2 place) {
        tile.stopAllActions();
        tile.setVisible(true);
        tile.setPosition(place);
    }
};

} // namespace hall::sichuan
