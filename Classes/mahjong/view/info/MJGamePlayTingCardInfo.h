// My winning tiles on the two-player table: the shared winning-tiles panel filled from the ting record, with the
// desk pictures of the tiles, and my hand told on which side the panel ended so its ting cancel button keeps clear.
#pragma once

#include "mahjong/rules/Records.h"
#include "table/info/TingCardPanel.h"

namespace hall::mahjong {

class MJMyCardLayer;

class MJGamePlayTingCardInfo : public table::TingCardPanel {
public:
    // A panel whose left edge lies left of this tells my hand to put its cancel button on the right.
    static constexpr float kCancelSideEdge = 250;

    // Null when the panel cannot be built. The flag changes nothing on the panel.
    static eng::RefPtr<MJGamePlayTingCardInfo> create(MJMyCardLayer* hand, const tagTingHuCard& record, eng::Vec2 point,
                                                      bool choosing);
    using TingCardPanel::init;
    virtual bool init(MJMyCardLayer* hand, const tagTingHuCard& record, eng::Vec2 point);
    virtual MJMyCardLayer* getParentLayer() const { return hand_; }
    virtual void setParentLayer(MJMyCardLayer* hand) { hand_ = hand; }
    const tagTingHuCard& getRecord() const { return record_; }

private:
    MJMyCardLayer* hand_ = nullptr;
    tagTingHuCard record_;
};

} // namespace hall::mahjong
