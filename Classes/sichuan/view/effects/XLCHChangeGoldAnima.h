// The gold changes of one kind at the Sichuan table: each seat's gain or loss shown beside it, then my own change
// flying to the score-flow corner and my running gold of the hand refreshed. The kong effects, the win show and the
// end checks show their kinds through it; one kind shows at a time, a new one replacing the last at once.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHChangeGoldAnima : public eng::Node {
public:
    static eng::RefPtr<XLCHChangeGoldAnima> create() { return eng::make<XLCHChangeGoldAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // Shows every seat's amount of a gold kind (a single bit from 1 to 4096; anything else shows nothing).
    void showPlayerChangeGoldAnima(std::uint32_t kind);
    void clear();

private:
    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    int mySign_ = 1; // 1 I gained, -1 I lost, 0 no change
};

} // namespace hall::sichuan
