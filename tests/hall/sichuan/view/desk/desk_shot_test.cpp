// The Sichuan desk drawn as a player sees it, on the table's ground: the four seats' discards (the first layer full
// and a second begun), the opponents' standing backs, meld rows and won rows, and my meld row. The checks read
// pixels where tiles lie and where none do; with HALL_TEST_SHOTS naming a folder the frame is kept as a picture.
#include <gtest/gtest.h>

#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/card/XLCHCardStand.h"
#include "sichuan/view/desk/XLCHGameThrowCard.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "table/mahjong/view/MeldRow.h"

namespace hall::sichuan {
namespace {

class DeskShot : public testing::SichuanLogicTest {
protected:
    void TearDown() override {
        if (root_) root_->removeFromParent();
        root_ = nullptr;
        SichuanLogicTest::TearDown();
    }
    // Every view's discards, melds and won tiles in the model, then the views rebuilt from it.
    void fillModel(int discards) {
        const std::uint8_t melds[4][4][2] = {
            {{2, 0x13}, {16, 0x27}, {8, 0x05}, {2, 0x19}},
            {{2, 0x01}, {8, 0x22}, {16, 0x14}, {0, 0}},
            {{2, 0x09}, {16, 0x11}, {8, 0x26}, {0, 0}},
            {{2, 0x18}, {8, 0x03}, {0, 0}, {0, 0}},
        };
        for (int view = 0; view < 4; ++view) {
            auto v = static_cast<std::size_t>(view);
            for (int i = 0; i < discards; ++i)
                model().addDiscardOnDesk(view, tileOf(1 + (i + view) % 3, 1 + (i * 7 + view) % 9));
            int count = 0;
            for (const auto& meld : melds[view])
                if (meld[0] != 0) model().weaves[v][static_cast<std::size_t>(count++)] = {meld[0], meld[1], 0};
            model().weaveCount[v] = static_cast<std::uint8_t>(count);
            model().handCount[v] = static_cast<std::uint8_t>(13 - 3 * count + (view == 1 ? 1 : 0));
            model().wonCount[v] = static_cast<std::uint8_t>(view == 0 ? 0 : 5 - view);
            for (int k = 0; k < model().wonCount[v]; ++k)
                model().wonTiles[v][static_cast<std::size_t>(k)] = {128, tileOf(1 + k % 3, 2 + k), 0};
        }
        model().currentView = 1;
        model().mayDiscard = true;
    }
    void buildTable() {
        root_ = eng::Node::create();
        scene_->addChild(root_);
        eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("four_game_bg.png");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        ground->setScale(800 / ground->getContentSize().width, 450 / ground->getContentSize().height);
        root_->addChild(ground, -1);
        table_ = XLCHGameLayer::create();
        root_->addChild(table_);
        table_->loadingDismiss(); // the load entry would veil the desk
        table_->initDeskViews();
        table_->getThrowCardOnDesk()->setGameLogic(logic_.get());
        for (int view = 1; view <= 3; ++view) table_->getOpponentCardLayer(view)->setGameLogic(logic_.get());
        table_->discardsSnapshot();
        for (int view = 1; view <= 3; ++view) table_->opponentSnapshot(view);
        // My meld row, on the mahjong tables' meld row with my seat's slots.
        mine_ = mjtable::MeldRow::create();
        mine_->setSlots({.first = {100, 225 - 219}, .step = {111.5f, 0}});
        for (int k = 0; k < model().weaveCount[0]; ++k)
            mine_->addMeld(XLCHCardStand::create(model().weaves[0][static_cast<std::size_t>(k)], k, true), "");
        root_->addChild(mine_, 10);
        step(0.1f);
    }
    // An ivory tile is bright; the jade ground is not. How many of a 5 x 5 grid over the node's box are bright.
    int brightIn(const eng::Node& node) {
        const eng::Rect box = node.getBoundingBox();
        int bright = 0;
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j) {
                const eng::Color4B c =
                    pixel(static_cast<int>(box.origin.x + box.size.width * static_cast<float>(i) / 6),
                          static_cast<int>(box.origin.y + box.size.height * static_cast<float>(j) / 6));
                bright += c.r + c.g + c.b > 520;
            }
        return bright;
    }

