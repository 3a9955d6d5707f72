// The deal of a Sichuan hand: four passes of 0.49 s in which each seat in turn, from the banker round, gets up to
// four more tiles (my own out of my hand's deal queue, the other seats' backs up to their whole hands of 14 for the
// banker and 13 for the others), every tile dealt taken off the wall count. When the passes are done it sorts my
// hand and ends the sequencer's deal step at once.
#pragma once

#include <eng/scene/Node.h>

#include <array>

#include "sichuan/rules/HandStart.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHGameStartSendCard : public eng::Node {
public:
    static constexpr int kPasses = start::kDealPasses;
    static constexpr int kPerPass = start::kPerPass;
    static constexpr float kFirstGap = 0.25f, kSeatGap = 0.08f; // a pass: 0.25 + 3 x 0.08 = 0.49 s
    static constexpr float kTileSeconds = 0.2f;

    static eng::RefPtr<XLCHGameStartSendCard> create() { return eng::make<XLCHGameStartSendCard>(); }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    int getPass() const { return pass_; }
    int dealtTo(int view) const { return view >= 0 && view < kSeats ? dealt_[view] : 0; }

    void start();
    void clear();

private:
    void nextSend();
    void sendPlayer(int k);

    XLCHGameLayer* parent_ = nullptr;
    int pass_ = 0;
    std::array<int, kSeats> dealt_{};
};

} // namespace hall::sichuan
