// The weave-forming effect of the Sichuan table: when a seat pengs, kongs on a discard or kongs in hand, a copy of the
// new weave pops in where it lands in that seat's row of weaves, with a flash and a spray of light; when a peng turns
// into an added kong, the flash and the light play over that weave. After 1.5 s the seat's own row shows the weave
// for good. The seat's hand view lays a new weave hidden, so the end of the effect is what reveals it: an effect cut
// short by the next one, or by the clearing of the hand, reveals its seat's row at once.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

#include "sichuan/protocol/GameRecords.h"

namespace hall::mjtable {
class MeldRow;
}

namespace hall::sichuan {

class XLCHCardStand;
class XLCHGameLayer;

class XLCHMyOpAnima : public eng::Node {
public:
    static constexpr int kCopyTag = 30;
    static constexpr int kCopyZ = 6, kFlashZ = 0, kParticleZ = 0;
    static constexpr float kShowAfter = 0.06f;  // the copy and the flash appear this long after the start
    static constexpr float kLasts = 1.5f;       // until the row shows the weave
    static constexpr float kSideShrink = 0.07f; // a side seat's weaves shrink by this much per place along the row
    static constexpr const char* kFlashPicture = "xlch_op_effect_mf.png";
    static constexpr const char* kParticleFile = "action/gameCpgEffect/xlch_op_effect.plist";
    static constexpr const char* kSound = "game_p_tanpai";

    static eng::RefPtr<XLCHMyOpAnima> create() { return eng::make<XLCHMyOpAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // The effect of one acting seat's operation, after that seat's hand view has taken it in. Pass, chow and ting show
    // nothing; wins are not this effect's.
    void start(const XLCH_MSG_SC_OperateResult& record, int view);
    // Stops the effect and reveals every seat's row, so that no weave stays hidden (the clearing of the hand).
    void clear();

    int getView() const { return view_; }
    std::uint32_t getAction() const { return action_; }
    std::uint8_t getTile() const { return tile_; }
    // Whether an effect runs whose seat's row still hides its new weave.
    bool isRunning() const { return pendingView_ >= 0; }

private:
    void opEffectStart();
    void opEffectJiaGang();
    void opEffectEnd();
    // The flash, the light and the sound over a weave laid at `at` in the acting seat's perspective `k`, and the
    // end 1.5 s later.
    void burst(const eng::Node& weave, eng::Vec2 at, float k);
    void stopEffect();
    mjtable::MeldRow* rowOf(int view) const;
    XLCHCardStand* jiaGangOf(int view, std::uint8_t tile) const;
    eng::RefPtr<XLCHCardStand> copyOf(int view, int count) const;
    void displayAllStand(int view) const;
    // A point of a row's space in this node's.
    eng::Vec2 fromRow(const mjtable::MeldRow& row, eng::Vec2 point) const;

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    int view_ = 0;
    std::uint32_t action_ = 0;
    std::uint8_t tile_ = 0;
    int pendingView_ = -1;
};

} // namespace hall::sichuan
