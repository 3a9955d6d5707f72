// The show of a win at the Sichuan table, played as a queue of steps of fixed lengths (the hand's sequencer holds its
// win step for exactly the sum of them): for my win, the lightning over the screen and my banner; for another seat's
// win, the provider's banners of the win kind and the winner's; for several winners on one discard, a banner at each;
// then the gold change of the win, a call transfer when one follows, and a closing pause. A new win cuts a running show
// off; the show clears itself when its queue is done.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "sichuan/protocol/GameRecords.h"
#include "utils/Property.h"

namespace hall::sichuan {

class XLCHGameLayer;

namespace XLCHHuProcess {
inline constexpr int kNone = 0;
inline constexpr int kCardDown = 1, kMyLight = 2, kHandDown = 3, kAfterKongTip = 4, kSeveralTip = 5, kWinnerTip = 6,
                     kDiscardLight = 7, kOtherCardDown = 8, kOtherCardLight = 9, kOtherHandDown = 10, kGold = 11,
                     kTransferTip = 12, kTransferGold = 13, kPause = 14;
} // namespace XLCHHuProcess

namespace XLCHHuMode {
inline constexpr int kNone = 0, kMine = 1, kOther = 2, kSeveral = 3;
} // namespace XLCHHuMode

class XLCHHuAnima : public eng::Node {
public:
    static constexpr std::uint32_t kAfterKong = 0x1000, kKongFlower = 0x200, kRobKong = 0x100, kSelfDrawn = 0x10,
                                   kOnDiscard = 0x8, kTransfer = 0x400, kSeveral = 0x800;
    inline static const char* const kOtherSelfDrawnSound = "xlch/xlch_hu_zm_effect";
    inline static const char* const kLightningSound = "game_effect_16";

    // The seats a win concerns, by view: who gave the tile, who won, and every winner of a shared tile.
    struct Seats {
        int provider = 0;
        int winner = 0;
        std::array<int, kSeats> winners{};
        int winnerCount = 0;
    };

    static eng::RefPtr<XLCHHuAnima> create() { return eng::make<XLCHHuAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    HALL_PROPERTY(int, CurProcess, XLCHHuProcess::kNone)
    HALL_PROPERTY(int, CurHuMode, XLCHHuMode::kNone)

    // Where a banner of a win kind shows at a view (by default the table's action tips).
    void setBanner(std::function<void(int view, std::uint32_t kind)> banner) { banner_ = std::move(banner); }

    // A win (64, 128, 256) starts its show, with its seats read from the table's logic; anything else is ignored.
    void start(const XLCH_MSG_SC_OperateResult& record);
    void start(const XLCH_MSG_SC_OperateResult& record, const Seats& seats);
    float getTotalTime() const { return total_; }
    void clear();

    static float getProcessTime(int step);
    static bool isHuType(std::uint32_t action);
    // The gold kind a single win shows, from its flags: the first of after-kong, kong flower, robbed kong,
    // self-drawn and on-discard that is set; 0 without any.
    static std::uint32_t goldKindOf(std::uint32_t flags);
    const std::deque<int>& queue() const { return queue_; }
    std::uint32_t getGoldKind() const { return goldKind_; }

private:
    void onePlayerHuStart_me();
    void onePlayerHuStart_other();
    void manyPlayerHuStart();
    void addProcess(int step);
    void addTransferAndPause();
    void nextProcess();
    void runStep(int step);
    void huPlayerTip();
    void myScreenLight();
    void banner(int view, std::uint32_t kind);

    XLCHGameLayer* parent_ = nullptr;
    std::function<void(int, std::uint32_t)> banner_;
    eng::Size visible_;
    std::deque<int> queue_;
    float total_ = 0;
    std::uint32_t action_ = 0;
    std::uint32_t flags_ = 0;
    std::uint32_t goldKind_ = 0;
    Seats seats_;
};

} // namespace hall::sichuan
