// The practice banker room driven directly on its clock, read with the table's own readers: the login's answers, the
// phases in their order and timing, the records' hands and results against the room's rule, the chosen deals, bets
// against the limits (and the requests it drops), settling into my purse, the banker queue and its bankers, no
// banker, relief, the shop, the seats and the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "BankerTableClient.h"
#include "banker/protocol/ChatRecords.h"
#include "content/banker/BankerRoom.h"
#include "table/bets/protocol/Offers.h"

namespace practice::banker {
namespace {

using practice::testing::BankerTableClient;
using practice::testing::kBankerSession;
using Req = hall::banker::TTZRequests;
namespace Msg = hall::banker::Msg;
namespace bk = hall::banker;

// Seconds from opening the room to its first deal. It leaves each test a moment after the login in
// which no round is running.
constexpr double kPause = 1;

// Holds a world, a manual clock, a room and a table that reads the room's records. No time passes
// unless a test moves the clock, and answers to a request are in the table when ask returns, so
// tests can check them on the next line without waiting.
class BankerRoomTest : public ::testing::Test {
protected:
    // A test with special options calls this before enter. The seed is fixed, so the regulars and
    // the tiles that were not chosen come out the same on each run.
    void make(RoomOptions options = {}, RoomRules rules = {}, std::uint32_t seed = 5) {
        room = std::make_unique<BankerRoom>(world, clock, seed, std::move(rules), std::move(options));
    }
    void enter() {
        // Builds the default room for tests that made none. The entry comes before the opening, so
        // the login's answers are recorded with no round among them.
        if (!room) make();
        room->enter([this](std::uint32_t id, const hall::net::Bytes& payload) { table.take(id, payload); });
        room->open(kPause);
    }
    void ask(const hall::bets::GameRequest& request) { room->request(request.id, request.body); }
    // Runs the room's clock until `more` further records of the id came; false when the clock ran dry or an hour
    // passed first.
    bool runUntil(std::uint32_t id, std::size_t more = 1) {
        // Counts from the records already received, so an old one does not satisfy the wait: with
        // two deals seen, runUntil(kFaPai) waits for the third.
        const std::size_t wanted = table.count(id) + more;
        // The limit is in the clock's own seconds. It stops a room that keeps scheduling events
        // but does not send the record, where waiting for the clock to run dry would loop for
        // good.
        const double until = clock.now() + 3600;
        while (table.count(id) < wanted && clock.now() < until)
            if (!clock.runNext()) return false;
        return table.count(id) >= wanted;
    }
    std::int32_t me() const { return static_cast<std::int32_t>(world.player.userId); }
    std::int64_t myGold() const { return world.player.gold; }
    std::size_t myResults() const {
        std::size_t n = 0;
        // The record names the player who bet, so the count is narrowed to my id and does not
        // depend on what the regulars do.
        for (const auto& record : table.records)
            if (record.id == Msg::kXZResult && bk::MSG_SC_UserXZResult::read(record.payload)->userId == me()) ++n;
        return n;
    }

    World world;
    // The clock is declared before the room and the table that use it. Members are built in this
    // order and destroyed in reverse, so both are gone before the clock is.
    hall::mahjong::ManualScheduler clock;
    std::unique_ptr<BankerRoom> room;
    BankerTableClient table{clock};
};

TEST_F(BankerRoomTest, TheLoginAnswersInOrderWithTheRoomsLimitsAndOffers) {
    enter();
    // Checked straight after entering: the opening has only scheduled the first deal, so the
    // login's six records stand alone.
    EXPECT_EQ(table.ids(), (std::vector<std::uint32_t>{Msg::kLoginSuccess, Msg::kRoomConfig, Msg::kQuickBuyConfig,
                                                       Msg::kDeskPlayers, Msg::kDeskPlayersEx, Msg::kLoginFinish}));
    const auto info = table.lastAs<bk::MSG_SC_TTZ_MyGameInfo>(Msg::kLoginSuccess);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gold, 128000);
    EXPECT_EQ(info->tag, 2); // the practice player's dragon card
    const auto config = table.lastAs<bk::MSG_SC_TTZ_RoomConfig>(Msg::kRoomConfig);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->multiplier, 5u);
    EXPECT_EQ(config->chips, (std::array<std::uint32_t, 5>{100, 1000, 5000, 10000, 50000}));
    EXPECT_TRUE(config->startOnThirdChip);
    // The offers travel as text inside the record, so they are parsed the way the table does it
    // before their amounts are compared.
    const auto offers =
        hall::bets::parseQuickBuyOffers(bk::readQuickBuyText(table.last(Msg::kQuickBuyConfig)->payload), true);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[2].gem, 98);
    EXPECT_EQ(offers[2].gold, 1'100'000);
    EXPECT_EQ(offers[2].feeId, tableGemsFee(98));
    const auto desk = bk::MSG_SC_TTZ_DeskPlayer::readList(table.last(Msg::kDeskPlayers)->payload);
    EXPECT_EQ(desk.size(), 11u); // ten regulars and me
    EXPECT_TRUE(std::any_of(desk.begin(), desk.end(), [&](const auto& d) { return d.player.userId == me(); }));
    // The second list carries further data on the same players, so the two must have the same
    // length.
    EXPECT_EQ(bk::MSG_SC_TTZ_PlayerEx::readList(table.last(Msg::kDeskPlayersEx)->payload).size(), desk.size());
}

