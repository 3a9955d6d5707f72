// The show of a win at the Sichuan table, played as steps of the tables' step sequencer, each of a fixed length (the
// hand's sequencer holds its win step for exactly the sum of them): the won tile dropping into the winner's row with
// circle lights on it, for my win the lightning over the screen, the banners at the seats, the winner's hand laid
// down under lightning, then the gold change of the win, a call transfer when one follows, and a closing pause. Play
// goes on after a win, so a second win may come while a show runs: it cuts the running show short, and the cut show
// first lays out what it was about to reveal (its won tiles, the winners' hands, the won discard taken off the desk),
// so that nothing it hid stays hidden. The show clears itself when its last step has held.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

#include "sichuan/protocol/GameRecords.h"
#include "table/StepSequencer.h"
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
    inline static const char* const kTileDownSound = "game_p_tanpai";
    static constexpr int kLightZ = 1;

    // The seats a win concerns, by view: who gave the tile, who won, and every winner of a shared tile.
    struct Seats {
        int provider = 0;
        int winner = 0;
        std::array<int, kSeats> winners{};
        int winnerCount = 0;
    };

    XLCHHuAnima(); // its steps run on the director's scheduler
    static eng::RefPtr<XLCHHuAnima> create() { return eng::make<XLCHHuAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    int getCurProcess() const { return steps_.getCurProcess(); }
    void setCurProcess(int step) { steps_.setCurProcess(step); }
    HALL_PROPERTY(int, CurHuMode, XLCHHuMode::kNone)

    // Where a banner of a win kind shows at a view, and where the gold changes of a kind show (by default the
    // table's action tips and its gold change node).
    void setBanner(std::function<void(int view, std::uint32_t kind)> banner) { banner_ = std::move(banner); }
    void setGoldChange(std::function<void(std::uint32_t kind)> gold) { gold_ = std::move(gold); }

    // A win (64, 128, 256) starts its show, with its seats read from the table's logic; anything else, or a seat
    // that is no view, is ignored.
    // The winners' new won tiles are already in their rows, hidden, for the show to drop in.
    void start(const XLCH_MSG_SC_OperateResult& record);
    void start(const XLCH_MSG_SC_OperateResult& record, const Seats& seats);
    float getTotalTime() const { return total_; }
    // Stops the show where it stands and forgets it (the table's clear of a hand, and the show's own end).
    void clear();

    static float getProcessTime(int step);
    static bool isHuType(std::uint32_t action);
    // The gold kind a single win shows, from its flags: the first of after-kong, kong flower, robbed kong,
    // self-drawn and on-discard that is set; 0 without any.
    static std::uint32_t goldKindOf(std::uint32_t flags);
    // The steps still to run after the current one.
    const std::deque<int>& queue() const { return steps_.pending(); }
    std::uint32_t getGoldKind() const { return goldKind_; }
    const Seats& seats() const { return seats_; }

private:
    // What a show has to reveal of one winner: the won tile it drops in, by its place in the row.
    struct Reveal {
        int view = -1;
        int tile = -1;
        bool mark = false;
    };

    table::StepSequencer::StepTable stepTable();
    void onePlayerHuStart_me();
    void onePlayerHuStart_other();
    void manyPlayerHuStart();
    void addProcess(int step);
    void addTransferAndPause();
    // The end state of a show cut short: every won tile it hid shown in place, every winner's hand laid down, the
    // won discard off the desk.
    void finishShow();
    void noteReveals();
    template <class F>
    void forEachWinner(F&& f) const;

    void huCardDown();
    void huCardDownLight();
    void huCardLight(int view, eng::Vec2 point);
    void myScreenLight();
    void deskCardLight(eng::Vec2 point);
    void removeWonDiscard();
    void handCardDown();
    void handCardLight(int view);
    void myHandCardLight();
    void otherHandCardLight(int view);
    eng::RefPtr<eng::Node> getHandCardLightBase();
    void huPlayerTip();
    void banner(int view, std::uint32_t kind);
    void goldChange(std::uint32_t kind);

    XLCHGameLayer* parent_ = nullptr;
    std::function<void(int, std::uint32_t)> banner_;
    std::function<void(std::uint32_t)> gold_;
    eng::Size visible_;
    eng::Vec2 centre_;
    table::StepSequencer steps_;
    float total_ = 0;
    std::uint32_t action_ = 0;
    std::uint32_t flags_ = 0;
    std::uint32_t goldKind_ = 0;
    Seats seats_;
    std::array<Reveal, kSeats> reveals_{};
    bool discardTaken_ = false;
};

} // namespace hall::sichuan
