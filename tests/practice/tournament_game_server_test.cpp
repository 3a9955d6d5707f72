// The practice tournament game server over a real socket, with a scripted table: the login and its records read by
// the tournament's own readers, the pairing in its order, the preset hands played to the tournament's end of the hand
// and the grade's result (a won grade paid and climbed, a lost one revived), the prize draw, the champion, re-entry
// after a cut connection, and the refusals.
#include <gtest/gtest.h>

#include "MahjongTableClient.h"
#include "content/World.h"
#include "content/mahjong/TableGoods.h"
#include "content/tournament/Ladder.h"
#include "mahjong_rules/HandText.h"
#include "tournament/protocol/Configs.h"
#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/MessageIds.h"
#include "tournament/protocol/Requests.h"
#include "tournament/protocol/TableRecords.h"

namespace practice {
namespace {

namespace tm = hall::tournament;
using hall::mahjong::testing::tile;
using hall::net::ByteReader;
using hall::net::GameMessage;
using practice::testing::kSession;
using practice::testing::Table;
using practice::tournament::kTournamentGameId;
using Req = tm::MatchRequests;
namespace Op = hall::mahjong::Op;

// A record of the tournament's length padded to the two-player one, for the client's computer opponent.
hall::net::Bytes widened(const hall::net::Bytes& record) {
    std::size_t size = record.size();
    switch (hall::mahjong::gameRecordId(record).value_or(0)) {
    case tm::MSG_S_SendHandCard::kId:
        size = tm::MSG_S_SendHandCard::kSize;
        break;
    case tm::MSG_S_TingCardResult::kId:
        size = tm::MSG_S_TingCardResult::kSize;
        break;
    default:
        break;
    }
    hall::net::Bytes out = record;
    out.resize(std::max(size, record.size()), 0);
    return out;
}

std::vector<std::uint32_t> idsOf(const std::vector<GameMessage>& messages) {
    std::vector<std::uint32_t> ids;
    ids.reserve(messages.size());
    for (const GameMessage& m : messages) ids.push_back(m.w1);
    return ids;
}

class TournamentServer : public testing::PracticeServersTest {
public:
    TournamentServer() : PracticeServersTest(13) {}
    void SetUp() override {
        // Quick hands and no pairing wait; a turn waits for this client however slow the machine.
        choose("game_clock=20 turn_grace=600 pairing=0");
        PracticeServersTest::SetUp();
    }
    PracticePlayer me() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player;
    }
    void setGold(std::int64_t gold) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().player.gold = gold;
    }
    void setGems(std::int32_t gems) {
        std::lock_guard lock(servers.world().mutex);
        servers.world().player.gems = gems;
    }
    std::unique_ptr<Table> table() {
        auto t = std::make_unique<Table>(servers.game().port(), keys.game, tm::Msg::kGame, widened);
        EXPECT_TRUE(t->connected());
        return t;
    }
    // Logs in and reads the login through to its finish, keeping what came.
    std::unique_ptr<Table> loggedIn(std::vector<GameMessage>* got = nullptr) {
        auto t = table();
        t->send(Req::login(kSession, kTournamentGameId));
        while (auto message = t->next(3000)) {
            if (got) got->push_back(*message);
            if (message->w1 == tm::Msg::kLoginFinished) return t;
        }
        ADD_FAILURE() << "the login did not finish";
        return t;
    }
    // Messages up to and including the first of this id (and record kind inside the game message).
    static std::vector<GameMessage> upTo(Table& t, std::uint32_t id, std::uint32_t record = 0) {
        std::vector<GameMessage> got;
        while (auto message = t.next(testing::kWaitMs)) {
            got.push_back(*message);
            if (message->w1 == id && (record == 0 || hall::mahjong::gameRecordId(message->message) == record))
                return got;
        }
        ADD_FAILURE() << "no message " << id << " (" << record << ")";
        return got;
    }
    static std::optional<tm::MatchResult> resultOf(Table& t) {
        const auto result = t.until(tm::Msg::kMatchResult);
        return result ? tm::MatchResult::read(ByteReader(result->message)) : std::nullopt;
    }
    std::int32_t askGrade(Table& t) {
        t.send(Req::getMatchInfo(kSession));
        const auto grade = t.until(tm::Msg::kCurrentGrade, 0, 3000);
        return grade ? tm::CurrentGrade::read(ByteReader(grade->message))->grade : -1;
    }
};