TEST_F(BankerRoomTest, PhasesFollowEachOtherWithTheirSecondsAndTheirHands) {
    enter();
    // The second deal closes the first round, which gives the opening phase an end that can be
    // measured.
    ASSERT_TRUE(runUntil(Msg::kFaPai, 2));
    const RoomRules rules;
    std::vector<double> starts;
    for (const auto& record : table.records)
        if (record.id == Msg::kFaPai || record.id == Msg::kStartXZ || record.id == Msg::kKaiPai)
            starts.push_back(record.at);
    // One full round and the start of the next: deal, betting, opening, deal. The differences
    // below rely on there being exactly these four.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_DOUBLE_EQ(starts[0], kPause);
    EXPECT_DOUBLE_EQ(starts[1] - starts[0], rules.times.deal);
    EXPECT_DOUBLE_EQ(starts[2] - starts[1], rules.times.betting);
    EXPECT_DOUBLE_EQ(starts[3] - starts[2], rules.times.opening);

    // Searched from the front, because lastAs would return the second round's deal. The opening
    // read further down belongs to this first round.
    const auto deal1 = std::find_if(table.records.begin(), table.records.end(),
                                    [](const auto& record) { return record.id == Msg::kFaPai; });
    const auto first = bk::MSG_SC_TTZ_FaPai::read(deal1->payload);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->totalSeconds, first->leftSeconds); // the phase's first second: the table plays the deal
    EXPECT_TRUE(first->newWall);
    EXPECT_EQ(first->round, 1);
    EXPECT_EQ(first->banker.userId, kSystemBankerId);
    EXPECT_EQ(first->diceHand, diceHandOf(first->dice[0], first->dice[1]));
    // The eight tiles lie in pairs, so hand 1 has tiles 2 and 3. A face-down tile is sent as 0,
    // which keeps it from the table until the opening.
    for (std::size_t hand = 0; hand < 4; ++hand) {
        EXPECT_NE(first->tiles[2 * hand], 0) << hand;     // the first tile of each hand face up
        EXPECT_EQ(first->tiles[2 * hand + 1], 0) << hand; // the second face down
    }
    const auto second = table.lastAs<bk::MSG_SC_TTZ_FaPai>(Msg::kFaPai);
    EXPECT_FALSE(second->newWall);
    EXPECT_EQ(second->round, 2);

    // The opening's hands, kinds and results agree with the room's rule, banker's hand first.
    const auto opening = table.lastAs<bk::MSG_SC_TTZ_KaiPai>(Msg::kKaiPai);
    ASSERT_TRUE(opening);
    Deal deal;
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& shown = opening->hands[k];
        const Hand hand{shown.tiles[0], shown.tiles[1]};
        EXPECT_EQ(shown.kinds[0], static_cast<std::uint8_t>(hand.type()));
        EXPECT_EQ(shown.kinds[1], hand.points());
        EXPECT_EQ(shown.tiles[0], first->tiles[2 * k]);
        // The record puts the banker's hand first and the three areas after it, while Deal keeps
        // the banker at kBankerHand and the areas from 0. Record hand 2 is therefore area 1.
        deal.hands[k == 0 ? kBankerHand : k - 1] = hand;
    }
    // The results are worked out again from the tiles shown, so the record cannot announce a
    // result that its own hands do not give.
    EXPECT_EQ(opening->areaResults, outcomeOf(deal).areaResults);
    EXPECT_EQ(opening->bankerMultiple, outcomeOf(deal).bankerMultiple);
}

