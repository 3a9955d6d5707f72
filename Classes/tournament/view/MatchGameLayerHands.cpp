// The tournament table layer's share of the table's display that plays the hand: my hand (tag 16, z 13), the
// opponent's hand (18, 10), the discards (14, 11), my claim show (17, 17), the claim banners (7, 19), the enlarged
// last discard (8, 18), the ting marker (15, 16), the win show (25, 24), the props bar (11, 12) and its see-through
// (12, 15) and block (13, 23) effects. Each is the two-player view with this table's data, found under its tag, and
// the hand's calls reach it through the shared hand views, which skip a view that is not there.
//
// None of them is on this table yet: `initHandViews` builds nothing and every getter finds nothing, so that a hand
// runs through its steps with an empty middle.
#include "tournament/view/MatchGameLayer.h"

#include "mahjong/view/HandViewsImpl.h"

namespace hall::mahjong {
template class HandViews<tournament::MatchTableView>;
} // namespace hall::mahjong

namespace hall::tournament {

using namespace mahjong;

void MatchGameLayer::initHandViews() {}
void MatchGameLayer::clearHandViews() {}
void MatchGameLayer::clearHandEffects() {}

MJMyCardLayer* MatchGameLayer::getMyCardLayer() const { return child<MJMyCardLayer>(MatchTag::MyCard); }
MJPlayerCardLayer* MatchGameLayer::getPlayerCardLayer() const { return child<MJPlayerCardLayer>(MatchTag::PlayerCard); }
MJGameThrowCard* MatchGameLayer::getThrowCardOnDesk() const { return child<MJGameThrowCard>(MatchTag::ThrowCard); }
MJMyOpAnima* MatchGameLayer::getMyOpAnima() const { return child<MJMyOpAnima>(MatchTag::MyOpAnima); }
MJGamePlayOpTipManage* MatchGameLayer::getMJGamePlayOpTipManage() const {
    return child<MJGamePlayOpTipManage>(MatchTag::OpTipManage);
}
MJGamePlayOutCardTip* MatchGameLayer::getMJGamePlayOutCardTip() const {
    return child<MJGamePlayOutCardTip>(MatchTag::OutCardTip);
}
MJGamePlayTingStatus* MatchGameLayer::getGameTingStatus() const {
    return child<MJGamePlayTingStatus>(MatchTag::TingStatus);
}
MJHuAnima* MatchGameLayer::getHuAnima() const { return child<MJHuAnima>(MatchTag::HuAnima); }
MJGamePlayDJManage* MatchGameLayer::getMJGamePlayDJManage() const {
    return child<MJGamePlayDJManage>(MatchTag::DJManage);
}
MJGamePlayDJTS* MatchGameLayer::getMJGamePlayDJTSEffect() const { return child<MJGamePlayDJTS>(MatchTag::DJTouShi); }
MJGamePlayDJZD* MatchGameLayer::getMJGamePlayDJZDEffect() const { return child<MJGamePlayDJZD>(MatchTag::DJZheDang); }

void MatchGameLayer::tingHideMine(bool hide) {
    if (MJGamePlayTingStatus* ting = getGameTingStatus()) ting->hideMyTingStatus(hide);
}

// The panel of winning tiles comes with my hand.
eng::RefPtr<eng::Node> MatchGameLayer::createTingCardInfo(const tagTingHuCard&, float, float, bool) const {
    return nullptr;
}

void MatchGameLayer::myClear() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->clear();
}

void MatchGameLayer::huAnimClear() {
    if (MJHuAnima* win = getHuAnima()) win->clear();
}

} // namespace hall::tournament
