// The computer opponent on its own: records in, requests out, each after its thinking time. Its choices follow a
// fixed order (win, ting, gang, peng, chi, pass), a win worth too little is doubled instead, it keeps its hand from
// the records that concern it, and once ready it lets each drawn tile go.
#include <gtest/gtest.h>

#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong_rules/HandText.h"

namespace hall::mahjong::test {
namespace {

using mahjong::testing::tile;
using mahjong::testing::tiles;
using TileList = std::vector<std::uint8_t>;
// Both operands are plain std::vector, so argument-dependent lookup would not find this operator
// in std; it works because the tests in this namespace see it by ordinary lookup. The left list is
// taken by value and extended, so neither argument changes.
inline TileList operator+(TileList a, const TileList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One sent request, reduced to what the tests compare. The defaults mark what a request did not
// carry: operation -1 and tile 0 remain when its body holds neither.
struct Request {
    double at = 0;
    std::uint32_t id = 0;
    std::int32_t operation = -1; // of an operate request
    std::uint8_t tile = 0;       // of an operate, discard or ting request
};

// Plays the table for a single computer player in chair 1. Tests feed it server records through
// the helpers and move the manual clock; whatever it sends comes back through take() into sent. No
// service checks the records, so a test may offer a claim the hand could not make.
class Opponent : public ::testing::Test {
protected:
    // Deals chair 1 these tiles; chair 0 is the banker unless chair 1 holds fourteen.
    void deal(std::string_view hand) {
        MSG_S_SendHandCard record{.dice = {1, 1}, .wallCount = 45};
        const auto list = tiles(hand);
        // The copy has no bounds check, so the text must not name more tiles than the record's
        // hand has places, fourteen for a banker.
        std::copy(list.begin(), list.end(), record.hand.begin());
        record.banker = list.size() == 14 ? 1 : 0;
        bot.gamePlayingMsg(record.write());
    }
    void draw(char drawn, std::uint32_t mask = 0, std::int32_t fans = 0) {
        MSG_S_SendCard record{.tile = tile(drawn), .chair = 1};
        record.offer.mask = mask;
        record.previewFans = fans;
        bot.gamePlayingMsg(record.write());
    }
    // The mask and the fans go into the record as given; nothing here works them out from the
    // hand.
    void discardOfChair0(char discarded, std::uint32_t mask, std::int32_t fans = 0) {
        bot.gamePlayingMsg(MSG_S_OutCardResult{
            .tile = tile(discarded), .chair = 0, .actingChair = 1, .mask = mask, .previewFans = fans}
                               .write());
    }
    // Runs the clock for a while and returns what was sent.
    std::vector<Request> run(double seconds = 10) {
        // Earlier requests are dropped first, so the result holds what this stretch of time
        // produced and nothing from a previous run.
        sent.clear();
        clock.advance(seconds);
        return sent;
    }
    // The one request sent while the clock runs.
    Request only(double seconds = 10) {
        const auto requests = run(seconds);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns one. With nothing sent, the default Request comes back and the
        // caller's checks on the id fail, instead of front() being called on an empty vector.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? Request{} : requests.front();
    }
    std::vector<std::uint8_t> handOf() const { return {bot.handTiles().begin(), bot.handTiles().end()}; }

    void take(std::uint32_t id, net::ByteSpan body) {
        Request r{.at = clock.now(), .id = id};
        // The body is offered to both readers, whatever the id. One that does not match yields
        // nothing and leaves the fields as they were; if both match, the tile of the second
        // stands.
        if (auto op = OperateRequest::read(net::ByteReader(body))) r.operation = op->operation, r.tile = op->tile;
        if (auto d = DiscardRequest::read(net::ByteReader(body))) r.tile = d->tile;
        sent.push_back(r);
    }

    ManualScheduler clock;
    RandomSource random{1};
    std::vector<Request> sent;
    // Declared last because members are built in order and destroyed in reverse: the clock, the
    // random source and sent exist before the player and outlive it, and its callback writes to
    // sent through this.
    MJGameOfflinePlayer bot{clock, random, [this](std::uint32_t id, net::ByteSpan body) { take(id, body); }, 1};
};

TEST_F(Opponent, AWinWorthTooLittleIsDoubledInstead) {
    deal("111 222 333 444 5");
    // The win is on offer but its preview is 0 fans. In the next test the same offer with 2 fans
    // is taken as a win.
    discardOfChair0('5', Op::kChiHu, 0);
    const Request request = only();
    EXPECT_EQ(request.id, GameRequestId::kDouble);
    // The clock starts with the fixture and has not moved before the discard, so the absolute time
    // of the request is also the thinking time.
    EXPECT_GE(request.at, 3.0);
    EXPECT_LE(request.at, 4.5);
}

TEST_F(Opponent, ChoosesByAFixedOrder) {
    struct Case {
        const char* what;
        std::uint32_t mask;
        std::int32_t fans;
        std::int32_t operation;
    };
    // For a claimed 5, the left chi is 5 6 7, the middle 4 5 6 and the right 3 4 5. The hand below
    // holds 4 6 7 but no 3, so the right chi is there purely to be passed over.
    const Case cases[] = {
        {"a win before a peng", Op::kChiHu | Op::kPeng, 2, Op::kChiHu},
        {"a peng before a chi", Op::kPeng | Op::kLeftChi, 0, Op::kPeng},
        {"a gang before a peng", Op::kGang | Op::kPeng, 0, Op::kGang},
        {"the left chi first", Op::kRightChi | Op::kLeftChi, 0, Op::kLeftChi},
        {"the middle chi before the right", Op::kRightChi | Op::kMiddleChi, 0, Op::kMiddleChi},
    };
    for (const Case& c : cases) {
        // Each case deals again, which replaces the hand and keeps the cases independent. These
        // are fourteen tiles, so chair 1 is the banker, yet the deal alone must send nothing:
        // exactly one request is expected per case.
        deal("555 467 99 NNN WWW");
        discardOfChair0('5', c.mask, c.fans);
        const auto requests = run();
        ASSERT_EQ(requests.size(), 1u) << c.what;
        EXPECT_EQ(requests[0].id, GameRequestId::kOperate) << c.what;
        EXPECT_EQ(requests[0].operation, c.operation) << c.what;
        EXPECT_EQ(requests[0].tile, tile('5')) << c.what;
    }
}

TEST_F(Opponent, OwnTurnChoicesAndDiscards) {
    // Self-drawn win with the drawn tile.
    deal("111 222 333 444 5");
    draw('5', Op::kZiMo, 3);
    auto requests = run();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].operation, Op::kZiMo);
    EXPECT_EQ(requests[0].tile, tile('5'));
    // run() moved the clock by 10 seconds, so now minus 10 is the moment the tile was drawn, and
    // the difference is the thinking time.
    EXPECT_GE(requests[0].at - (clock.now() - 10), 2.0);

