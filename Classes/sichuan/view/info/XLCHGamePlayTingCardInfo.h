// My winning tiles on the Sichuan table: the shared winning-tiles panel filled from a 28-byte winning-tile record,
// each tile with its multiple and how many of it are still unseen, over my hand at the point it is given.
#pragma once

#include "sichuan/protocol/Shapes.h"
#include "table/info/TingCardPanel.h"

namespace hall::sichuan {

class XLCHMyCardLayer;

class XLCHGamePlayTingCardInfo : public table::TingCardPanel {
public:
    // Null when the panel cannot be built. The flag changes nothing on the panel.
    static eng::RefPtr<XLCHGamePlayTingCardInfo> create(XLCHMyCardLayer* hand, const XLCH_tagTingHuCard& record,
                                                        eng::Vec2 point, bool choosing);
    using TingCardPanel::init;
    virtual bool init(XLCHMyCardLayer* hand, const XLCH_tagTingHuCard& record, eng::Vec2 point);
    virtual XLCHMyCardLayer* getParentLayer() const { return hand_; }
    virtual void setParentLayer(XLCHMyCardLayer* hand) { hand_ = hand; }
    const XLCH_tagTingHuCard& getRecord() const { return record_; }

private:
    XLCHMyCardLayer* hand_ = nullptr;
    XLCH_tagTingHuCard record_;
};

} // namespace hall::sichuan