// The "match-win" hand as the grade journey plays it: the peng of the computer's first discard, ting letting the
// south wind go, and the self-drawn win of the next draw; or only the first `steps` of them.
std::optional<tm::MSG_S_MatchEnd> playMatchWin(Table& t, int steps = 3) {
    t.setPlaying(false);
    const auto discard = t.until(tm::Msg::kGame, tm::MSG_S_OutCardResult::kId);
    if (!discard) return std::nullopt;
    const auto offered = tm::MSG_S_OutCardResult::read(ByteReader(discard->message));
    EXPECT_TRUE(offered && offered->actingChair == 0 && (offered->mask & Op::kPeng)) << "no peng offered";
    EXPECT_FALSE(offered && (offered->mask & Op::kChiHu)) << "the discard to peng already wins";
    t.send(Req::operate(kSession, Op::kPeng, offered->tile));
    if (steps == 1) return std::nullopt;
    const auto claimed = t.until(tm::Msg::kGame, tm::MSG_S_OperateResult::kId);
    EXPECT_TRUE(claimed);
    if (!claimed) return std::nullopt;
    EXPECT_TRUE(tm::MSG_S_OperateResult::read(ByteReader(claimed->message))->offer.mask & Op::kTing);
    t.send(Req::ting(kSession, tile('S')));
    for (;;) {
        const auto drawn = t.until(tm::Msg::kGame, tm::MSG_S_SendCard::kId);
        if (!drawn) return std::nullopt;
        const auto draw = tm::MSG_S_SendCard::read(ByteReader(drawn->message));
        if (draw->chair != 0) continue;
        EXPECT_TRUE(draw->offer.mask & Op::kZiMo) << "my draw after the ting is no win";
        t.send(Req::operate(kSession, Op::kZiMo, draw->tile));
        break;
    }
    const auto end = t.until(tm::Msg::kGame, tm::MSG_S_MatchEnd::kId);
    return end ? tm::MSG_S_MatchEnd::read(ByteReader(end->message)) : std::nullopt;
}

TEST_F(TournamentServer, TheLoginAnswersMyRecordTheRoomThePropsTheLadderAndMyGrade) {
    std::vector<GameMessage> got;
    auto t = loggedIn(&got);
    namespace M = tm::Msg;
    const std::vector<std::uint32_t> expected{
        M::kLoginSuccess,     M::kRoomConfig,  M::kPropConfig, M::kOwnedProps,   M::kGoldOffers, M::kPropPackOffers,
        M::kSinglePropOffers, M::kMatchConfig, M::kLadder,     M::kCurrentGrade, M::kDeskInfo,   M::kLoginFinished};
    ASSERT_EQ(idsOf(got), expected);
    const auto mine = tm::LoginSuccess::read(ByteReader(got[0].message));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->userId, 80001);
    EXPECT_EQ(mine->gold, me().gold);
    EXPECT_EQ(tm::RoomConfig::read(ByteReader(got[1].message))->minReadyGold, 1000u);
    const auto packs = tm::readPropPackOffers(hall::mjtable::payloadText(got[5].message), {});
    ASSERT_TRUE(packs && !packs->empty());
    EXPECT_EQ((*packs)[0].DJ_TS, mahjong::packOffers()[0].props[0]);
    EXPECT_EQ(tm::readMatchConfig(hall::mjtable::payloadText(got[7].message))->finalAward(), tournament::kFinalPrize);

    const auto ladder = tm::readGradeLadder(hall::mjtable::payloadText(got[8].message));
    ASSERT_TRUE(ladder);
    ASSERT_EQ(ladder->entries, 8);
    bool draws = false, credit = false;
    std::int64_t lastEntry = 0;
    for (std::size_t i = 0; i < ladder->grades.size(); ++i) {
        const tm::GradeRecord& grade = ladder->grades[i];
        EXPECT_EQ(grade.grade, static_cast<int>(i) + 1);
        EXPECT_GT(grade.entryGold, lastEntry) << "grade " << grade.grade << " costs no more than the one below";
        lastEntry = grade.entryGold;
        EXPECT_GT(grade.startChips, 0);
        ASSERT_TRUE(grade.revive && grade.pairingSpan);
        EXPECT_TRUE((*grade.revive)[0] == 1 || (*grade.revive)[0] == 2);
        EXPECT_LE((*grade.pairingSpan)[0], grade.grade);
        EXPECT_GE((*grade.pairingSpan)[1], grade.grade);
        ASSERT_FALSE(grade.award.empty());
        EXPECT_EQ(grade.award.front().first, tournament::Award::kGold);
        for (const auto& [type, value] : grade.award) {
            draws = draws || type == tournament::Award::kPrizeDraw;
            credit = credit || type == tournament::Award::kPhoneCredit;
        }
    }
    EXPECT_TRUE(draws && credit) << "no grade grants a prize draw or phone credit";
    EXPECT_EQ(tm::CurrentGrade::read(ByteReader(got[9].message))->grade, 1);
    EXPECT_EQ(tm::DeskInfo::read(ByteReader(got[10].message))->value, 0);
    EXPECT_EQ(tm::LoginFinished::read(ByteReader(got[11].message))->value, kTournamentGameId);

    // The heartbeat is answered; another connection's two-player login still reaches the two-player table.
    t->send(Req::heart(kSession));
    EXPECT_TRUE(t->until(tm::Msg::kHeart, 0, 2000));
    auto twoPlayer = std::make_unique<Table>(servers.game().port(), keys.game);
    twoPlayer->login({.kind = hall::mahjong::LoginTarget::Normal, .gameId = 40});
    EXPECT_TRUE(twoPlayer->until(hall::mahjong::Msg::kLoginFinished, 0, 3000));
}