TEST_F(BankerRoomTest, ChosenDealsComeFirstAndTheWallStaysWhole) {
    // The deals are used in the order of their names, one for each round, so the three openings
    // can be checked by position.
    make({.deals = chosenDeals("win+takeall+payall")});
    enter();
    ASSERT_TRUE(runUntil(Msg::kKaiPai, 3));
    std::vector<bk::PerArea<std::int32_t>> results;
    for (const auto& record : table.records)
        if (record.id == Msg::kKaiPai) results.push_back(bk::MSG_SC_TTZ_KaiPai::read(record.payload)->areaResults);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], (bk::PerArea<std::int32_t>{4, -3, -3}));  // a pair of eights against nine points
    EXPECT_EQ(results[1], (bk::PerArea<std::int32_t>{-5, -5, -5})); // the top pair
    EXPECT_EQ(results[2], (bk::PerArea<std::int32_t>{2, 1, 3}));    // against no points
    hall::mahjong::RandomSource random(1);
    const auto wall = wallWith(chosenDeals("win+takeall+payall"), random);
    ASSERT_TRUE(wall);
    EXPECT_TRUE(isWhole(*wall));
    // Three top pairs need more tiles of one kind than a wall has. wallWith then gives no wall at
    // all instead of one with tiles added.
    EXPECT_FALSE(wallWith(chosenDeals("takeall+takeall+takeall"), random)) << "six tens of five";
}

TEST_F(BankerRoomTest, BetsAreCheckedAndSettledIntoMyPurse) {
    make({.deals = chosenDeals("win")});
    enter();
    const std::int64_t before = myGold();
    // The clock has not moved since the room opened, so no betting phase has begun. The request is
    // dropped without an answer, which is why the count below is still 0.
    ask(Req::bet(kBankerSession, 1, 0)); // before the betting phase
    ASSERT_TRUE(runUntil(Msg::kStartXZ));
    EXPECT_EQ(myResults(), 0u);
    ask(Req::bet(kBankerSession, 1, 0));
    ASSERT_EQ(myResults(), 1u);
    const auto bet = table.lastAs<bk::MSG_SC_UserXZResult>(Msg::kXZResult);
    EXPECT_EQ(bet->amount, 1000);
    EXPECT_EQ(bet->gold, before - 1000); // held by the room while the round runs
    EXPECT_EQ(bet->bets, (bk::PerArea<std::int32_t>{1000, 0, 0}));

    // Dropped: a chip or an area that does not exist, a request cut short, repeat bets past the cap.
    ask(Req::bet(kBankerSession, 5, 0));
    ask(Req::bet(kBankerSession, 1, 3));
    auto cut = Req::bet(kBankerSession, 1, 1);
    // One byte short of a full request. The chip and area asked for are good ones, so it is the
    // length that gets it dropped.
    cut.body.resize(cut.body.size() - 1);
    ask(cut);
    ask(Req::repeatBets(kBankerSession, {600'000, 600'000, 0}));
    EXPECT_EQ(myResults(), 1u);
    // The repeat bets stand together: one result for each area with an amount.
    ask(Req::repeatBets(kBankerSession, {0, 1000, 500}));
    // Two areas have an amount, so two results join the first one. The zero for area 0 sends
    // nothing and leaves the 1'000 already there.
    EXPECT_EQ(myResults(), 3u);
    EXPECT_EQ(table.data.getMyXZGold(), (bk::PerArea<std::int32_t>{1000, 1000, 500}));

    ASSERT_TRUE(runUntil(Msg::kKaiPai));
    const auto opening = table.lastAs<bk::MSG_SC_TTZ_KaiPai>(Msg::kKaiPai);
    // Each stake times its area's result of 4, -3 and -3: 1'000 gives 4'000, 1'000 gives -3'000
    // and 500 gives -1'500, together -500.
    EXPECT_EQ(opening->myWinLoss, (bk::PerArea<std::int32_t>{4000, -3000, -1500}));
    EXPECT_EQ(opening->myTotalWinLoss, -500);
    // The 2'500 staked had already left the purse. Settling returns it and takes off the loss,
    // from 125'500 to 127'500, which is 500 below the start.
    EXPECT_EQ(myGold(), before - 500);
    EXPECT_EQ(table.ids().back(), Msg::kGoldChange);
    EXPECT_EQ(table.data.getMyGold(), before - 500);
}

