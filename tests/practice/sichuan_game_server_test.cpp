// The practice Sichuan game server over a real socket: the table login tags the connection with its game and answers
// the records in their order, a hand runs from the deal through swap three and the missing suit to its end (played
// for me under auto-play) with the world's gold following it, a preset's swap turns as the scenario says, a
// two-player login on another connection still reaches the two-player table, and the preset hands bring what their
// journeys come for, the shows hand record by record.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "MahjongTableClient.h"
#include "SichuanTableClient.h"
#include "content/sichuan/SichuanComputer.h"
#include "content/sichuan/SichuanTable.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice {
namespace {

namespace sc = hall::sichuan;
using hall::net::ByteReader;
using hall::net::GameMessage;
using practice::testing::kFirstLevel;
using practice::testing::kSession;
using practice::testing::SichuanClient;
using practice::testing::SichuanGameServer;

TEST_F(SichuanGameServer, TheLoginAnswersInOrderAndAHandRunsToItsEndWithTheWorldsGold) {
    auto t = client();
    const std::int64_t before = gold();
    t->send(sc::XLCHRequests::login(kSession, kFirstLevel, false));
    std::vector<std::uint32_t> ids;
    while (auto message = t->next(2000)) {
        ids.push_back(message->w1);
        if (message->w1 == sc::Msg::kLoginFinished) break;
    }
    using namespace sc::Msg;
    const std::vector<std::uint32_t> expected{
        kLoginSuccess,  kRoomConfig, kPropConfig,    kPropPackOffers, kGoldOffers,    kSinglePropOffers,
        kOwnedProps,    kWealthList, kNewPlayerFlag, kUserEnterDesk,  kUserEnterDesk, kUserEnterDesk,
        kUserEnterDesk, kUserGold,   kUserGold,      kUserGold,       kUserGold,      kLoginFinished};
    ASSERT_EQ(ids, expected);

    t->send(sc::XLCHRequests::ready(kSession));
    auto deal = t->untilRecord(sc::GameRecordId::kCardInfo);
    ASSERT_TRUE(deal);
    const auto dealt = sc::XLCH_MSG_SC_CardInfo::read(ByteReader(deal->message));
    ASSERT_TRUE(dealt);
    auto swap = t->untilRecord(sc::GameRecordId::kSwapCard);
    ASSERT_TRUE(swap);
    const auto offer = sc::XLCH_MSG_SC_SwapCard::read(ByteReader(swap->message));
    ASSERT_TRUE(offer);
    // A swap of mixed suits changes nothing; the suggested one is taken.
    t->send(sc::XLCHRequests::swapCards(kSession, {0x01, 0x11, 0x21}));
    t->send(sc::XLCHRequests::swapCards(kSession, offer->suggested));
    auto swapped = t->untilRecord(sc::GameRecordId::kUserCallCard);
    ASSERT_TRUE(swapped);
    const auto result = sc::XLCH_MSG_SC_UserCallCard::read(ByteReader(swapped->message));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->given, offer->suggested);
    // My own choice of missing suit stands over the suggestion; a suit out of range changes nothing.
    const int mySuit = result->suggestedSuit % 3 + 1;
    t->send(sc::XLCHRequests::missingSuit(kSession, 4));
    t->send(sc::XLCHRequests::missingSuit(kSession, mySuit));
    auto suits = t->untilRecord(sc::GameRecordId::kReturnCallCard);
    ASSERT_TRUE(suits);
    EXPECT_EQ(sc::XLCH_MSG_SC_ReturnCallCard::read(ByteReader(suits->message))->suits[0], mySuit);
    ASSERT_TRUE(t->untilRecord(sc::GameRecordId::kGameStart));