// Login, join, pairing, the hand, its end and the won grade's result: the awards reach the world and the next grade
// is the one the hall is told.
TEST_F(TournamentServer, AWonGradeIsPairedPlayedPaidAndClimbed) {
    choose("deal", "match-win");
    auto t = loggedIn();
    const PracticePlayer before = me();
    const tournament::Grade& first = *tournament::gradeOf(1);
    t->send(Req::joinMatch(kSession));
    const std::vector<GameMessage> pairing = upTo(*t, tm::Msg::kGame, tm::MSG_S_SendHandCard::kId);
    namespace M = tm::Msg;
    const std::vector<std::uint32_t> expected{
        M::kNextPairing, M::kUserEnterDesk,   M::kUserGold,   M::kUserEnterDesk, M::kUserGold,
        M::kStartChips,  M::kPairingFinished, M::kUserStatus, M::kUserStatus,    M::kGame};
    ASSERT_EQ(idsOf(pairing), expected);
    EXPECT_EQ(pairing.back().message.size(), tm::kMatchRecordSize<tm::MSG_S_SendHandCard>);
    const auto mySeat = tm::MatchUserEnter::read(ByteReader(pairing[1].message));
    const auto theirs = tm::MatchUserEnter::read(ByteReader(pairing[3].message));
    ASSERT_TRUE(mySeat && theirs);
    EXPECT_EQ(mySeat->userId, 80001);
    EXPECT_EQ(mySeat->chair, 0);
    EXPECT_EQ(theirs->userId, first.opponentId);
    EXPECT_EQ(theirs->chair, 1);
    const auto theirGold = tm::MatchUserGold::read(ByteReader(pairing[4].message));
    ASSERT_TRUE(theirGold);
    EXPECT_EQ(theirGold->chair, 1);
    EXPECT_EQ(theirGold->grade, 1);
    const auto chips = tm::StartChips::read(ByteReader(pairing[5].message));
    EXPECT_EQ(chips->mine, first.startChips);
    EXPECT_EQ(chips->opponent, first.startChips);

    // The opponent lifts its red dragon, the highest of its fourteen sorted tiles, before letting it go.
    const auto lifted = t->until(tm::Msg::kGame, tm::MSG_S_SelCardResult::kId);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(tm::readMatchRecord<tm::MSG_S_SelCardResult>(ByteReader(lifted->message))->index, 13);
    const auto end = playMatchWin(*t);
    ASSERT_TRUE(end);
    EXPECT_FALSE(end->drawn);
    EXPECT_EQ(end->winner, 0);
    EXPECT_EQ(end->winKind, Op::kZiMo);
    EXPECT_EQ(end->fanType, 34) << "the win is not named after the pure straight";
    EXPECT_EQ(end->winningTile, tile('E'));
    EXPECT_EQ(end->winnerHand.meldCount, 1);
    // The loser's hand, which the table lays face up: the computer's thirteen tiles, its two north winds among them.
    EXPECT_EQ(end->loserHand.count, 13);
    EXPECT_EQ(end->loserHand.meldCount, 0);
    EXPECT_EQ(std::count(end->loserHand.tiles.begin(), end->loserHand.tiles.begin() + 13, tile('N')), 2);
    const auto result = resultOf(*t);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->lost());
    EXPECT_EQ(result->grade(), 1);
    EXPECT_EQ(result->reviveKind(), 0);
    const std::vector<tm::MatchResult::Award> paid{
        {tournament::Award::kGold, first.award(tournament::Award::kGold) + first.startChips}};
    EXPECT_EQ(result->awards(), paid);
    const std::int32_t handGold = result->handGold();
    EXPECT_GT(handGold, 0);
    EXPECT_EQ(me().gold, before.gold + handGold + first.award(tournament::Award::kGold) + first.startChips);
    EXPECT_EQ(askGrade(*t), 2);
}

