// The two ting badges.
#include "mahjong/view/info/MJGamePlayTingStatus.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/scene/Director.h>

#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Places a badge for either side and fades it in from zero opacity after that side's delay. Each
// badge is found again by its tag, so a repeated declaration replaces the old one. Hiding applies
// to mine alone and only fades it: the node stays a child and can be faded back until clear
// removes it.
const char* const kMine = "game_status_ting1.png";
const char* const kOpponent = "game_status_ting.png";
constexpr int kBadgeZ = 6;
} // namespace

bool MJGamePlayTingStatus::init() {
    if (!eng::Node::init()) return false;
    size_ = eng::Director::instance().getVisibleSize();
    return true;
}

void MJGamePlayTingStatus::setTingStatus(int view) {
    const bool mine = view == 0;
    const Tag tag = mine ? Tag::Mine : Tag::Opponent;
    removeChildByTag(tag);
    const eng::Vec2 at =
        mine ? eng::Vec2(size_.width / 2, kMyY) : eng::Vec2(size_.width / 2 + kOpponentX, size_.height - kOpponentDrop);
    eng::RefPtr<eng::Sprite> badge = MyPixoUtils::addImageWithFrameName(this, mine ? kMine : kOpponent, at,
                                                                        {0.5f, 0.5f}, kBadgeZ, static_cast<int>(tag));
    if (!badge) return;
    badge->setOpacity(0);
    badge->runAction(eng::Sequence::create(eng::DelayTime::create(mine ? kMyDelay : kOpponentDelay),
                                           eng::FadeTo::create(kFade, 255)));
}

void MJGamePlayTingStatus::hideMyTingStatus(bool hide) {
    eng::Node* badge = getChildByTag(Tag::Mine);
    if (!badge) return;
    // A fade-in still waiting on its delay would otherwise bring the badge back after it was
    // hidden.
    badge->stopAllActions();
    badge->runAction(eng::FadeTo::create(kFade, hide ? 0 : 255));
}

} // namespace hall::mahjong