    // From here the table plays for me.
    t->send(sc::XLCHRequests::trust(kSession, true));
    auto end = t->untilRecord(sc::GameRecordId::kGameEnd, 60000);
    ASSERT_TRUE(end);
    const auto ended = sc::XLCH_MSG_SC_GameEnd::read(ByteReader(end->message));
    ASSERT_TRUE(ended);
    EXPECT_EQ(std::accumulate(ended->net.begin(), ended->net.end(), 0), 0);
    // The gold changes of the hand add up to each chair's net.
    std::array<std::int64_t, 4> moved{};
    for (const GameMessage& m : t->seen)
        if (m.w1 == sc::Msg::kGame && SichuanClient::recordKind(m) == sc::GameRecordId::kChangeGold)
            if (auto change = sc::XLCH_MSG_SC_ChangeGold::read(ByteReader(m.message)))
                for (int chair = 0; chair < 4; ++chair) moved[chair] += change->amounts[chair];
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(moved[chair], ended->net[chair]) << "chair " << chair;
    // The world keeps what the hand moved (a loser pays no more than it holds).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (gold() == before && ended->net[0] != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(gold(), std::max<std::int64_t>(0, before + ended->net[0]));
}

TEST_F(SichuanGameServer, RefusesAStrangerAndAnUnknownLevelAndLeavesTwoPlayerLoginsAlone) {
    const auto refused = [&](const sc::GameRequest& login) {
        auto t = client();
        t->send(login);
        auto message = t->next(2000);
        return message && message->w1 == sc::Msg::kLoginFailed ? testing::intAt(message->message, 0) : -1;
    };
    EXPECT_EQ(refused(sc::XLCHRequests::login("PS99-1", kFirstLevel, false)), 100);
    EXPECT_EQ(refused(sc::XLCHRequests::login(kSession, 40, false)), 111);
    // A two-player login on its own connection still sits at the two-player table.
    testing::Table twoPlayer(servers.game().port(), keys.game);
    twoPlayer.login({.kind = hall::mahjong::LoginTarget::Normal, .gameId = testing::kLevel});
    EXPECT_TRUE(twoPlayer.until(hall::mahjong::Msg::kLoginFinished, 0, 3000));
}

// The transfer preset over the socket: the swap goes across, my kong brings in rain, and the win on my next discard
// takes it over, told as a gold change of the transfer and a flow row of mine against the winner.
TEST_F(SichuanGameServer, AKongsGoldPassesToTheWinnerOnTheKongersDiscard) {
    auto t = playedFor("transfer");
    auto transfer = t->untilRecord(sc::GameRecordId::kChangeGold, 60000);
    std::vector<sc::XLCH_MSG_SC_ChangeGold> changes;
    while (transfer) {
        changes.push_back(*sc::XLCH_MSG_SC_ChangeGold::read(ByteReader(transfer->message)));
        if (changes.back().kind == sichuan::Kind::kTransfer) break;
        transfer = t->untilRecord(sc::GameRecordId::kChangeGold, 60000);
    }
    ASSERT_TRUE(transfer);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, sichuan::Kind::kRain);
    EXPECT_EQ(changes[1].kind, sichuan::Kind::kWinOnDiscard);
    const auto& rain = changes[0].amounts;
    const auto& moved = changes[2].amounts;
    EXPECT_GT(rain[0], 0);
    EXPECT_EQ(moved, (std::array<std::int32_t, 4>{-rain[0], 0, rain[0], 0}));
    int direction = 0;
    std::optional<sc::XLCH_StuGameRecord> row;
    for (const GameMessage& m : t->seen) {
        if (m.w1 != sc::Msg::kGame) continue;
        if (SichuanClient::recordKind(m) == sc::GameRecordId::kUserCallCard)
            direction = sc::XLCH_MSG_SC_UserCallCard::read(ByteReader(m.message))->direction;
        if (SichuanClient::recordKind(m) == sc::XLCH_MSG_SC_GameRecord::kId)
            if (auto flow = sc::XLCH_MSG_SC_GameRecord::read(ByteReader(m.message)))
                if (flow->record.kinds & sichuan::Kind::kTransfer) row = flow->record;
    }
    EXPECT_EQ(direction, 3);
    // The flow row of the transfer may follow its gold change; it is mine, paid to the player across.
    for (int i = 0; i < 20 && !row; ++i)
        if (auto m = t->next(200);
            m && m->w1 == sc::Msg::kGame && SichuanClient::recordKind(*m) == sc::XLCH_MSG_SC_GameRecord::kId)
            if (auto flow = sc::XLCH_MSG_SC_GameRecord::read(ByteReader(m->message)))
                if (flow->record.kinds & sichuan::Kind::kTransfer) row = flow->record;
    ASSERT_TRUE(row);
    // Its low kind names it among the texts of a row.
    EXPECT_EQ(row->kinds, sichuan::Kind::kTransfer | sichuan::Kind::kTransferRow);
    EXPECT_EQ(row->counterpart, 2);
    EXPECT_EQ(row->amount, -rain[0]);
}