// A lost grade offers its revive; a revive pays it and pairs the same grade again; a grade given up in the hall
// starts the ladder again.
TEST_F(TournamentServer, ALostGradeOffersItsReviveWhichReplaysTheGrade) {
    choose("deal", "match-lose");
    choose("match_grade", "2");
    auto t = loggedIn();
    const tournament::Grade& second = *tournament::gradeOf(2);
    const std::int64_t before = me().gold;
    t->send(Req::joinMatch(kSession));
    const auto end = t->until(tm::Msg::kGame, tm::MSG_S_MatchEnd::kId);
    ASSERT_TRUE(end);
    EXPECT_EQ(tm::MSG_S_MatchEnd::read(ByteReader(end->message))->winner, 1);
    const auto result = resultOf(*t);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lost());
    EXPECT_EQ(result->grade(), 2);
    EXPECT_EQ(result->reviveKind(), second.reviveKind);
    EXPECT_EQ(result->reviveCost(), second.reviveCost);
    EXPECT_EQ(me().gold, before - result->handGold());
    EXPECT_TRUE(result->awards().empty());

    const std::int64_t beforeRevive = me().gold;
    t->send(Req::revive(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kNextPairing, 0, 3000)) << "the revive was not paired";
    EXPECT_EQ(me().gold, beforeRevive - second.reviveCost);
    const auto seat = t->until(tm::Msg::kUserEnterDesk, 0, 3000);
    EXPECT_TRUE(seat);
    const auto gold = tm::MatchUserGold::read(ByteReader(t->until(tm::Msg::kUserGold, 0, 3000)->message));
    EXPECT_EQ(gold->grade, 2) << "the revive did not replay the lost grade";
    // This hand is a shuffle: played to its end by the client's computer, then the revive of a loss or the next grade.
    const auto again = resultOf(*t);
    ASSERT_TRUE(again);
    EXPECT_EQ(askGrade(*t), again->lost() ? 1 : 3) << "a loss left in the hall does not start the ladder again";
}

TEST_F(TournamentServer, AGradeWithADrawGrantsOneDraw) {
    choose("deal", "match-win");
    choose("match_grade", "5");
    auto t = loggedIn();
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(playMatchWin(*t));
    const auto items = t->until(tm::Msg::kPrizeItems, 0, 3000);
    ASSERT_TRUE(items);
    const auto read = tm::readPrizeItems(hall::mjtable::payloadText(items->message));
    ASSERT_TRUE(read && read->size() == tournament::prizeItems().size());
    ASSERT_TRUE(resultOf(*t));
    const PracticePlayer before = me();
    t->send(Req::prizeDraw(kSession));
    const auto prize = t->until(tm::Msg::kPrizeDrawDone, 0, 3000);
    ASSERT_TRUE(prize);
    const auto done = tm::PrizeDrawDone::read(ByteReader(prize->message));
    const auto listed = std::find_if(read->begin(), read->end(), [&](const tm::PrizeItem& item) {
        return item.type == done->kind && item.reward == done->amount;
    });
    EXPECT_NE(listed, read->end()) << "the prize is none of the items";
    if (done->kind == tournament::Award::kGold) {
        EXPECT_EQ(me().gold, before.gold + done->amount);
    }
    t->send(Req::prizeDraw(kSession));
    EXPECT_TRUE(t->until(tm::Msg::kPrizeDrawFailed, 0, 3000)) << "a second draw was granted";
}

TEST_F(TournamentServer, WinningTheTopGradeStartsTheLadderAgain) {
    choose("deal", "match-win");
    choose("match_grade", "8");
    auto t = loggedIn();
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(playMatchWin(*t));
    const auto result = resultOf(*t);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->lost());
    EXPECT_EQ(result->grade(), 8);
    EXPECT_EQ(askGrade(*t), 1);
}

// The connection cut after my first move of the hand: the next login says a hand is running, and the re-entry
// gives the seats, the snapshot and its end, after which the hand plays on to its win.
TEST_F(TournamentServer, ReEntryAfterACutConnectionGivesTheRunningHand) {
    choose("deal", "match-win");
    choose("match", "cut");
    auto first = loggedIn();
    first->send(Req::joinMatch(kSession));
    // A tile lifted in the hand is no move: the connection stays.
    ASSERT_TRUE(first->until(tm::Msg::kGame, tm::MSG_S_SendHandCard::kId));
    first->send(Req::selectCard(kSession, 0));
    playMatchWin(*first, 1);
    while (first->next(3000)) {}
    EXPECT_TRUE(first->closed()) << "the connection was not cut";
    first.reset();

    std::vector<GameMessage> login;
    auto second = loggedIn(&login);
    const auto desk =
        std::find_if(login.begin(), login.end(), [](const GameMessage& m) { return m.w1 == tm::Msg::kDeskInfo; });
    ASSERT_NE(desk, login.end());
    EXPECT_EQ(tm::DeskInfo::read(ByteReader(desk->message))->value, 1);
    second->send(Req::getGamePlaying(kSession));
    second->setPlaying(false);
    const std::vector<GameMessage> back = upTo(*second, tm::Msg::kGamePlayingFinished);
    namespace M = tm::Msg;
    const std::vector<std::uint32_t> expected{M::kUserEnterDesk, M::kUserGold, M::kUserEnterDesk,
                                              M::kUserGold,      M::kGame,     M::kGamePlayingFinished};
    ASSERT_EQ(idsOf(back), expected);
    EXPECT_EQ(back[4].message.size(), tm::kMatchRecordSize<tm::MSG_GS_PLAY>);
    const auto snap = tm::readMatchRecord<tm::MSG_GS_PLAY>(ByteReader(back[4].message));
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->seats[0].meldCount, 1) << "the peng made before the cut is not in the snapshot";
    EXPECT_EQ(snap->seats[0].melds[0].centre, tile('C'));
    EXPECT_EQ(snap->currentChair, 0);
    EXPECT_TRUE(snap->mustDiscard);
    EXPECT_TRUE(snap->mask & Op::kTing);
    EXPECT_EQ(snap->seats[0].handCount, 11);

    second->send(Req::ting(kSession, tile('S')));
    for (;;) {
        const auto drawn = second->until(tm::Msg::kGame, tm::MSG_S_SendCard::kId);
        ASSERT_TRUE(drawn);
        const auto draw = tm::MSG_S_SendCard::read(ByteReader(drawn->message));
        if (draw->chair != 0) continue;
        second->send(Req::operate(kSession, Op::kZiMo, draw->tile));
        break;
    }
    const auto end = second->until(tm::Msg::kGame, tm::MSG_S_MatchEnd::kId);
    ASSERT_TRUE(end);
    EXPECT_EQ(tm::MSG_S_MatchEnd::read(ByteReader(end->message))->winner, 0);
}