    // Nothing on offer: the highest tile, the drawn one or another.
    for (char drawn : {'N', '1'}) {
        deal("123 456 789 EE SS");
        draw(drawn);
        requests = run();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].id, GameRequestId::kOutCard);
        // Winds rank above the number tiles, in the order E S W N. A drawn N is therefore the
        // highest itself, while a drawn 1 stays and one of the two S goes.
        EXPECT_EQ(requests[0].tile, drawn == 'N' ? tile('N') : tile('S'));
    }
}

TEST_F(Opponent, OnceReadyItLetsTheDrawnTileGo) {
    deal("123 456 789 EE SS");
    draw('W');
    run(); // lets W go, the highest
    // The hand is now 123 456 789 EE SS, two pairs short of one triplet, so E and S are the tiles
    // that complete it.
    MSG_S_TingCardResult ting{.chair = 1, .tile = tile('W')};
    ting.winningTiles.count = 2;
    ting.winningTiles.tiles = {tile('E'), tile('S')};
    bot.gamePlayingMsg(ting.write());
    EXPECT_TRUE(bot.getTingStatus());
    // Without the ready state an S would go here, as in the test above; being ready makes the
    // drawn 1 go although it is the lowest tile.
    draw('1');
    const Request request = only();
    EXPECT_EQ(request.id, GameRequestId::kOutCard);
    EXPECT_EQ(request.tile, tile('1'));
}

