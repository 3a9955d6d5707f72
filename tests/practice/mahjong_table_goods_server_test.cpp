// The practice two-player game server around its hands, over a real socket: the configurations the table reads at
// login, props used in a hand and paid in cards and then gems, the shop's purchases and refusals, the bankruptcy
// relief, the change of table and the God-of-Wealth offering and draw.
#include <cjson/cJSON.h>

#include "MahjongTableClient.h"
#include "content/Roster.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/protocol/Configs.h"
#include "net/records/rewards/WealthDraw.h"

namespace practice {
namespace {

using namespace practice::testing;
using MahjongTableGoods = MahjongGameServerTest;

// The result is a view, so the message has to outlive it.
std::string_view textOf(const GameMessage& message) { return payloadText(message.message); }

// Gets ready and reads up to the first turn of the hand; the table then waits for me, as it does not play for itself.
void toFirstTurn(Table& t) {
    // Automatic play is switched off before getting ready, otherwise the client could answer the
    // first turn itself.
    t.setPlaying(false);
    t.send(MJRequests::ready(kSession));
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own next
    // check.
    ASSERT_TRUE(t.until(Msg::kGame, MSG_S_GameStart::kId));
}

// Plays hands at level 1 with this gold until one ends as `wanted` says; nullopt when none did.
template <typename Wanted>
std::optional<MSG_S_GameEnd> handUntil(Table& t, MahjongGameServerTest& test, std::int64_t gold, Wanted wanted) {
    // The outcome of a hand is not under the test's control, so up to 8 are played. An empty
    // result also covers a hand that never reached its end record.
    for (int hand = 0; hand < 8; ++hand) {
        // The balance is set again before each hand, so earlier wins and losses cannot shift the
        // conditions that the caller asked for.
        test.setGold(gold);
        t.send(MJRequests::ready(kSession));
        std::optional<MSG_S_GameEnd> end = t.playToTheEnd();
        if (!end) return std::nullopt;
        if (wanted(*end)) return end;
    }
    return std::nullopt;
}

TEST_F(MahjongTableGoods, TheLoginsConfigurationsReadAsTheTableReadsThem) {
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    // The six configurations are awaited in the order in which the login sends them.
    const auto rules = t->until(Msg::kPropConfig, 0, 2000);
    const auto owned = t->until(Msg::kOwnedProps, 0, 2000);
    const auto gold = t->until(Msg::kGoldOffers, 0, 2000);
    const auto packs = t->until(Msg::kPropPackOffers, 0, 2000);
    const auto singles = t->until(Msg::kSinglePropOffers, 0, 2000);
    const auto wealth = t->until(Msg::kWealthList, 0, 2000);
    ASSERT_TRUE(rules && owned && gold && packs && singles && wealth);

    const auto props = readPropConfig(textOf(*rules));
    ASSERT_TRUE(props);
    // Two props are configured and the swap is not among them, which fits its refusal during a
    // hand in the props test.
    ASSERT_EQ(props->size(), 2u);
    EXPECT_EQ((*props)[0].id, Prop::kXRay);
    // Entry n is the price in cards of the nth use in a hand, and the length of the list is the
    // limit: three uses here, so a fourth is refused.
    EXPECT_EQ((*props)[0].cards, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ((*props)[1].id, Prop::kBlock);
    EXPECT_EQ((*props)[1].cc, 2);
    const auto mine = readOwnedProps(textOf(*owned));
    ASSERT_TRUE(mine);
    // The expected counts are read from the world, so the check does not depend on how many cards
    // the player starts with.
    EXPECT_EQ(mine->xRay, cards()[kXRayCards]);
    EXPECT_EQ(mine->block, cards()[kBlockCards]);
    const auto goldOffers = readGoldOffers(textOf(*gold), {});
    ASSERT_TRUE(goldOffers);
    ASSERT_EQ(goldOffers->size(), mahjong::goldOffers().size());
    // The purchase test buys this offer: 10 gems for 20000 gold.
    EXPECT_EQ((*goldOffers)[0].gold, 20000);
    EXPECT_EQ((*goldOffers)[0].gem, 10);
    const auto packOffers = readPropPackOffers(textOf(*packs), {});
    ASSERT_TRUE(packOffers && !packOffers->empty());
    // The same counts of 3, 3 and 1 come back as x-ray, block and swap cards when the purchase
    // test buys pack 11.
    EXPECT_EQ((*packOffers)[0].DJ_TS, 3);
    EXPECT_EQ((*packOffers)[0].DJ_ZD, 3);
    EXPECT_EQ((*packOffers)[0].DJ_HP, 1);
    const auto singleOffers = readSinglePropOffers(textOf(*singles), {});
    ASSERT_TRUE(singleOffers && !singleOffers->empty());
    EXPECT_EQ((*singleOffers)[0].DJID, Prop::kXRay);
    EXPECT_EQ((*singleOffers)[0].DJNum, 1);

    const std::string_view list = payloadText(wealth->message, kWealthListLimit);
    // The text is a view into the message and need not end in a zero byte, so its length is passed
    // along.
    cJSON* json = cJSON_ParseWithLength(list.data(), list.size());
    ASSERT_TRUE(json);
    hall::GetBCSListInfoRsp tiers;
    tiers.decode(json);
    cJSON_Delete(json);
    // The tier is asserted first, because indexing a map with a missing key would quietly add a
    // default entry.
    ASSERT_TRUE(tiers.configs.contains(1));
    EXPECT_EQ(tiers.configs[1].Maxlimit, mahjong::kWealthHands);
    EXPECT_EQ(tiers.configs[1].Curlimit, 0);
    EXPECT_EQ(tiers.configs[1].items.size(), 3u);
}

// Gives the reason of the next prop refusal, or -1 when none comes in time, which no expected
// reason equals.
std::int32_t refusalOf(Table& t) {
    const auto failed = t.until(Msg::kPropFailed, 0, 2000);
    return failed ? PropFailed::read(ByteReader(failed->message))->first : -1;
}

// The x-ray's cards per use are 1, 1, 2: two owned cards pay the first two uses, gems the third, and a fourth use
// is past the hand's limit.
TEST_F(MahjongTableGoods, PropsArePaidInCardsThenGemsAndShowTheirEffect) {
    setCards(kXRayCards, 2);
    auto t = seated();
    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    EXPECT_EQ(refusalOf(*t), 2) << "a prop was taken with no hand running";
    toFirstTurn(*t);

    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    const auto used = t->until(Msg::kPropUsed, 0, 2000);
    ASSERT_TRUE(used);
    EXPECT_EQ(PropUsed::read(ByteReader(used->message))->first, 80001);
    EXPECT_EQ(PropUsed::read(ByteReader(used->message))->second, Prop::kXRay);
    const auto owned = t->until(Msg::kOwnedProps, 0, 2000);
    ASSERT_TRUE(owned);
    // The count is checked twice, in the record sent to the table and in the world below: 2 cards
    // less 1 leaves 1 in both.
    EXPECT_EQ(readOwnedProps(payloadText(owned->message))->xRay, 1);
    EXPECT_EQ(cards()[kXRayCards], 1) << "the card was not taken from the world's";
    const auto shown = t->until(Msg::kGame, MSG_S_DJ_TouShi::kId, 2000);
    ASSERT_TRUE(shown);
    const auto xray = MSG_S_DJ_TouShi::read(ByteReader(shown->message));
    ASSERT_TRUE(xray);
    EXPECT_EQ(xray->chair, 0);
    EXPECT_GT(xray->seconds, 0);
    ASSERT_EQ(xray->count, 5);
    // Hidden tiles are sent as 0 in a snapshot, so a value other than 0 means that the tile is
    // really shown.
    for (std::size_t i = 0; i < xray->count; ++i) EXPECT_NE(xray->tiles[i], 0) << "shown tile " << i;

    // The second use costs one card again and takes the last one owned.
    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    ASSERT_TRUE(t->until(Msg::kPropUsed, 0, 2000));
    // The third use needs two cards, none owned: two gems, and one is too few.
    setGems(1);
    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    // Reason 4 is the failed payment; reason 2, seen above and below, means that the prop cannot
    // be used now.
    EXPECT_EQ(refusalOf(*t), 4);
    EXPECT_EQ(gems(), 1);
    setGems(5);
    // The refused attempt did not count as a use, so this is still the third. It costs two gems in
    // place of two cards: 5 less 2 leaves 3.
    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    ASSERT_TRUE(t->until(Msg::kPropUsed, 0, 2000));
    EXPECT_EQ(gems(), 3);
    // Three gems are left, enough for another two-gem payment, so reason 2 shows that the limit
    // refuses this use and not the price.
    t->send(MJRequests::useProp(kSession, Prop::kXRay));
    EXPECT_EQ(refusalOf(*t), 2) << "a use past the hand's limit";

    // Each prop has its own count, so the block can still be used when the x-ray's uses are spent.
    t->send(MJRequests::useProp(kSession, Prop::kBlock));
    const auto egg = t->until(Msg::kGame, MSG_S_DJ_ZheDang::kId, 2000);
    ASSERT_TRUE(egg);
    const auto block = MSG_S_DJ_ZheDang::read(ByteReader(egg->message));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->chair, 0);
    EXPECT_GT(block->covered, 0);
    t->send(MJRequests::useProp(kSession, Prop::kSwap));
    EXPECT_EQ(refusalOf(*t), 2) << "the swap prop has no use at this table";

    // The snapshot of a re-entry counts this hand's uses: the x-ray's at its first counters, the block's further on.
    t.reset();
    // The hand is still running without its player, so logging in again brings the snapshot of the
    // hand and not a free table.
    auto back = table();
    back->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    const auto snapshot = back->until(Msg::kGame, MSG_GS_PLAY::kId, 3000);
    ASSERT_TRUE(snapshot);
    const auto snap = MSG_GS_PLAY::read(ByteReader(snapshot->message));
    ASSERT_TRUE(snap);
    // Six x-ray requests were sent, but the three refusals are not counted: one came before the
    // hand, one lacked gems and one was past the limit.
    EXPECT_EQ(ByteReader(ByteSpan(snap->propCounters)).i32(), 3);
    EXPECT_EQ(ByteReader(ByteSpan(snap->morePropCounters)).i32(), 1);
}

TEST_F(MahjongTableGoods, PurchasesArePaidInGemsAndARefusalMovesNoBalance) {
    auto t = seated();
    // Thirty gems pay exactly for both purchases, 10 for the gold and 20 for the pack, so the
    // refusals further down start from an empty purse.
    setGems(30);
    const std::int64_t start = gold();
    const Props before = cards();
    t->send(MJRequests::buyGold(kSession, 1));
    // The new gold and gems come before the receipt, whose words read them.
    const auto shown = t->until(Msg::kUserGold, 0, 2000);
    ASSERT_TRUE(shown);
    const auto bought = t->until(Msg::kBuyGoldDone, 0, 2000);
    ASSERT_TRUE(bought);
    EXPECT_EQ(BuyGoldDone::read(ByteReader(bought->message))->value, 20000);
    EXPECT_EQ(UserGoldChange::read(ByteReader(shown->message))->gold, start + 20000);
    EXPECT_EQ(UserGoldChange::read(ByteReader(shown->message))->gems, 20);
    EXPECT_EQ(gold(), start + 20000);

    t->send(MJRequests::buyPropPack(kSession, 11));
    // The new card counts are awaited ahead of the pack's receipt, in the same order as the gold
    // above.
    const auto owned = t->until(Msg::kOwnedProps, 0, 2000);
    ASSERT_TRUE(owned);
    const auto pack = t->until(Msg::kBuyPropPackDone, 0, 2000);
    ASSERT_TRUE(pack);
    const auto items = PropPackBought::read(ByteReader(pack->message));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->countOf(Prop::kXRay), 3);
    EXPECT_EQ(items->countOf(Prop::kBlock), 3);
    EXPECT_EQ(items->countOf(Prop::kSwap), 1);
    EXPECT_EQ(readOwnedProps(payloadText(owned->message))->xRay, before[kXRayCards] + 3);
    EXPECT_EQ(readOwnedProps(payloadText(owned->message))->block, before[kBlockCards] + 3);
    // The owned props record is checked for x-ray and block cards only; the swap cards are looked
    // up in the world.
    EXPECT_EQ(cards()[kSwapCards], before[kSwapCards] + 1) << "the swap cards bought did not reach the world's";
    EXPECT_EQ(gems(), 0);