    eng::RefPtr<eng::Node> root_;
    eng::RefPtr<XLCHGameLayer> table_;
    eng::RefPtr<mjtable::MeldRow> mine_;
};

TEST_F(DeskShot, TheDesksTilesLieWhereTheirPlacesAre) {
    fillModel(21);
    buildTable();
    drawFrame(*root_);
    XLCHGameThrowCard& desk = *table_->getThrowCardOnDesk();
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(desk.getDisplayCardNum(view), 21);
        // A discard of the top layer shows mostly ivory over its whole box.
        const eng::Node* tile = desk.getChildByTag(desk.getNextCardTag(view, 20));
        ASSERT_NE(tile, nullptr);
        EXPECT_GE(brightIn(*tile), 13);
    }
    // The middle of the table between the four areas is ground.
    eng::RefPtr<eng::Node> middle = eng::Node::create();
    middle->setContentSize({30, 30});
    middle->setPosition(375, 240);
    EXPECT_EQ(brightIn(*middle), 0);
    EXPECT_EQ(table_->getPlayerCardLayer()->getStandCard()->getCurStandNum(), 3);
    EXPECT_EQ(table_->getPlayerCardLayer3()->getHuCard()->getCurHuNum(), 2);
}

TEST_F(DeskShot, TheEndOfTheHandShowsTheOpponentsTilesFaceUp) {
    fillModel(6);
    for (int view = 1; view <= 3; ++view) {
        auto v = static_cast<std::size_t>(view);
        for (int i = 0; i < model().handCount[v]; ++i)
            model().hand[v][static_cast<std::size_t>(i)] = tileOf(1 + (i + view) % 3, 1 + (i * 5 + view) % 9);
    }
    buildTable();
    table_->opponentsEndDisplay();
    step(0.1f);
    drawFrame(*root_);
    const XLCHPlayerCard* right = table_->getPlayerCardLayer()->getCardByIndx(0);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getKind(), XLCHPlayerCard::kFaceUp);
}

// Every kind of meld and a row of won tiles at each opponent's seat, as the hand's records leave them once the weave
// and win effects are done: a peng, an exposed kong, a concealed kong (three backs under its face) and a peng
// turned into an added kong; the hand laid down after its wins.
TEST_F(DeskShot, EachOpponentShowsEveryKindOfMeldAndItsWonTiles) {
    fillModel(9);
    for (int view = 0; view < 4; ++view) {
        const auto v = static_cast<std::size_t>(view);
        model().weaveCount[v] = 0;
        model().wonCount[v] = 0;
    }
    buildTable();
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        XLCHOpponentCardLayer& seat = *table_->getOpponentCardLayer(view);
        seat.clear();
        model().handCount[static_cast<std::size_t>(view)] = 13;
        seat.setDealtCount(13);
        auto op = [&](std::uint32_t operation, std::uint8_t tile, int left) {
            XLCH_MSG_SC_OperateResult record;
            record.acting[static_cast<std::size_t>(view)] = 1;
            record.operation = operation;
            record.tile = tile;
            model().handCount[static_cast<std::size_t>(view)] = static_cast<std::uint8_t>(left);
            seat.gameOpResult(record);
        };
        const std::uint8_t base = static_cast<std::uint8_t>(view);
        op(Op::kPeng, 0x01 + base, 11);
        op(Op::kDirectKong, 0x14 + base, 8);
        op(Op::kConcealedKong, 0x25 + base, 4);
        op(Op::kPeng, 0x06 + base, 2);
        op(Op::kAddedKong, 0x06 + base, 1);
        seat.getStandCard()->displayAllStand();
        for (int k = 0; k < 2 + view; ++k) {
            op(Op::kWinOnDiscard, static_cast<std::uint8_t>(0x11 + k + view), 1);
            seat.getHuCard()->lastCardDown(k > 0);
        }
        model().won[static_cast<std::size_t>(view)] = 1;
        seat.gameHuHandCardDown();
        const XLCHOpponentCardStand& melds = *seat.getStandCard();
        ASSERT_EQ(melds.getCurStandNum(), 4);
        EXPECT_EQ(melds.standAt(3)->getStandType(), StandType::kAddedKong);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(melds.standAt(k)->getChildByTag(XLCHCardStand::kFirstTileTag)->isVisible()) << k;
    }
    step(0.4f); // the last won tiles land
    drawFrame(*root_);
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        const XLCHOpponentCardLayer& seat = *table_->getOpponentCardLayer(view);
        // Melds and won tiles are ivory where they lie.
        for (int k = 0; k < 4; ++k) EXPECT_GE(brightIn(*seat.getStandCard()->standAt(k)), 4) << k;
        const XLCHOpponentCardHu& won = *seat.getHuCard();
        EXPECT_EQ(won.getCurHuNum(), 2 + view);
        for (int k = 0; k < won.getCurHuNum(); ++k) {
            const eng::Node* tile = won.getChildByTag(XLCHOpponentCardHu::kFirstTileTag + k);
            EXPECT_TRUE(tile->isVisible()) << k;
            EXPECT_EQ(tile->getPosition(), won.look().tileAt(k)) << k;
        }
    }
}