TEST_F(Opponent, AfterItsOwnPengItLetsTheLowestTileGo) {
    deal("55 467 99 NNN WWW C");
    discardOfChair0('5', Op::kPeng);
    run();
    bot.gamePlayingMsg(MSG_S_OperateResult{
        .chair = 1, .provider = 0, .operation = Op::kPeng, .isPublic = true, .tiles = {5, 5, 5}, .mustDiscard = true}
                           .write());
    // The record lists three 5s but one of them came from chair 0, so two leave the hand: 14 - 2 =
    // 12 tiles. The comparison also covers the ascending order of handTiles().
    EXPECT_EQ(handOf(), tiles("467 99 WWW NNN C"));
    const Request request = only();
    EXPECT_EQ(request.id, GameRequestId::kOutCard);
    EXPECT_EQ(request.tile, tile('4'));
}

TEST_F(Opponent, TheOtherChairsClaimsAndDoublesLeaveItsHandAlone) {
    deal("55 467 99 NNN WWW C");
    const auto before = handOf();
    // Chair 1 is the provider here and holds two 5s. A player that looked at the tiles and not at
    // the chair would lose them, and mustDiscard would make it send a discard.
    bot.gamePlayingMsg(MSG_S_OperateResult{
        .chair = 0, .provider = 1, .operation = Op::kPeng, .isPublic = true, .tiles = {5, 5, 5}, .mustDiscard = true}
                           .write());
    bot.gamePlayingMsg(MSG_S_Double{.chair = 0, .multiplier = {2, 0}, .mustDiscard = true}.write());
    EXPECT_EQ(handOf(), before);
    EXPECT_TRUE(run().empty());
}

TEST_F(Opponent, OnlyTheLaterOfTwoQuickOffersIsCarriedOut) {
    deal("55 467 99 NNN WWW C");
    discardOfChair0('5', Op::kPeng);
    // Half a second is shorter than the thinking time, so the peng is still pending when the next
    // offer arrives and must be replaced, not queued behind it.
    clock.advance(0.5);
    discardOfChair0('8', Op::kMiddleChi);
    const Request request = only();
    EXPECT_EQ(request.operation, Op::kMiddleChi);
    EXPECT_EQ(request.tile, tile('8'));
}

TEST_F(Opponent, FlowersGiveWayToTheEndOfTheirChains) {
    constexpr std::uint8_t kSpring = 0x21, kSummer = 0x22, kPlum = 0x25;
    // This local record hides the fixture's deal() helper, so it is filled in and sent by hand.
    // Eleven tiles and two flowers make thirteen.
    MSG_S_SendHandCard deal{.dice = {1, 1}, .wallCount = 45, .banker = 0};
    const TileList dealt = tiles("147 258 369 ES") + TileList{kSpring, kPlum};
    std::copy(dealt.begin(), dealt.end(), deal.hand.begin());
    bot.gamePlayingMsg(deal.write());
    MSG_S_UserBuHua flowers{.chair = 1};
    flowers.flowers.count = 3;
    // The two lists run in step: the spring brings the summer, the plum brings C, and the summer,
    // laid out in turn, brings 5. The summer must not stay in the hand, which ends with 11 + 2 =
    // 13 tiles.
    flowers.flowers.laidOut = {kSpring, kPlum, kSummer};
    flowers.flowers.replacements = {kSummer, tile('C'), tile('5')};
    bot.gamePlayingMsg(flowers.write());
    EXPECT_EQ(handOf(), tiles("12345 5 6789 ESC"));
}

TEST_F(Opponent, TheEndOfTheHandCancelsAPendingChoice) {
    deal("55 467 99 NNN WWW C");
    discardOfChair0('5', Op::kPeng);
    bot.gamePlayingMsg(MSG_S_GameEnd{.drawn = true}.write());
    // Checked before the clock moves: the record itself clears the choice, and the run afterwards
    // shows that no timer still fires for it.
    EXPECT_EQ(bot.pendingAction(), AI_ActionType::None);
    EXPECT_TRUE(run().empty());
}

} // namespace
} // namespace hall::mahjong::test