TEST_F(SichuanGameServer, APresetsSwapGoesTheWayTheScenarioTurnsIt) {
    choose("swap", "2");
    auto t = playedFor("melds"); // across of itself
    const auto swapped = t->untilRecord(sc::GameRecordId::kUserCallCard, 60000);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(sc::XLCH_MSG_SC_UserCallCard::read(ByteReader(swapped->message))->direction, 2);
}

// The shows preset over the socket, played for me: the swap across, the suits, the right seat's peng of my 一万, the
// rain of the kong across, two winners on my 八万, my self-drawn win that ends the hand, and the flower pig at the end,
// each told by its operation and gold records in order; then the end record and my flow rows.
TEST_F(SichuanGameServer, TheShowsHandTellsEveryShowInOrder) {
    auto t = playedFor("shows");
    auto end = t->untilRecord(sc::GameRecordId::kGameEnd, 60000);
    ASSERT_TRUE(end);
    namespace K = sichuan::Kind;
    namespace Op = sichuan::Op;
    struct Step {
        std::uint32_t op = 0; // an operation, or 0 for a gold change
        std::array<std::uint8_t, 4> acting{};
        std::uint32_t kinds = 0;
        std::array<std::int32_t, 4> amounts{};
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;
    std::vector<sc::XLCH_StuGameRecord> rows;
    int direction = 0;
    std::array<std::int32_t, 4> suits{};
    for (const GameMessage& m : t->seen) {
        if (m.w1 != sc::Msg::kGame) continue;
        const ByteReader in(m.message);
        switch (SichuanClient::recordKind(m)) {
        case sc::GameRecordId::kUserCallCard:
            direction = sc::XLCH_MSG_SC_UserCallCard::read(in)->direction;
            break;
        case sc::GameRecordId::kReturnCallCard:
            suits = sc::XLCH_MSG_SC_ReturnCallCard::read(in)->suits;
            break;
        case sc::GameRecordId::kOperateResult: {
            const auto op = sc::XLCH_MSG_SC_OperateResult::read(in);
            ASSERT_TRUE(op);
            steps.push_back({.op = op->operation, .acting = op->acting, .kinds = op->goldKinds, .amounts = {}});
            break;
        }
        case sc::GameRecordId::kChangeGold: {
            const auto gold = sc::XLCH_MSG_SC_ChangeGold::read(in);
            ASSERT_TRUE(gold);
            steps.push_back({.op = 0, .acting = {}, .kinds = gold->kind, .amounts = gold->amounts});
            break;
        }
        case sc::XLCH_MSG_SC_GameRecord::kId:
            rows.push_back(sc::XLCH_MSG_SC_GameRecord::read(in)->record);
            break;
        default:
            break;
        }
    }
    EXPECT_EQ(direction, 3);
    EXPECT_EQ(suits, (std::array<std::int32_t, 4>{1, 2, 3, 3}));
    const std::vector<Step> expected{
        {Op::kPeng, {0, 1, 0, 0}, 0, {}},
        {Op::kConcealedKong, {0, 0, 1, 0}, K::kRain, {}},
        {0, {}, K::kRain, {-200, -200, 600, -200}},
        {Op::kWinOnDiscard, {0, 1, 1, 0}, K::kWinOnDiscard | K::kManyWinners, {}},
        {0, {}, K::kManyWinners, {-300, 100, 200, 0}},
        {Op::kSelfDrawn, {1, 0, 0, 0}, K::kSelfDrawn, {}},
        {0, {}, K::kSelfDrawn, {100, 0, 0, -100}},
        {0, {}, K::kFlowerPig, {1600, 1600, 1600, -4800}},
    };
    EXPECT_EQ(steps, expected);
    const auto ended = sc::XLCH_MSG_SC_GameEnd::read(ByteReader(end->message));
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->net, (std::array<std::int32_t, 4>{1200, 1500, 2400, -5100}));
    EXPECT_EQ(ended->flowerPig, (std::array<std::int32_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(ended->ready, (std::array<std::int32_t, 4>{1, 1, 1, 0}));
    // My flow rows, one for each gold change of mine, against the one who paid me or whom I paid; a win's rows name
    // its pattern, here both plain wins.
    struct Row {
        std::uint32_t kinds;
        std::int32_t counterpart, amount;
        std::uint8_t side;
        std::int32_t fanType;
    };
    const Row expectedRows[] = {{K::kRain, 2, -200, 0, 0},
                                {K::kWinOnDiscard | K::kManyWinners, 1, -300, 0, 1},
                                {K::kSelfDrawn, 3, 100, 1, 1},
                                {K::kFlowerPig, 3, 1600, 1, 0}};
    ASSERT_EQ(rows.size(), std::size(expectedRows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].kinds, expectedRows[i].kinds) << "row " << i;
        EXPECT_EQ(rows[i].counterpart, expectedRows[i].counterpart) << "row " << i;
        EXPECT_EQ(rows[i].amount, expectedRows[i].amount) << "row " << i;
        EXPECT_EQ(rows[i].side, expectedRows[i].side) << "row " << i;
        EXPECT_EQ(rows[i].fanType, expectedRows[i].fanType) << "row " << i;
        EXPECT_EQ(rows[i].extraFans, (std::array<std::int32_t, 7>{})) << "row " << i;
    }
}

// Plays a preset hand to its end as its journey plays it: I take the suggested swap and suit and make the moves a
// computer would, and the computers play as ever. `seen` is shown every event; false when the preset is no hand.
bool playPreset(const char* name,
                const std::function<void(const sichuan::SichuanHand&, const sichuan::HandEvent&)>& seen) {
    const auto layout = sichuan::sichuanPreset(name);
    if (!layout) return false;
    hall::mahjong::RandomSource random(1);
    auto hand = sichuan::SichuanHand::laidOut(random, *layout, 100);
    if (!hand) return false;
    hand->start();
    for (int step = 0; step < 3000 && hand->phase() != sichuan::Phase::Ended; ++step) {
        bool moved = false;
        for (int chair = 0; chair < 4 && !moved; ++chair) moved = sichuan::computerMove(*hand, chair);
        if (!moved) hand->expire();
        for (const auto& event : hand->takeEvents()) seen(*hand, event);
    }
    return hand->phase() == sichuan::Phase::Ended;
}

TEST(SichuanPresets, BringWhatTheirJourneysComeFor) {
    struct Case {
        const char* name;
        bool melds;
    };
    for (const Case& c : {Case{"melds", true}, Case{"win", false}}) {
        std::vector<std::uint32_t> mine; // my operations in order
        bool otherWonFirst = false;
        int drawsAfterMyWin = 0;
        std::optional<sichuan::Event::Operated> myKong;
        std::optional<sichuan::Event::GoldChanged> kongGold;
        ASSERT_TRUE(playPreset(c.name, [&](const sichuan::SichuanHand& hand, const sichuan::HandEvent& event) {
            if (const auto* op = std::get_if<sichuan::Event::Operated>(&event)) {
                const bool win = op->op & (sichuan::Op::kWinOnDiscard | sichuan::Op::kSelfDrawn);
                if (op->acting[0])
                    mine.push_back(win ? sichuan::Op::kSelfDrawn : op->op);
                else if (win && mine.empty())
                    otherWonFirst = true;
                if (op->acting[0] && (op->op & sichuan::Op::kKongs) && !myKong) myKong = *op;
            }
            if (const auto* gold = std::get_if<sichuan::Event::GoldChanged>(&event); gold && myKong && !kongGold)
                kongGold = *gold;
            if (const auto* turn = std::get_if<sichuan::Event::Turn>(&event))
                if (turn->chair == 0 && hand.hasWon(0)) ++drawsAfterMyWin;
        })) << c.name;
        EXPECT_FALSE(otherWonFirst) << c.name;
        ASSERT_FALSE(mine.empty()) << c.name;
        if (c.melds) {
            ASSERT_GE(mine.size(), 3u);
            EXPECT_EQ(mine[0], sichuan::Op::kPeng);
            EXPECT_NE(mine[1] & sichuan::Op::kKongs, 0u);
            EXPECT_EQ(mine[2], sichuan::Op::kSelfDrawn);
            // My kong of the right seat's discard blows wind, which that seat pays double.
            ASSERT_TRUE(myKong && kongGold);
            EXPECT_EQ(myKong->op, sichuan::Op::kDirectKong);
            EXPECT_EQ(myKong->kinds, sichuan::Kind::kWind);
            EXPECT_EQ(kongGold->kind, sichuan::Kind::kWind);
            EXPECT_EQ(kongGold->amounts, (std::array<std::int32_t, 4>{200, -200, 0, 0}));
        } else {
            EXPECT_EQ(mine[0], sichuan::Op::kSelfDrawn);
        }
        EXPECT_GE(drawsAfterMyWin, 2) << c.name << ": play goes on after my win";
    }
}

// The presets of what others win from me: the first win's winners and the gold it moves, kind by kind, up to it.
TEST(SichuanPresets, BringTheWinsOfOthersOnMyDiscard) {
    namespace S = sichuan;
    struct Case {
        const char* name;
        std::array<bool, 4> winners;
        std::uint32_t winKinds;               // besides the win on a discard
        std::vector<std::uint32_t> goldKinds; // the gold records up to and with the win's
    };
    const Case cases[] = {
        {"winners", {false, true, true, false}, S::Kind::kManyWinners, {S::Kind::kManyWinners}},
        {"transfer",
         {false, false, true, false},
         S::Kind::kTransfer,
         {S::Kind::kRain, S::Kind::kWinOnDiscard, S::Kind::kTransfer}},
    };
    for (const Case& c : cases) {
        std::optional<S::Event::Operated> win;
        std::vector<std::uint32_t> goldKinds;
        std::array<std::int32_t, 4> transferred{};
        std::array<std::int32_t, 4> kongGold{};
        ASSERT_TRUE(playPreset(c.name, [&](const S::SichuanHand&, const S::HandEvent& event) {
            if (const auto* op = std::get_if<S::Event::Operated>(&event))
                if (!win && (op->op & S::Op::kWinOnDiscard)) win = *op;
            const auto* gold = std::get_if<S::Event::GoldChanged>(&event);
            if (!gold || goldKinds.size() >= c.goldKinds.size()) return;
            goldKinds.push_back(gold->kind);
            if (gold->kind == S::Kind::kRain) kongGold = gold->amounts;
            if (gold->kind == S::Kind::kTransfer) transferred = gold->amounts;
        })) << c.name;
        ASSERT_TRUE(win) << c.name;
        EXPECT_EQ(win->acting, c.winners) << c.name;
        EXPECT_EQ(win->provider, 0) << c.name;
        EXPECT_EQ(win->kinds & ~S::Kind::kWinOnDiscard, c.winKinds) << c.name;
        EXPECT_EQ(goldKinds, c.goldKinds) << c.name;
        // The konger hands over exactly what the kong brought in, to the one who won on its discard.
        EXPECT_EQ(transferred[0], -kongGold[0]) << c.name;
        EXPECT_EQ(transferred[2], kongGold[0]) << c.name;
    }
}

} // namespace
} // namespace practice