// My see-through prop: every opponent's tiles face up, those among my winning tiles marked.
TEST_F(DeskShot, MySeeThroughShowsTheOpponentsTilesFaceUp) {
    fillModel(6);
    buildTable();
    model().waitingTiles.count = 2;
    model().waitingTiles.tiles[0] = 0x03;
    model().waitingTiles.tiles[1] = 0x17;
    XLCH_MSG_SC_LookCard record{.chair = 0, .seconds = 1};
    for (int view = 1; view <= 3; ++view) {
        const auto v = static_cast<std::size_t>(view);
        record.counts[v] = model().handCount[v];
        for (int i = 0; i < model().handCount[v]; ++i)
            record.hands[v][static_cast<std::size_t>(i)] = tileOf(1 + (i + view) % 2, 4 + (i * 4 + view) % 6);
        record.hands[v][0] = 0x03; // the lowest: first once sorted
    }
    model().gamePlayDJTouShi(record);
    table_->oppSeeThrough(record);
    step(0.1f);
    drawFrame(*root_);
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        const XLCHOpponentCardLayer& seat = *table_->getOpponentCardLayer(view);
        const eng::Sprite* first = seat.getHandSprite(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(seat.getPlayerCardLogic().getCardData(0), 0x03);
        EXPECT_NE(testing::faceOf(*first), nullptr);
        const int markTag = view == 2 ? XLCHPlayerCardLayer2::kMarkTag : XLCHPlayerCard::kMarkTag;
        EXPECT_TRUE(first->getChildByTag(markTag)->isVisible());
    }
    // The prop's second is up: the hands stand as backs again, the drawn tile of the right seat apart.
    step(1.1f);
    drawFrame(*root_);
    for (int view = 1; view <= 3; ++view) {
        SCOPED_TRACE(view);
        const XLCHOpponentCardLayer& seat = *table_->getOpponentCardLayer(view);
        EXPECT_EQ(model().viewMode[static_cast<std::size_t>(view)], ViewMode::kHidden);
        ASSERT_NE(seat.getCardByIndx(0), nullptr);
        EXPECT_EQ(seat.getCardByIndx(0)->getKind(), XLCHPlayerCard::kStanding);
        EXPECT_EQ(seat.getCardByIndx(0)->getPosition(), seat.getStandingSlot(0).point);
    }
}

} // namespace
} // namespace hall::sichuan