// Each refusal of the server, chosen by the scenario or earned by the request, and the field that names it.
TEST_F(TournamentServer, RefusalsNameTheirReasons) {
    struct Case {
        const char* what;
        std::string scenario;
        std::int64_t gold;
        std::function<void(Table&)> ask; // after a login, or instead of it when `login` is false
        bool login;
        std::uint32_t answer;
        std::optional<std::int32_t> value; // the int32 (a byte for a revive) at the answer's start, when it has one
    };
    const auto send = [](const hall::mahjong::GameRequest& request) {
        return [request](Table& t) { t.send(request); };
    };
    const std::vector<Case> cases{
        {"foreign session", "", 128000, send(Req::login("XX1-1", kTournamentGameId)), false, tm::Msg::kLoginFailed,
         100},
        {"another game id", "", 128000, send(Req::login(kSession, 999)), false, tm::Msg::kLoginFailed, 111},
        {"refused login", "match_login=106", 128000, send(Req::login(kSession, kTournamentGameId)), false,
         tm::Msg::kLoginFailed, 106},
        {"unfinished game", "match=busy", 128000, send(Req::login(kSession, kTournamentGameId)), false,
         tm::Msg::kUserInOtherGame, 0},
        {"join without gold", "", 999, send(Req::joinMatch(kSession)), true, tm::Msg::kJoinFailed, 1},
        {"no desk free", "match=full", 128000, send(Req::joinMatch(kSession)), true, tm::Msg::kJoinFailed, 2},
        {"no hand to re-enter", "", 128000, send(Req::getGamePlaying(kSession)), true, tm::Msg::kGamePlayingFailed, 1},
        {"no draw due", "", 128000, send(Req::prizeDraw(kSession)), true, tm::Msg::kPrizeDrawFailed, std::nullopt},
        {"no revive offered", "", 128000, send(Req::revive(kSession)), true, tm::Msg::kReviveFailed, 1},
    };
    for (const Case& c : cases) {
        choose("pairing=0 " + c.scenario);
        setGold(c.gold);
        auto t = c.login ? loggedIn() : table();
        c.ask(*t);
        const auto answer = t->until(c.answer, 0, 3000);
        ASSERT_TRUE(answer) << c.what;
        if (c.value) {
            const std::int32_t value =
                c.answer == tm::Msg::kReviveFailed ? answer->message.at(0) : testing::intAt(answer->message, 0);
            EXPECT_EQ(value, *c.value) << c.what;
        }
        EXPECT_FALSE(t->saw(tm::Msg::kNextPairing)) << c.what;
    }
}