TEST_F(BankerRoomTest, AnApplicationMakesMeTheNextBankerForMyTerm) {
    RoomRules rules;
    // A term of two rounds lets three deals show both that the term lasts and that it ends.
    rules.bankerTerm = 2;
    make({.banker = BankerMode::Me}, rules);
    enter();
    // Applied for during the pause before the first deal, so the term begins with round 1.
    ask(Req::applyBanker(kBankerSession, true));
    const auto applied = table.lastAs<bk::MSG_SC_TTZ_SZResult>(Msg::kSZResult);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->kind, 0);
    EXPECT_EQ(applied->detail, 1);
    ask(Req::applyBanker(kBankerSession, true));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_SZResult>(Msg::kSZResult)->detail, 0) << "already queued";

    std::vector<std::int32_t> bankers;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(runUntil(Msg::kFaPai));
        // Read after each deal, as the banker can change from one round to the next.
        bankers.push_back(table.data.getZJId());
        if (round == 0) {
            EXPECT_TRUE(table.data.isMeZJ());
            EXPECT_EQ(std::find(room->seats().begin(), room->seats().end(), me()), room->seats().end())
                << "the banker gives up the seat at the table";
            ASSERT_TRUE(runUntil(Msg::kStartXZ));
            ask(Req::bet(kBankerSession, 0, 0));
            // The room is in its betting phase here, so the missing result comes from being the
            // banker and not from the timing.
            EXPECT_EQ(myResults(), 0u) << "the banker does not bet";
            ask(Req::applyBanker(kBankerSession, true));
            EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_SZResult>(Msg::kSZResult)->detail, 3) << "already banker";
        }
    }
    // My two rounds, then the system's banker, as nobody else has taken the place.
    EXPECT_EQ(bankers, (std::vector<std::int32_t>{me(), me(), kSystemBankerId}));
    EXPECT_FALSE(table.data.isMeZJ());
}

TEST_F(BankerRoomTest, ABankerStepsDownAfterTheRoundAndTheGoldShortAreRefused) {
    make({.banker = BankerMode::MeAtOnce});
    enter();
    ASSERT_TRUE(runUntil(Msg::kFaPai));
    EXPECT_EQ(table.data.getZJId(), me());
    // Asked for in the middle of my own round. The round is played to its end with me as banker,
    // and the change shows at the next deal.
    ask(Req::applyBanker(kBankerSession, false));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_SZResult>(Msg::kSZResult)->kind, 2);
    ASSERT_TRUE(runUntil(Msg::kFaPai));
    EXPECT_EQ(table.data.getZJId(), kSystemBankerId);

    world.player.gold = 99'999;
    ask(Req::applyBanker(kBankerSession, true));
    const auto refused = table.lastAs<bk::MSG_SC_TTZ_SZResult>(Msg::kSZResult);
    EXPECT_EQ(refused->kind, 1);
    EXPECT_EQ(refused->detail, static_cast<std::uint8_t>(QueueRefusal::GoldShort));
}

TEST_F(BankerRoomTest, WithoutABankerEachRoundOnlySaysSo) {
    make({.banker = BankerMode::None});
    enter();
    ASSERT_TRUE(runUntil(Msg::kNoBanker, 3));
    // The room goes on announcing that it has no banker, so its clock does not stall, but nothing
    // is dealt and such turns do not count as rounds played.
    EXPECT_EQ(table.count(Msg::kFaPai), 0u);
    EXPECT_EQ(room->roundsPlayed(), 0);
}

