// The practice Sichuan table around its hands, over a real socket: the see-through prop and its refusals, the shop's
// purchases and what they move, the change of table and waiting on, a table freed after its first hand with the
// bankruptcy relief, the God-of-Wealth counter and draw after a won hand, a hand held for a player short of gold
// until a purchase or giving up, and a hand cut off and taken up again from its snapshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "SichuanTableClient.h"
#include "content/mahjong/TableGoods.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/TableRecords.h"

namespace practice {
namespace {

using hall::net::ByteReader;
using hall::net::GameMessage;
using testing::kSession;
using testing::SichuanClient;
using testing::SichuanGameServer;
namespace sc = hall::sichuan;
namespace Msg = sc::Msg;
namespace Rec = sc::GameRecordId;
using Req = sc::XLCHRequests;

constexpr std::int32_t kMe = 80001;

std::int32_t wordOf(const GameMessage& m, std::size_t at = 0) { return testing::intAt(m.message, at); }

class SichuanTableGoods : public SichuanGameServer {
protected:
    PracticePlayer me() {
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player;
    }
    // Messages of this id among those seen.
    static std::vector<GameMessage> all(const SichuanClient& t, std::uint32_t id) {
        std::vector<GameMessage> found;
        for (const GameMessage& m : t.seen)
            if (m.w1 == id) found.push_back(m);
        return found;
    }
    static std::vector<GameMessage> records(const SichuanClient& t, std::uint32_t kind) {
        std::vector<GameMessage> found;
        for (const GameMessage& m : t.seen)
            if (m.w1 == Msg::kGame && SichuanClient::recordKind(m) == kind) found.push_back(m);
        return found;
    }
};

TEST_F(SichuanTableGoods, TheSeeThroughPropShowsEveryHandOrIsRefused) {
    auto t = seated();
    t->send(Req::useProp(kSession, 1));
    auto refused = t->until(Msg::kPropFailed);
    ASSERT_TRUE(refused);
    EXPECT_EQ(wordOf(*refused), 2) << "no hand is played";

    t->send(Req::ready(kSession));
    ASSERT_TRUE(t->untilRecord(Rec::kGameStart));
    const PracticePlayer before = me();
    t->send(Req::useProp(kSession, 1));
    auto used = t->until(Msg::kPropUsed);
    ASSERT_TRUE(used);
    EXPECT_EQ(wordOf(*used, 0), kMe);
    EXPECT_EQ(wordOf(*used, 4), 1);
    auto look = t->untilRecord(Rec::kLookCard);
    ASSERT_TRUE(look);
    const auto shown = sc::XLCH_MSG_SC_LookCard::read(ByteReader(look->message));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->chair, 0);
    EXPECT_GT(shown->seconds, 0);
    // Every hand is shown whole: the four hands hold the 53 tiles of the opening turn, each sorted.
    EXPECT_EQ(std::accumulate(shown->counts.begin(), shown->counts.end(), 0), 53);
    for (int chair = 0; chair < 4; ++chair) {
        const auto& hand = shown->hands[chair];
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.begin() + shown->counts[chair])) << chair;
        EXPECT_EQ(std::count(hand.begin(), hand.begin() + shown->counts[chair], 0), 0) << chair;
    }
    EXPECT_EQ(me().props[kXRayCards], before.props[kXRayCards] - 1);

    // Refused: under the scenario, and with neither cards nor gems to pay.
    struct Case {
        const char* what;
        const char* prop;
        int cards, gems;
        std::int32_t reason;
    };
    const Case cases[] = {{"refused", "refuse", 5, 5, 1}, {"unpaid", "", 0, 0, 4}};
    for (const Case& c : cases) {
        choose("prop", c.prop);
        {
            std::lock_guard lock(servers.world().mutex);
            servers.world().player.props[kXRayCards] = c.cards;
            servers.world().player.gems = c.gems;
        }
        t->send(Req::useProp(kSession, 1));
        auto failed = t->until(Msg::kPropFailed);
        ASSERT_TRUE(failed) << c.what;
        EXPECT_EQ(wordOf(*failed), c.reason) << c.what;
        EXPECT_EQ(me().props[kXRayCards], c.cards) << c.what;
        EXPECT_EQ(me().gems, c.gems) << c.what;
    }
}