    // With no gems left every offer is refused with the payment's failure, and unknown offers as not sold.
    struct Refusal {
        GameRequest request;
        std::uint32_t answer;
        std::uint8_t reason;
    };
    // The reason numbers are not shared between the shops. A failed payment is 1 for a single prop
    // but 2 for gold and packs, while an unknown offer is 2 for a single prop and 1 for a pack.
    const Refusal refusals[] = {
        {MJRequests::buySingleProp(kSession, 21), Msg::kBuySinglePropFailed, 1},
        {MJRequests::buySingleProp(kSession, 99), Msg::kBuySinglePropFailed, 2},
        {MJRequests::buyGold(kSession, 3), Msg::kBuyGoldFailed, 2},
        {MJRequests::buyPropPack(kSession, 12), Msg::kBuyPropPackFailed, 2},
        {MJRequests::buyPropPack(kSession, 99), Msg::kBuyPropPackFailed, 1},
    };
    for (const Refusal& refusal : refusals) {
        t->send(refusal.request);
        const auto failed = t->until(refusal.answer, 0, 2000);
        ASSERT_TRUE(failed) << "no refusal " << refusal.answer;
        // The refusal of a single prop carries its reason after four other bytes; the other two
        // begin with it.
        const std::size_t at = refusal.answer == Msg::kBuySinglePropFailed ? 4 : 0;
        EXPECT_EQ(failed->message.at(at), refusal.reason) << refusal.answer;
    }
    EXPECT_EQ(gold(), start + 20000);
    EXPECT_EQ(gems(), 0);
    // Silence is the expected result, so the wait is kept short: it runs out in full whenever the
    // test passes.
    EXPECT_FALSE(t->until(Msg::kOwnedProps, 0, 300)) << "a refusal changed the props owned";
}

TEST_F(MahjongTableGoods, ABankruptPlayerIsOfferedReliefAsOftenAsTheDayAllows) {
    auto t = seated();
    // At the least gold the first level seats, any lost hand leaves me bankrupt.
    const auto lost = handUntil(*t, *this, 1000, [](const MSG_S_GameEnd& end) { return end.goldChange[0] < 0; });
    // Without a lost hand there is no bankruptcy to look at, so the test is skipped and not
    // failed.
    if (!lost) GTEST_SKIP() << "no hand was lost";
    const auto record = t->until(Msg::kBankrupt, 0, 2000);
    ASSERT_TRUE(record);
    const auto bankrupt = BankruptInfo::read(ByteReader(record->message));
    ASSERT_TRUE(bankrupt);
    EXPECT_EQ(bankrupt->userId, 80001);
    EXPECT_EQ(bankrupt->reliefsTaken, 0);
    EXPECT_EQ(bankrupt->reliefsAllowed, mahjong::kRelief.perDay);
    EXPECT_EQ(bankrupt->reliefGold, mahjong::kRelief.gold);

    // The loop runs once more than the day allows. With an allowance of 2, rounds 0 and 1 would
    // pay and round 2 would be refused.
    for (int relief = 0; relief <= mahjong::kRelief.perDay; ++relief) {
        // Each relief lifts the player out of bankruptcy, so the gold goes back to 0 before the
        // next request.
        setGold(0);
        t->send(MJRequests::takeRelief(kSession));
        const auto given = t->until(Msg::kGoldPresent, 0, 2000);
        ASSERT_TRUE(given);
        const bool left = relief < mahjong::kRelief.perDay;
        // A refusal has no message of its own: the same record comes with a value of 0, and the
        // balance stays at 0.
        EXPECT_EQ(GoldPresent::read(ByteReader(given->message))->value, left ? mahjong::kRelief.gold : 0);
        EXPECT_EQ(gold(), left ? mahjong::kRelief.gold : 0);
    }
    // Relief is for the bankrupt only.
    setGold(5000);
    t->send(MJRequests::takeRelief(kSession));
    const auto refused = t->until(Msg::kGoldPresent, 0, 2000);
    ASSERT_TRUE(refused);
    EXPECT_EQ(GoldPresent::read(ByteReader(refused->message))->value, 0);
}

TEST_F(MahjongTableGoods, AChangeOfTableSeatsAnotherOpponentBetweenHandsOnly) {
    auto t = seated();
    t->send(MJRequests::changeDesk(kSession, 1));
    const auto started = t->until(Msg::kChangeDeskStarted, 0, 2000);
    ASSERT_TRUE(started);
    EXPECT_EQ(ChangeDeskStarted::read(ByteReader(started->message))->value, 1);
    std::optional<MSG_GC_UserBaseInfo> opponent;
    // A seat record for a chair other than 1 is passed over. Every wait is asserted, so the loop
    // cannot run on when the opponent's record never comes.
    while (!opponent) {
        const auto seat = t->until(Msg::kUserEnterDesk, 0, 2000);
        ASSERT_TRUE(seat);
        const auto info = MSG_GC_UserBaseInfo::read(ByteReader(seat->message));
        if (info && info->chair == 1) opponent = info;
    }
    EXPECT_NE(opponent->userId, practice::opponentIds().front()) << "the same opponent sits at the new table";
    ASSERT_TRUE(t->until(Msg::kChangeDeskFinished, 0, 2000));

    // A running hand is needed for the refusal; the table waits at my turn, so the hand cannot end
    // in between.
    toFirstTurn(*t);
    t->send(MJRequests::changeDesk(kSession, 0));
    EXPECT_TRUE(t->until(Msg::kChangeDeskFailed, 0, 2000)) << "the table was changed in the middle of a hand";
}

TEST_F(MahjongTableGoods, TheGodOfWealthCountsMyWonHandsAndItsFullCounterDraws) {
    // With wealth_hands=1 a single won hand fills the counter, so one win is enough to reach the
    // draw.
    choose("game_clock=20 turn_grace=600 wealth_hands=1");
    auto t = seated();
    // Each addCSNum request is answered by its result and then by the list, so progress is called
    // before offered. Both give -1 when their message does not come, which sets silence apart from
    // a count of 0.
    const auto progress = [&] {
        const auto answer = t->until(Msg::kGame, MSG_S_UserBoBingResult::kId, 2000);
        return answer ? MSG_S_UserBoBingResult::read(ByteReader(answer->message))->advanced : -1;
    };
    const auto offered = [&] {
        const auto list = t->until(Msg::kWealthList, 0, 2000);
        if (!list) return -1;
        const std::string_view text = payloadText(list->message, kWealthListLimit);
        cJSON* json = cJSON_ParseWithLength(text.data(), text.size());
        hall::GetBCSListInfoRsp tiers;
        tiers.decode(json);
        cJSON_Delete(json);
        return tiers.configs[1].Curlimit;
    };
    t->send(MJRequests::addCSNum(kSession));
    EXPECT_EQ(progress(), 0) << "a hand never won was offered";
    EXPECT_EQ(offered(), 0);
    // The counter stands at 0 of 1, so the draw has to be refused.
    t->send(MJRequests::wealthDraw(kSession, 0));
    const auto early = t->until(Msg::kWealthDrawFailed, 0, 2000);
    ASSERT_TRUE(early);

    // The search stops at the first hand won, so exactly one win is waiting to be offered.
    const auto won = handUntil(*t, *this, 100000, [](const MSG_S_GameEnd& end) { return end.winner == 0; });
    if (!won) GTEST_SKIP() << "no hand was won";
    t->send(MJRequests::addCSNum(kSession));
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(offered(), 1);
    t->send(MJRequests::addCSNum(kSession));
    EXPECT_EQ(progress(), 0) << "one won hand was offered twice";
    // The repeated request still brings the list, with the counter unchanged at 1.
    EXPECT_EQ(offered(), 1);

    // The balance is taken after the won hand has been settled, so the difference below is the
    // prize alone.
    const std::int64_t before = gold();
    t->send(MJRequests::wealthDraw(kSession, 0));
    const auto drawn = t->until(Msg::kWealthDrawDone, 0, 2000);
    ASSERT_TRUE(drawn);
    const std::int32_t reward = WealthDrawDone::read(ByteReader(drawn->message))->value;
    const auto& prizes = mahjong::wealthTier(1)->prizes;
    // The record names the prize by its number, the first of each pair; the gold it pays is the
    // second.
    const auto prize = std::find_if(prizes.begin(), prizes.end(), [&](const auto& p) { return p.first == reward; });
    ASSERT_NE(prize, prizes.end()) << "reward " << reward;
    EXPECT_EQ(gold(), before + prize->second);
    // The draw is followed by a new list in which the counter is back at 0, so another draw needs
    // another won hand.
    EXPECT_EQ(offered(), 0);
}

} // namespace
} // namespace practice