TEST_F(BankerRoomTest, ReliefIsOfferedBelowTheFloorAndPaidOnce) {
    make({.myGold = 2'000});
    const std::int64_t gold = room->goldInPlay() - world.player.gold + 2'000;
    enter();
    const auto offer = table.lastAs<bk::MSG_SC_TTZ_Bankrupt>(Msg::kBankrupt);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->reliefGold, 5'000);
    EXPECT_EQ(offer->takenToday, 0);
    EXPECT_EQ(offer->allowed, 3);
    ask(Req::takeRelief(kBankerSession));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_GoldPresent>(Msg::kGoldPresent)->value, 5'000);
    EXPECT_EQ(table.ids().back(), Msg::kGoldChange);
    EXPECT_EQ(myGold(), 7'000);
    // The second request is still answered, with 0 gold, and leaves both the purse and the total
    // as they were.
    ask(Req::takeRelief(kBankerSession));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_GoldPresent>(Msg::kGoldPresent)->value, 0);
    // Relief raises my purse by 5'000 and the total does not move, because goldInPlay takes off
    // what the house gave.
    EXPECT_EQ(room->goldInPlay(), gold); // the house counts what it gave
}

TEST_F(BankerRoomTest, TheShopTurnsGemsIntoGold) {
    enter();
    ask(Req::quickBuy(kBankerSession, 0));
    // The order matters to a table that shows its gold beside the dialog: the change is second
    // from last and the success comes after it.
    EXPECT_EQ(table.records[table.records.size() - 2].id, Msg::kGoldChange); // the new gold before the dialog
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_QuickBuySucc>(Msg::kQuickBuyDone)->value, 60'000);
    EXPECT_EQ(world.player.gems, 30);
    EXPECT_EQ(myGold(), 188'000);
    ask(Req::quickBuy(kBankerSession, 2));
    // The third offer costs 98 gems and 30 are left. Offer 7 below is past the three on sale and
    // gets a different code.
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_QuickBuyFail>(Msg::kQuickBuyFailed)->value, 1) << "gems short";
    ask(Req::quickBuy(kBankerSession, 7));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_QuickBuyFail>(Msg::kQuickBuyFailed)->value, 0) << "no such offer";
    // Neither refusal has taken any gems.
    EXPECT_EQ(world.player.gems, 30);
}

TEST_F(BankerRoomTest, AtAFullTableISitDownWhenASeatIsFree) {
    make({.seatsFull = true});
    enter();
    // Reads the latest list of the desk on each call, so the same check serves before and after a
    // seat comes free. It also holds each list to the number of seats.
    const auto seated = [this] {
        const auto desk = bk::MSG_SC_TTZ_DeskPlayer::readList(table.last(Msg::kDeskPlayers)->payload);
        EXPECT_LE(desk.size(), kSeats);
        return std::any_of(desk.begin(), desk.end(), [&](const auto& d) { return d.player.userId == me(); });
    };
    EXPECT_FALSE(seated());
    ask(Req::roomPlayers(kBankerSession));
    // The room's list is longer than the desk's, so somebody is present without a seat.
    EXPECT_GT(bk::readUserList(table.last(Msg::kRoomPlayers)->payload).size(), kSeats);
    // How soon a regular leaves depends on the seed, so the wait allows up to 40 further lists of
    // the desk before the test gives up.
    int rounds = 0;
    while (!seated() && rounds++ < 40) ASSERT_TRUE(runUntil(Msg::kDeskPlayers));
    EXPECT_TRUE(seated());
}

TEST_F(BankerRoomTest, TheListsAnswer) {
    enter();
    ASSERT_TRUE(runUntil(Msg::kKaiPai, 3));
    ask(Req::history(kBankerSession));
    const auto history = bk::MSG_SC_TTZ_History::read(table.last(Msg::kHistory)->payload);
    ASSERT_EQ(history.size(), 3u);
    // The newest round stands last, and its entry has to match the results the table took from the
    // last opening.
    EXPECT_EQ(history.back(), bk::HistoryItem::ofResults(table.data.getAreaResult()));
    ask(Req::roomPlayers(kBankerSession));
    const auto players = bk::readUserList(table.last(Msg::kRoomPlayers)->payload);
    EXPECT_EQ(players.size(), room->present().size());
    EXPECT_EQ(bk::MSG_SC_TTZ_PlayerEx::readList(table.last(Msg::kRoomPlayersEx)->payload).size(), players.size());
    ask(Req::roomOnline(kBankerSession));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_RoomOnline>(Msg::kRoomOnline)->value,
              static_cast<std::int32_t>(players.size()));
    ask(Req::bankerQueue(kBankerSession));
    // The queue may be empty, which passes with a size of 0; otherwise the payload must be made of
    // whole entries.
    EXPECT_EQ(table.last(Msg::kSZPlayers)->payload.size() % bk::UserTTZData::kSize, 0u);
}