// "match=lose" deals every hand of the run to the opponent; a revive by gems takes the gems and no gold, and while
// revives are refused nothing is paid and the revive stays on offer.
TEST_F(TournamentServer, EveryHandOfALosingRunIsLostAndARefusedReviveStaysOnOffer) {
    choose("match", "lose");
    choose("match_grade", "4");
    choose("revive", "refused");
    auto t = loggedIn();
    const tournament::Grade& fourth = *tournament::gradeOf(4);
    ASSERT_EQ(fourth.reviveKind, tournament::kReviveGems);
    t->send(Req::joinMatch(kSession));
    auto result = resultOf(*t);
    ASSERT_TRUE(result && result->lost());
    EXPECT_EQ(result->reviveKind(), tournament::kReviveGems);
    EXPECT_EQ(result->reviveCost(), fourth.reviveCost);

    const PracticePlayer before = me();
    t->send(Req::revive(kSession));
    const auto refused = t->until(tm::Msg::kReviveFailed, 0, 3000);
    ASSERT_TRUE(refused);
    EXPECT_EQ(tm::ReviveFailed::read(ByteReader(refused->message))->value, 2) << "not refused as used up";
    EXPECT_EQ(me().gems, before.gems);
    EXPECT_EQ(me().gold, before.gold);
    EXPECT_FALSE(t->until(tm::Msg::kNextPairing, 0, 1000)) << "the refused revive was paired";

    choose("revive", "");
    // Too little gold for the grade's entry, or too few gems for the revive: refused, and nothing paid.
    struct Short {
        std::int64_t gold;
        std::int32_t gems;
        std::uint8_t reason;
    };
    for (const Short c : {Short{fourth.entryGold - 1, before.gems, 3}, Short{before.gold, fourth.reviveCost - 1, 4}}) {
        setGold(c.gold);
        setGems(c.gems);
        t->send(Req::revive(kSession));
        const auto shortOf = t->until(tm::Msg::kReviveFailed, 0, 3000);
        ASSERT_TRUE(shortOf) << int{c.reason};
        EXPECT_EQ(shortOf->message.at(0), c.reason);
        EXPECT_EQ(me().gold, c.gold);
        EXPECT_EQ(me().gems, c.gems);
    }
    setGold(before.gold);
    setGems(before.gems);
    t->send(Req::revive(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kNextPairing, 0, 3000)) << "the refused revive was no longer on offer";
    EXPECT_EQ(me().gems, before.gems - fourth.reviveCost);
    EXPECT_EQ(me().gold, before.gold);
    result = resultOf(*t);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lost()) << "the revived hand was not dealt to lose";
    EXPECT_EQ(result->grade(), 4);
    EXPECT_EQ(askGrade(*t), 1) << "giving up did not start the ladder again";
}

// "match=win" deals every hand of the run to me; a refused draw moves nothing and stays due.
TEST_F(TournamentServer, EveryHandOfAWinningRunIsWonAndARefusedDrawStaysDue) {
    choose("match", "win");
    choose("match_grade", "5");
    choose("draw", "refused");
    auto t = loggedIn();
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(playMatchWin(*t));
    ASSERT_TRUE(t->until(tm::Msg::kPrizeItems, 0, 3000));
    const auto result = resultOf(*t);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->awards().back(), (tm::MatchResult::Award{tournament::Award::kPrizeDraw, 1}));

    const PracticePlayer before = me();
    t->send(Req::prizeDraw(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kPrizeDrawFailed, 0, 3000));
    EXPECT_EQ(me().gold, before.gold);
    EXPECT_EQ(me().props, before.props);
    choose("draw", "");
    t->send(Req::prizeDraw(kSession));
    EXPECT_TRUE(t->until(tm::Msg::kPrizeDrawDone, 0, 3000)) << "the refused draw was no longer due";

    t->send(Req::joinMatch(kSession));
    const auto end = playMatchWin(*t);
    ASSERT_TRUE(end) << "the next grade's hand was not the winning one";
    EXPECT_EQ(end->winner, 0);
    EXPECT_EQ(resultOf(*t)->grade(), 6);
}