TEST_F(SichuanTableGoods, PurchasesMoveGemsGoldAndPropsOrNothing) {
    auto t = seated();
    struct Case {
        const char* what;
        const char* shop;
        sc::GameRequest request;
        std::uint32_t answer; // 0: none
        std::int32_t reason;  // of a refusal; for props bought, the see-through count
        std::int64_t gold;
        std::int32_t gems, cards;
    };
    const Case cases[] = {
        {"gold", "", Req::buyGold(kSession, 1), Msg::kBuyGoldDone, 0, 20000, -10, 0},
        {"gold not sold", "", Req::buyGold(kSession, 99), Msg::kBuyGoldFailed, 1, 0, 0, 0},
        {"gold refused", "refuse", Req::buyGold(kSession, 1), Msg::kBuyGoldFailed, 2, 0, 0, 0},
        {"gold unanswered", "silent", Req::buyGold(kSession, 1), 0, 0, 0, 0, 0},
        {"pack", "", Req::buyPropPack(kSession, 11), Msg::kBuyPropPackDone, 3, 0, -20, 3},
        {"pack refused", "refuse", Req::buyPropPack(kSession, 11), Msg::kBuyPropPackFailed, 2, 0, 0, 0},
        {"single", "", Req::buySingleProp(kSession, 21), Msg::kBuyPropPackDone, 1, 0, -3, 1},
        {"single not sold", "", Req::buySingleProp(kSession, 99), Msg::kBuyPropPackFailed, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        choose("shop", c.shop);
        const PracticePlayer before = me();
        t->seen.clear();
        t->send(c.request);
        if (c.answer == 0) {
            EXPECT_FALSE(t->until(Msg::kBuyGoldDone, 500)) << c.what;
            EXPECT_TRUE(all(*t, Msg::kBuyGoldFailed).empty()) << c.what;
        } else {
            auto answer = t->until(c.answer);
            ASSERT_TRUE(answer) << c.what;
            if (c.answer == Msg::kBuyPropPackDone)
                EXPECT_EQ(sc::PropPackBought::read(ByteReader(answer->message))->countOf(1), c.reason) << c.what;
            else if (c.answer == Msg::kBuyPropPackFailed)
                EXPECT_EQ(answer->message.at(0), c.reason) << c.what;
            else if (c.answer == Msg::kBuyGoldFailed)
                EXPECT_EQ(wordOf(*answer), c.reason) << c.what;
            else
                EXPECT_EQ(wordOf(*answer, 4), c.gold) << c.what;
        }
        const PracticePlayer after = me();
        EXPECT_EQ(after.gold - before.gold, c.gold) << c.what;
        EXPECT_EQ(after.gems - before.gems, c.gems) << c.what;
        EXPECT_EQ(after.props[kXRayCards] - before.props[kXRayCards], c.cards) << c.what;
        // A purchase done tells the seat my gold and gems, before its receipt, whose words read them.
        if (c.gems != 0) {
            const std::vector<GameMessage> told = all(*t, Msg::kUserGold);
            ASSERT_FALSE(told.empty()) << c.what;
            const auto gold = sc::UserGoldChange::read(ByteReader(told.back().message));
            EXPECT_EQ(gold->gold, after.gold) << c.what;
            EXPECT_EQ(gold->gems, after.gems) << c.what;
        }
    }
}

TEST_F(SichuanTableGoods, AChangeOfTableSeatsThreeOthersOrIsRefusedAndWaitingOnIsAnswered) {
    auto t = seated();
    std::vector<std::int32_t> first;
    for (const GameMessage& m : all(*t, Msg::kUserEnterDesk)) first.push_back(wordOf(m));
    ASSERT_EQ(first.size(), 4u);
    t->seen.clear();
    t->send(Req::changeDesk(kSession));
    ASSERT_TRUE(t->until(Msg::kChangeDeskFinished));
    ASSERT_EQ(t->seen.front().w1, Msg::kChangeDeskStarted);
    std::vector<std::int32_t> second;
    for (const GameMessage& m : all(*t, Msg::kUserEnterDesk)) second.push_back(wordOf(m));
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[0], kMe);
    for (int chair = 1; chair < 4; ++chair)
        EXPECT_EQ(std::count(first.begin(), first.end(), second[chair]), 0) << "chair " << chair;
    EXPECT_EQ(all(*t, Msg::kUserGold).size(), 4u);
    // The others at the new table are ready once it is taken.
    for (int chair = 1; chair < 4; ++chair) {
        auto status = t->until(Msg::kUserStatus);
        ASSERT_TRUE(status);
        const auto change = sc::UserStatusChange::read(ByteReader(status->message));
        EXPECT_EQ(change->chair, chair);
        EXPECT_EQ(static_cast<int>(change->status), 3);
    }

    struct Case {
        const char* what;
        const char* name;
        const char* value;
        sc::GameRequest request;
        std::uint32_t answer;
    };
    const Case cases[] = {
        {"change refused", "desk", "refuse", Req::changeDesk(kSession), Msg::kChangeDeskFailed},
        {"waiting on", "wait", "", Req::waitReady(kSession), Msg::kWaitReadyDone},
        {"waiting refused", "wait", "refuse", Req::waitReady(kSession), Msg::kWaitReadyFailed},
    };
    for (const Case& c : cases) {
        choose(c.name, c.value);
        auto other = seated(); // the scenario is read when the table is made
        other->send(c.request);
        EXPECT_TRUE(other->until(c.answer)) << c.what;
    }
    // No other table while a hand runs.
    choose("desk", "");
    auto playing = seated();
    playing->send(Req::ready(kSession));
    ASSERT_TRUE(playing->untilRecord(Rec::kCardInfo));
    playing->send(Req::changeDesk(kSession));
    EXPECT_TRUE(playing->until(Msg::kChangeDeskFailed));
}

