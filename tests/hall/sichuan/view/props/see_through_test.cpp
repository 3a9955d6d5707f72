// My see-through prop on the whole Sichuan table, from the server's messages through the table's own logic: the
// configuration and my count reach the bar, which pops up when play begins; a touch sends the use and holds the
// button; the server's acceptance counts it and starts the cool-down; the result turns the three opponents' hands
// face up, plays the eye and beams at my seat and lets my use's cost rise; when its seconds are up the hands stand
// as backs again and the effect is gone. With HALL_TEST_SHOTS naming a folder the frames are kept as pictures.
#include <gtest/gtest.h>

#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "hall/sichuan/view/SichuanTableFixture.h"
#include "hall/sichuan/view/props/PropsBarReading.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/props/XLCHGamePlayDJManage.h"

namespace hall::sichuan {
namespace {

using testing::d;
using testing::t;
using testing::w;

class SichuanSeeThroughTable : public testing::SichuanPlayingTable {
protected:
    void SetUp() override {
        SichuanPlayingTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        me_ = static_cast<std::int32_t>(UserData::getInstance()->getId());
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo seat;
            seat.userId = chair == 0 ? me_ : 9000 + chair;
            seat.chair = chair;
            seat.female = chair % 2 != 0;
            seat.status = USER_STATUS::Seated;
            dispatch(Msg::kUserEnterDesk, seat.write());
        }
        ASSERT_EQ(logic_->getMyChairID(), 0);
        XLCHGameLogicData& m = model();
        m.phase = HandPhase::kPlay;
        m.hand[0] = {w(1), w(1), w(2), w(3), w(4), w(5), w(6), t(3), t(3), t(4), t(5), t(6), d(7), d(7)};
        m.handCount = {14, 13, 13, 13};
        m.wallCount = 50;
        for (int view = 0; view < kSeats; ++view) table_->handSnapshot(view);
        bar_ = table_->getXLCHGamePlayDJManage();
        effect_ = table_->getXLCHGamePlayDJTSEffect();
        ASSERT_NE(bar_, nullptr);
        ASSERT_NE(effect_, nullptr);
    }
    void dispatch(std::uint32_t id, const net::Bytes& payload) { logic_->getGameMsg()->dispatch(id, payload); }
    void json(std::uint32_t id, std::string_view text) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        dispatch(id, net::Bytes(bytes, bytes + text.size()));
    }
    XLCHGamePlayDJ& button() const { return *bar_->getDJMenuByIndx(0); }
    eng::Vec2 centre() const { return testing::buttonCentre(*bar_); }
    std::string costShown() const { return testing::costShown(*bar_); }

    std::int32_t me_ = 0;
    XLCHGamePlayDJManage* bar_ = nullptr;
    XLCHGamePlayDJTS* effect_ = nullptr;
};

TEST_F(SichuanSeeThroughTable, MyUseShowsTheOtherHandsWithTheEyeTheBeamsAndItsCost) {
    json(Msg::kPropConfig, R"([{"id":1,"enabled":1,"price":1,"tt":10,"cards":[2,1,2]}])");
    json(Msg::kOwnedProps, R"({"1":6,"4":1})");
    EXPECT_FALSE(button().isVisible());
    table_->propsShow(true); // play begins
    step(0.5f);
    ASSERT_TRUE(button().isVisible());
    EXPECT_EQ(bar_->getDJNum(1), 6);
    tap(centre());
    EXPECT_FALSE(button().isCanTounch()); // sent: held until the server answers

    dispatch(Msg::kPropUsed, PropUsed{me_, 1}.write());
    EXPECT_EQ(bar_->getDJUserdTime(1), 1);
    EXPECT_TRUE(button().isCanTounch());
    EXPECT_TRUE(button().isInTouchSpace());

    XLCH_MSG_SC_LookCard record{.chair = 0, .seconds = 2};
    for (int chair = 1; chair < kSeats; ++chair) {
        const auto c = static_cast<std::size_t>(chair);
        record.counts[c] = 13;
        for (std::size_t i = 0; i < 13; ++i)
            record.hands[c][i] = tileOf(1 + (chair + static_cast<int>(i)) % 3, 1 + static_cast<int>(i % 9));
    }
    dispatch(Msg::kGame, record.write());
    for (int view = 1; view < kSeats; ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(model().viewMode[static_cast<std::size_t>(view)], ViewMode::kSeenThrough);
        const eng::Sprite* first = table_->getOpponentCardLayer(view)->getHandSprite(0);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(testing::faceOf(*first), nullptr);
    }
    EXPECT_NE(effect_->getChildByTag(XLCHGamePlayDJTS::kEyeTag), nullptr);
    for (int tag : {6, 11, 16}) EXPECT_NE(effect_->getChildByTag(tag), nullptr) << tag;
    EXPECT_EQ(costShown(), "2"); // the first use's cost, though the use is already counted
    step(0.3f);
    shoot();

    // Two seconds on: the eye has blinked twice and gone, the hands stand as backs.
    step(2.0f);
    EXPECT_EQ(effect_->getChildrenCount(), 0u);
    for (int view = 1; view < kSeats; ++view)
        EXPECT_EQ(model().viewMode[static_cast<std::size_t>(view)], ViewMode::kHidden) << view;
    shoot();

    // Another player's use plays at that seat and shows no cost of mine.
    bar_->removeChildByTag(XLCHGamePlayDJManage::kCostTag);
    dispatch(Msg::kGame, XLCH_MSG_SC_LookCard{.chair = 2, .seconds = 1}.write());
    EXPECT_NE(effect_->getChildByTag(2 + XLCHGamePlayDJTS::kEyeTag), nullptr);
    EXPECT_EQ(bar_->getChildByTag(XLCHGamePlayDJManage::kCostTag), nullptr);

    // The hand's end clears the bar and the effect.
    table_->clearGamePlayData();
    EXPECT_FALSE(button().isVisible());
    EXPECT_EQ(bar_->getDJUserdTime(1), 0);
    EXPECT_EQ(effect_->getChildrenCount(), 0u);
}

} // namespace
} // namespace hall::sichuan