// The shop at the table: a purchase the gems cover moves the offer into the world and is followed by my gold and
// gems; one they do not cover, or of an offer not sold, is refused with its reason and moves nothing.
TEST_F(TournamentServer, TheTablesShopSellsForGemsAndARefusalMovesNothing) {
    choose("pairing", "30"); // the desk stays pairing: no hand moves the gold meanwhile
    const mahjong::GoldOffer& gold = mahjong::goldOffers().front();
    const mahjong::PackOffer& pack = mahjong::packOffers().front();
    const mahjong::SingleOffer& single = mahjong::singleOffers().front();
    struct Case {
        const char* what;
        hall::mahjong::GameRequest request;
        bool enoughGems;
        std::uint32_t answer;
        std::int32_t reason; // the refusal's reason byte (at 0, or at 4 for a single prop); 0 when bought
    };
    const std::vector<Case> cases{
        {"gold", Req::buyGold(kSession, gold.id), true, tm::Msg::kBuyGoldDone, 0},
        {"prop pack", Req::buyPropPack(kSession, pack.id), true, tm::Msg::kBuyPropPackDone, 0},
        {"single prop", Req::buySingleProp(kSession, single.id), true, tm::Msg::kBuySinglePropDone, 0},
        {"gold, gems short", Req::buyGold(kSession, gold.id), false, tm::Msg::kBuyGoldFailed, 2},
        {"prop pack, gems short", Req::buyPropPack(kSession, pack.id), false, tm::Msg::kBuyPropPackFailed, 2},
        {"single prop, gems short", Req::buySingleProp(kSession, single.id), false, tm::Msg::kBuySinglePropFailed, 1},
        {"gold not sold", Req::buyGold(kSession, 999), true, tm::Msg::kBuyGoldFailed, 1},
    };
    auto t = loggedIn();
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kNextPairing, 0, 3000));
    for (const Case& c : cases) {
        setGems(c.enoughGems ? 1000 : 0);
        const PracticePlayer before = me();
        t->send(c.request);
        // Up to the answer; a purchase done tells my new gold and gems before its receipt, whose words read them.
        std::optional<GameMessage> answer, mine;
        for (auto message = t->next(3000); message && !answer; message = t->next(3000)) {
            if (message->w1 == tm::Msg::kUserGold) mine = message;
            if (message->w1 == c.answer) answer = message;
        }
        ASSERT_TRUE(answer) << c.what;
        if (c.reason != 0) {
            EXPECT_EQ(answer->message.at(c.answer == tm::Msg::kBuySinglePropFailed ? 4 : 0), c.reason) << c.what;
            EXPECT_EQ(me().gold, before.gold) << c.what;
            EXPECT_EQ(me().gems, before.gems) << c.what;
            EXPECT_EQ(me().props, before.props) << c.what;
            continue;
        }
        Props props = before.props;
        std::int32_t price = 0;
        std::int64_t goldBought = 0;
        if (c.answer == tm::Msg::kBuyGoldDone) {
            EXPECT_EQ(tm::BuyGoldDone::read(ByteReader(answer->message))->value, gold.gold);
            goldBought = gold.gold;
            price = gold.gems;
        } else if (c.answer == tm::Msg::kBuyPropPackDone) {
            const auto bought = tm::MatchPropPackBought::read(ByteReader(answer->message));
            ASSERT_TRUE(bought);
            EXPECT_EQ(bought->countOf(tm::Prop::kXRay), pack.props[0]);
            EXPECT_EQ(bought->countOf(tm::Prop::kBlock), pack.props[1]);
            props[0] += pack.props[0];
            props[3] += pack.props[1];
            props[4] += pack.props[2];
            price = pack.gems;
        } else {
            const auto bought = tm::SinglePropBought::read(ByteReader(answer->message));
            ASSERT_TRUE(bought);
            EXPECT_EQ(bought->first, single.propId);
            EXPECT_EQ(bought->second, single.count);
            props[static_cast<std::size_t>(single.propId - 1)] += single.count;
            price = single.gems;
        }
        EXPECT_EQ(me().gold, before.gold + goldBought) << c.what;
        EXPECT_EQ(me().gems, before.gems - price) << c.what;
        EXPECT_EQ(me().props, props) << c.what;
        ASSERT_TRUE(mine) << c.what;
        const auto told = tm::MatchUserGold::read(ByteReader(mine->message));
        EXPECT_EQ(told->gold, me().gold) << c.what;
        EXPECT_EQ(told->gems, me().gems) << c.what;
    }
}

// Gems short, the shop pays for the offer's gems with money under the offer's fee code, as the login's offers name
// it; the payment brings those gems, and the purchase that follows it is done.
TEST_F(TournamentServer, AnOfferPaidWithMoneyIsBoughtOnceThePaymentBringsItsGems) {
    choose("pairing", "30");
    std::vector<GameMessage> login;
    auto t = loggedIn(&login);
    const auto text = [&login](std::uint32_t id) {
        const auto found = std::find_if(login.begin(), login.end(), [id](const GameMessage& m) { return m.w1 == id; });
        return found == login.end() ? std::string() : std::string(hall::mjtable::payloadText(found->message));
    };
    const tm::FeeRule fee{.needSetFee = true, .needStringFee = true};
    const auto golds = tm::readGoldOffers(text(tm::Msg::kGoldOffers), fee);
    const auto singles = tm::readSinglePropOffers(text(tm::Msg::kSinglePropOffers), fee);
    const auto packs = tm::readPropPackOffers(text(tm::Msg::kPropPackOffers), fee);
    ASSERT_TRUE(golds && !golds->empty() && singles && !singles->empty() && packs && !packs->empty());
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kNextPairing, 0, 3000));
    struct Case {
        const tm::QuickBuyInfo& offer;
        hall::mahjong::GameRequest request;
        std::uint32_t answer;
    };
    for (const Case& c :
         {Case{golds->back(), Req::buyGold(kSession, golds->back().id), tm::Msg::kBuyGoldDone},
          Case{packs->front(), Req::buyPropPack(kSession, packs->front().id), tm::Msg::kBuyPropPackDone},
          Case{singles->front(), Req::buySingleProp(kSession, singles->front().id), tm::Msg::kBuySinglePropDone}}) {
        setGems(0);
        settlePayment(servers.world(), {.amount = c.offer.gem, .code = c.offer.feeId});
        EXPECT_EQ(me().gems, c.offer.gem) << "the payment for offer " << c.offer.id << " brought no gems";
        t->send(c.request);
        EXPECT_TRUE(t->until(c.answer, 0, 3000)) << "offer " << c.offer.id;
        EXPECT_EQ(me().gems, 0);
    }
}