TEST_F(SichuanTableGoods, AFreedTableTellsTheOthersGoneAndABankruptPlayerTakesRelief) {
    choose("table", "freed");
    choose("relief", "always");
    auto t = playedFor("win");
    ASSERT_TRUE(t->untilRecord(Rec::kTableFree, 60000));
    // Between the end of the hand and the freed table, the three others leave.
    const auto end = std::find_if(t->seen.begin(), t->seen.end(), [](const GameMessage& m) {
        return m.w1 == Msg::kGame && SichuanClient::recordKind(m) == Rec::kGameEnd;
    });
    ASSERT_NE(end, t->seen.end());
    std::vector<int> left;
    for (auto m = end; m != t->seen.end(); ++m)
        if (m->w1 == Msg::kUserStatus)
            if (auto change = sc::UserStatusChange::read(ByteReader(m->message));
                change && static_cast<int>(change->status) == 0)
                left.push_back(change->chair);
    EXPECT_EQ(left, (std::vector<int>{1, 2, 3}));
    auto bankrupt = t->until(Msg::kBankrupt);
    ASSERT_TRUE(bankrupt);
    const auto record = sc::BankruptInfo::read(ByteReader(bankrupt->message));
    EXPECT_EQ(record->userId, kMe);
    EXPECT_EQ(record->reliefsTaken, 0);
    EXPECT_EQ(record->reliefsAllowed, practice::mahjong::kRelief.perDay);

    const std::int64_t before = gold();
    t->send(Req::takeRelief(kSession));
    auto given = t->until(Msg::kGoldPresent);
    ASSERT_TRUE(given);
    EXPECT_EQ(wordOf(*given, 12), practice::mahjong::kRelief.gold);
    EXPECT_EQ(gold(), before + practice::mahjong::kRelief.gold);
    // With none left, relief is refused and no gold moves.
    choose("relief", "none");
    t->send(Req::takeRelief(kSession));
    given = t->until(Msg::kGoldPresent);
    ASSERT_TRUE(given);
    EXPECT_EQ(wordOf(*given, 12), 0);
    EXPECT_EQ(gold(), before + practice::mahjong::kRelief.gold);

    // Nobody is left to play with: ready deals nothing, and another table deals again.
    t->seen.clear();
    t->send(Req::ready(kSession));
    EXPECT_FALSE(t->untilRecord(Rec::kCardInfo, 1000));
    t->send(Req::changeDesk(kSession));
    ASSERT_TRUE(t->until(Msg::kChangeDeskFinished));
    t->send(Req::ready(kSession));
    EXPECT_TRUE(t->untilRecord(Rec::kCardInfo));
}

