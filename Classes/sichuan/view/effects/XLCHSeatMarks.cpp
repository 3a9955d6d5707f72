// The choosing bubbles at the seats.
#include "sichuan/view/effects/XLCHSeatMarks.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>

namespace hall::sichuan {

namespace {
constexpr int kDotCount = 3;
constexpr float kDotGap = 14, kDotStep = 0.2f;
} // namespace

// Views 1 and 3 take a fixed x and follow only the height of the visible area, while view 2 and
// the default follow both; a view outside 1 to 3 falls to the default point.
eng::Vec2 XLCHSeatMarks::seatPoint(int view, eng::Size visible) {
    const float cx = visible.width / 2, cy = visible.height / 2;
    switch (view) {
    case 1:
        return {660, cy + 68};
    case 2:
        return {cx, cy + 180};
    case 3:
        return {133, cy + 75};
    default:
        return {cx, cy - 115};
    }
}

eng::RefPtr<eng::Sprite> XLCHSeatMarks::choosing(const std::string& frame, int view, eng::Size visible) {
    eng::RefPtr<eng::Sprite> mark = eng::Sprite::createWithSpriteFrameName(frame);
    if (!mark) return nullptr;
    mark->setPosition(seatPoint(view, visible));
    const eng::Size m = mark->getContentSize();
    for (int j = 0; j < kDotCount; ++j)
        if (eng::RefPtr<eng::Sprite> dot = eng::Sprite::createWithSpriteFrameName("xlch_game_dis_status_d.png")) {
            dot->setAnchorPoint({0, 0.5f});
            dot->setPosition(m.width + kDotGap * static_cast<float>(j), m.height / 2);
            dot->setVisible(false);
            // Each dot's cycle lasts 0.2 * (j + 1) + 0.2 * (3 - j) = 0.8 s whatever j is, which
            // keeps the three in step: they show at 0.2, 0.4 and 0.6 s and hide together at 0.8 s.
            // Changing one delay alone would make them drift apart.
            dot->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::DelayTime::create(kDotStep * static_cast<float>(j + 1)), eng::Show::create(),
                eng::DelayTime::create(kDotStep * static_cast<float>(kDotCount - j)), eng::Hide::create())));
            mark->addChild(dot);
        }
    return mark;
}

} // namespace hall::sichuan