// The two time-outs that send me off the desk: no opponent found after a join ("pair=late"), and a result left
// unanswered; asking for the grade in the hall gives the played desk up, so no time-out follows there.
TEST_F(TournamentServer, TimeOutsSendMeOffTheDeskWithTheirReasons) {
    const auto sentOff = [](Table& t) -> std::optional<tm::MatchUserStatus> {
        const auto status = t.until(tm::Msg::kUserStatus, 0, 3000);
        return status ? tm::MatchUserStatus::read(ByteReader(status->message)) : std::nullopt;
    };
    {
        choose("pair", "late");
        auto t = loggedIn();
        t->send(Req::joinMatch(kSession));
        const std::vector<GameMessage> got = upTo(*t, tm::Msg::kUserStatus);
        const std::vector<std::uint32_t> expected{tm::Msg::kNextPairing, tm::Msg::kUserEnterDesk, tm::Msg::kUserGold,
                                                  tm::Msg::kUserStatus};
        ASSERT_EQ(idsOf(got), expected) << "an opponent came, or no time-out";
        const auto status = tm::MatchUserStatus::read(ByteReader(got.back().message));
        EXPECT_EQ(status->userId, 80001);
        EXPECT_EQ(status->status, tm::USER_STATUS::Left);
        EXPECT_EQ(status->reason, tm::LeaveReason::kPairingTimeOut);
        EXPECT_FALSE(t->next(1000)) << "the desk went on after the time-out";
    }
    choose("game_clock=20 turn_grace=600 pairing=0 match=lose result_wait=1");
    {
        auto t = loggedIn();
        t->send(Req::joinMatch(kSession));
        ASSERT_TRUE(resultOf(*t));
        const auto status = sentOff(*t);
        ASSERT_TRUE(status) << "a result left unanswered sent nobody off";
        EXPECT_EQ(status->status, tm::USER_STATUS::Left);
        EXPECT_EQ(status->reason, tm::LeaveReason::kNotReadyInTime);
        // The lost grade's revive went with the desk.
        t->send(Req::revive(kSession));
        const auto refused = t->until(tm::Msg::kReviveFailed, 0, 3000);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->message.at(0), 1);
    }
    {
        auto t = loggedIn();
        t->send(Req::joinMatch(kSession));
        ASSERT_TRUE(resultOf(*t));
        EXPECT_EQ(askGrade(*t), 1);
        EXPECT_FALSE(t->until(tm::Msg::kUserStatus, 0, 2000)) << "the hall was sent a time-out";
    }
}

TEST_F(TournamentServer, ASilentServerAnswersOnlyTheLogin) {
    choose("game", "silent");
    auto t = loggedIn();
    t->send(Req::heart(kSession));
    t->send(Req::joinMatch(kSession));
    EXPECT_FALSE(t->next(1500)) << "the silent server answered after the login";
}

} // namespace
} // namespace practice

namespace practice {
namespace {

// Talk needs a desk: before the pairing nobody hears it; at the desk my phrase, text and voice come back to my seat
// under the tournament's ids and the opponent answers each in kind.
TEST_F(TournamentServer, AtTheDeskMyChatComesBackAndTheOpponentAnswersInKind) {
    choose("chat_delay", "0.2");
    auto t = loggedIn();
    t->send(Req::quickChat(kSession, 52));
    EXPECT_FALSE(t->until(tm::Msg::kQuickChat, 0, 800)) << "talk in the hall was relayed";
    t->send(Req::joinMatch(kSession));
    ASSERT_TRUE(t->until(tm::Msg::kNextPairing, 0, 3000));

    hall::mahjong::GameRequest typed = hall::mahjong::MJRequests::typedChat(kSession, "加油");
    typed.id = tm::Msg::kTypedChat;
    const std::uint32_t myId = me().userId;
    // The chair a record names: the voice message names only its sender.
    const auto chairOf = [myId](const GameMessage& m) {
        const ByteReader in(m.message);
        if (m.w1 == tm::Msg::kQuickChat) return tm::QuickChat::read(in)->chair;
        if (m.w1 == tm::Msg::kTypedChat) return tm::TypedChat::read(in)->chair;
        return tm::VoiceMessage::read(in)->userId == static_cast<std::int32_t>(myId) ? 0 : 1;
    };
    const struct {
        hall::mahjong::GameRequest request;
        std::uint32_t answeredOn;
    } cases[] = {{Req::quickChat(kSession, 52), tm::Msg::kQuickChat},
                 {typed, tm::Msg::kTypedChat},
                 {Req::voice(kSession, "http://127.0.0.1/ponqres/voice/rec_3.wav&快点&9"), tm::Msg::kVoice}};
    for (const auto& c : cases) {
        t->send(c.request);
        for (int chair : {0, 1}) {
            const auto got = t->until(c.answeredOn, 0, 3000);
            ASSERT_TRUE(got) << c.answeredOn << " for chair " << chair;
            EXPECT_EQ(chairOf(*got), chair) << c.answeredOn;
        }
    }
}

} // namespace
} // namespace practice