TEST_F(SichuanTableGoods, AWonHandRaisesTheGodOfWealthWhoseDrawPaysOnce) {
    choose("wealth_hands", "1");
    auto t = playedFor("melds");
    auto end = t->untilRecord(Rec::kGameEnd, 60000);
    ASSERT_TRUE(end);
    ASSERT_GT(sc::XLCH_MSG_SC_GameEnd::read(ByteReader(end->message))->net[0], 0);
    t->until(Msg::kUserStatus);
    const auto meter = [&] {
        t->send(Req::addCSNum(kSession));
        auto raised = t->untilRecord(Rec::kBCS);
        return raised ? sc::XLCH_MSG_SC_BCS::read(ByteReader(raised->message))->raised : -1;
    };
    EXPECT_EQ(meter(), 1);
    EXPECT_EQ(meter(), 0) << "a won hand is offered once";
    const std::int64_t before = gold();
    t->send(Req::wealthDraw(kSession, 1));
    auto won = t->until(Msg::kWealthDrawDone);
    ASSERT_TRUE(won);
    const auto* tier = practice::mahjong::wealthTier(1);
    const auto prize = std::find_if(tier->prizes.begin(), tier->prizes.end(),
                                    [&](const auto& p) { return p.first == wordOf(*won, 4); });
    ASSERT_NE(prize, tier->prizes.end());
    EXPECT_EQ(gold(), before + prize->second);
    // The counter is empty again.
    t->send(Req::wealthDraw(kSession, 1));
    EXPECT_TRUE(t->until(Msg::kWealthDrawFailed));
    EXPECT_EQ(gold(), before + prize->second);
}

// Short of gold in the first hand: the hand stops at my shortage, and goes on once I have bought gold, or once I have
// given up, after which the table neither deals me a tile nor moves my gold.
TEST_F(SichuanTableGoods, AHandHeldForAShortPlayerGoesOnAfterAPurchaseOrGivingUp) {
    for (const bool buys : {true, false}) {
        SCOPED_TRACE(buys ? "buys" : "gives up");
        choose("gold", "short");
        choose("deal", "shows");
        auto t = seated();
        t->send(Req::ready(kSession));
        auto shortage = t->untilRecord(Rec::kMinGold, 60000);
        ASSERT_TRUE(shortage);
        EXPECT_EQ(wordOf(*shortage, 8), 0);
        t->seen.clear();
        EXPECT_FALSE(t->untilRecord(Rec::kSendCard, 300)) << "the hand waits";
        if (buys) {
            t->send(Req::buyGold(kSession, 1));
            ASSERT_TRUE(t->until(Msg::kBuyGoldDone));
        } else {
            t->send(Req::giveUp(kSession, 0));
            auto gaveUp = t->untilRecord(Rec::kGiveUp);
            ASSERT_TRUE(gaveUp);
            EXPECT_EQ(wordOf(*gaveUp, 8), 0);
        }
        t->send(Req::trust(kSession, true));
        t->seen.clear();
        auto end = t->untilRecord(Rec::kGameEnd, 60000);
        ASSERT_TRUE(end);
        EXPECT_FALSE(records(*t, Rec::kSendCard).empty()) << "the hand went on";
        if (buys) continue;
        // What the hand had done before I gave up comes first, up to its next draw; from there on I am out.
        const auto firstDraw = std::find_if(t->seen.begin(), t->seen.end(), [](const GameMessage& m) {
            return m.w1 == Msg::kGame && SichuanClient::recordKind(m) == Rec::kSendCard;
        });
        for (auto m = firstDraw; m != t->seen.end(); ++m) {
            if (m->w1 != Msg::kGame) continue;
            const std::uint32_t kind = SichuanClient::recordKind(*m);
            if (kind == Rec::kSendCard) {
                EXPECT_NE(sc::XLCH_MSG_SC_SendCard::read(ByteReader(m->message))->chair, 0);
            } else if (kind == Rec::kChangeGold) {
                EXPECT_EQ(sc::XLCH_MSG_SC_ChangeGold::read(ByteReader(m->message))->amounts[0], 0);
            }
        }
    }
}