TEST_F(BankerRoomTest, ARedPacketGivesMyGoldToEverybodyElse) {
    enter();
    const std::int64_t total = room->goldInPlay();
    const std::int64_t before = myGold();
    ask(Req::redPacket(kBankerSession));
    const auto packet = table.lastAs<bk::MSG_SC_TTZ_FHBSucc>(Msg::kFHBSucc);
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->userId, me());
    EXPECT_EQ(packet->gold, 200);
    EXPECT_EQ(myGold(), before - 200 * static_cast<std::int64_t>(room->present().size() - 1));
    EXPECT_EQ(room->goldInPlay(), total);
    // No time has passed on the clock since the first packet, so this one falls within the wait
    // between packets.
    ask(Req::redPacket(kBankerSession));
    EXPECT_EQ(table.lastAs<bk::MSG_SC_TTZ_FHBFail>(Msg::kFHBFail)->value, 0) << "too soon";
}

TEST_F(BankerRoomTest, MyChatGoesOutToTheRoom) {
    enter();
    ask(Req::quickChat(kBankerSession, 3));
    const auto phrase = table.lastAs<bk::MSG_CGS_Rtn_SysFace>(Msg::kQuickChat);
    ASSERT_TRUE(phrase);
    EXPECT_EQ(phrase->userId, me());
    EXPECT_EQ(phrase->index, 3);
    ask(Req::typedChat(kBankerSession, "这把稳了"));
    EXPECT_EQ(table.lastAs<bk::MSG_CGS_Rtn_TextChat>(Msg::kTypedChat)->text, "这把稳了");
    // The clip's address, the words and the last number are joined by & in one text, which has to
    // come back unchanged.
    ask(Req::voiceText(kBankerSession, "http://clips/1.amr&开牌&42"));
    const auto voice = table.lastAs<bk::MSG_SC_TTZ_VoiceText>(Msg::kVoiceText);
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->text, "http://clips/1.amr&开牌&42");
    EXPECT_EQ(voice->roomId, kBankerRoomId);
    auto cut = Req::quickChat(kBankerSession, 4);
    cut.body.resize(cut.body.size() - 1);
    ask(cut);
    // Still the one phrase from the start of the test: the request cut short was dropped and not
    // sent on with a wrong index.
    EXPECT_EQ(table.count(Msg::kQuickChat), 1u);
}

TEST_F(BankerRoomTest, ComingBackDuringTheRoundShowsItAsItStands) {
    enter();
    ASSERT_TRUE(runUntil(Msg::kStartXZ));
    ask(Req::bet(kBankerSession, 2, 1));
    // Leaves with the bet placed and the betting still open; the round goes on without me while
    // the clock moves.
    room->leave();
    clock.advance(5);
    // Emptied so that the record found below can only have come from the new entry and not from
    // the phase's first announcement.
    table.records.clear();
    room->enter([this](std::uint32_t id, const hall::net::Bytes& payload) { table.take(id, payload); });
    const auto betting = table.lastAs<bk::MSG_SC_TTZ_StartXZ>(Msg::kStartXZ);
    ASSERT_TRUE(betting);
    EXPECT_EQ(betting->leftSeconds, betting->totalSeconds - 5);
    EXPECT_EQ(betting->myBets, (bk::PerArea<std::int32_t>{0, 5000, 0}));
    ASSERT_TRUE(runUntil(Msg::kKaiPai));
    clock.advance(3);
    table.records.clear();
    room->enter([this](std::uint32_t id, const hall::net::Bytes& payload) { table.take(id, payload); });
    // Entering during the opening is answered with a record of its own, not with the kKaiPai sent
    // when the phase begins, so a table can show the hands with the time that is left.
    const auto opening = table.lastAs<bk::MSG_SC_TTZ_EntryKaiPai>(Msg::kEntryKaiPai);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->leftSeconds, RoomRules{}.times.opening - 3);
}

} // namespace
} // namespace practice::banker