// Cut off after my first discard, the hand runs on without me; logging in again, by a quick start, brings it back as
// it stands, before the login's end, and it plays on to its end.
TEST_F(SichuanTableGoods, AHandCutOffComesBackFromItsSnapshotAndPlaysOn) {
    choose("cut_after", "1");
    choose("deal", "melds");
    auto t = seated();
    t->send(Req::ready(kSession));
    auto swap = t->untilRecord(Rec::kSwapCard);
    ASSERT_TRUE(swap);
    t->send(Req::swapCards(kSession, sc::XLCH_MSG_SC_SwapCard::read(ByteReader(swap->message))->suggested));
    auto call = t->untilRecord(Rec::kUserCallCard);
    ASSERT_TRUE(call);
    const auto swapped = sc::XLCH_MSG_SC_UserCallCard::read(ByteReader(call->message));
    t->send(Req::missingSuit(kSession, swapped->suggestedSuit));
    ASSERT_TRUE(t->untilRecord(Rec::kGameStart));
    // My hand as dealt, swapped: its first tile of the missing suit goes.
    const auto deal = std::find_if(t->seen.begin(), t->seen.end(), [](const GameMessage& m) {
        return m.w1 == Msg::kGame && SichuanClient::recordKind(m) == Rec::kCardInfo;
    });
    const auto dealt = sc::XLCH_MSG_SC_CardInfo::read(ByteReader(deal->message));
    std::vector<std::uint8_t> hand;
    for (std::uint8_t tile : dealt->hand)
        if (tile != 0) hand.push_back(tile);
    for (std::uint8_t tile : swapped->given) hand.erase(std::find(hand.begin(), hand.end(), tile));
    for (std::uint8_t tile : swapped->received) hand.push_back(tile);
    const auto missing = std::find_if(hand.begin(), hand.end(),
                                      [&](std::uint8_t tile) { return (tile >> 4) + 1 == swapped->suggestedSuit; });
    const std::uint8_t thrown = missing != hand.end() ? *missing : hand.front();
    t->send(Req::outCard(kSession, thrown));
    ASSERT_TRUE(t->untilRecord(Rec::kOutCardResult));
    // What the discard set going was sent before the cut; then nothing more comes, while the table plays on.
    int after = 0;
    while (t->next(1000) && after < 100) ++after;
    EXPECT_LT(after, 100) << "the connection is cut";

    // A quick start, which names no level, comes back too.
    auto back = client();
    back->send(Req::login(kSession, 0, true));
    ASSERT_TRUE(back->until(Msg::kLoginFinished));
    auto snap = std::find_if(back->seen.begin(), back->seen.end(), [](const GameMessage& m) {
        return m.w1 == Msg::kGame && SichuanClient::recordKind(m) == Rec::kScenePlay;
    });
    ASSERT_NE(snap, back->seen.end()) << "the snapshot comes before the login's end";
    const auto play = sc::XLCH_MSG_GS_PLAY::read(ByteReader(snap->message));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->phase, 5);
    EXPECT_EQ(play->banker, 0);
    EXPECT_EQ(play->missingSuit[0], swapped->suggestedSuit);
    ASSERT_GE(play->discardCount[0], 1);
    EXPECT_EQ(play->discards[0][0], thrown);
    // Every tile is somewhere: hands, discards, melds, won tiles and the wall make the 108.
    int tiles = play->wallCount;
    for (int chair = 0; chair < 4; ++chair) {
        tiles += play->handCount[chair] + play->discardCount[chair] + play->wonCount[chair];
        for (int i = 0; i < play->weaveCount[chair]; ++i) tiles += play->weaves[chair][i].operation == 2 ? 3 : 4;
    }
    EXPECT_EQ(tiles, 108);
    EXPECT_EQ(std::count_if(play->hand.begin(), play->hand.end(), [](std::uint8_t t) { return t != 0; }),
              play->handCount[0]);
    back->send(Req::trust(kSession, true));
    EXPECT_TRUE(back->untilRecord(Rec::kGameEnd, 60000));
}

} // namespace
} // namespace practice
