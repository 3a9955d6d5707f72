// The shop's records: gold and gem packages, props, VIP cards and the daily discount.
#include "RecordTesting.h"

#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/GemPackages.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/shop/VipCards.h"

namespace hall {
namespace {

using testing::decoded;
using testing::decodeInto;

// Whole texts are compared, so a key out of order or one key too many fails a case just as a wrong
// value does. The argument of encode comes back as "sid", and the paged requests carry pageSize 20
// and pageNo 1 without being told to.
TEST(ShopRequests, ExactTexts) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {GetGoldPackageReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"findMallBasicReq"})"},
        {GetCommodityReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"findMallPacketReq"})"},
        {BuyCommodityReq(17).encode("s"), R"({"sid":"s","type":"buyPropsReq","pid":17})"},
        {[] {
             // The request is filled field by field after construction, so a lambda builds it in
             // place and hands the table one finished string.
             GetGemPackageReq request;
             // This project is what brings in the "channel" key. The next case sets 34234 and
             // expects the same text without that key, not with an empty one.
             request.projectId = GetGemPackageReq::kChannelProject;
             return request.encode("s");
         }(),
         R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getGemPackageReq","channel":"orvi"})"},
        {[] {
             GetGemPackageReq request;
             request.projectId = 34234;
             return request.encode("s");
         }(),
         R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getGemPackageReq"})"},
        {[] {
             GetVIPCardReq request;
             request.uuid = 1001;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"getVipCardReq","uuid":1001})"},
        {[] {
             GetDailyPreReq request;
             request.uuid = 9;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"getDailyPreReq","uuid":9})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// The ids 1 to 5 run on from "list" into "list2", so the order of the joined list can be checked
// by index. Entry 3 has nothing but an id, which tests that missing keys do no harm.
constexpr const char* kGoldPackages = R"({"type":"findMallBasicRsp","succ":0,"gold":"12345678901","gem":7,
    "daoju":{"ts":1,"sp":2,"qt":3,"zd":4,"hp":5},
    "list":[{"id":1,"propsType":1,"count":5000},{"id":2,"propsType":42,"content":{"sp":5}},{"id":3}],
    "list2":[{"id":4,"name":"周卡"},{"id":5,"cp":"C5","price":30}]})";

TEST(GoldPackages, BothListsInOrderReplacedBySuccessKeptOnRefusal) {
    // One record takes all three answers in turn. Each step checks what the answer changed and
    // what it left from the step before, so the decodeInto calls can't be reordered.
    GetGoldPackageRsp answer;
    decodeInto(answer, kGoldPackages);
    // The size is asserted, not just expected, because the loop below would otherwise index past
    // the end of a short list.
    ASSERT_EQ(answer.goldPackages.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answer.goldPackages[i].propsID, i + 1);
    // The gold comes as quoted text and is larger than 32 bits can hold. The record keeps both the
    // text and the number.
    EXPECT_EQ(answer.gold, 12345678901LL);
    EXPECT_EQ(answer.goldString, "12345678901");
    // PropCounts is filled by position: ts, sp, qt, zd, hp. Five different values make a swapped
    // pair show up; the entry with only "sp":5 below must therefore fill the second place.
    EXPECT_EQ(answer.props, (PropCounts{1, 2, 3, 4, 5}));
    EXPECT_EQ(answer.goldPackages[1].content, (PropCounts{0, 5, 0, 0, 0}));
    EXPECT_EQ(answer.goldPackages[3].name, "周卡");

    // A refusal takes over its message but not its list: the entry with id 9 stays out and the
    // five earlier packages remain.
    decodeInto(answer, R"({"succ":1,"emsg":"稍后再试","list":[{"id":9}]})");
    EXPECT_EQ(answer.emsg, "稍后再试");
    EXPECT_EQ(answer.goldPackages.size(), 5u);
    EXPECT_EQ(answer.gem, 7);

    // A success replaces the list instead of adding to it, so five packages become one. Gold that
    // isn't a number keeps its text "x1", while the number drops to 0 and doesn't stay at
    // 12345678901.
    decodeInto(answer, R"({"succ":0,"gold":"x1","list":[{"id":9}]})");
    ASSERT_EQ(answer.goldPackages.size(), 1u);
    EXPECT_EQ(answer.goldPackages[0].propsID, 9);
    EXPECT_EQ(answer.goldString, "x1");
    EXPECT_EQ(answer.gold, 0);
    EXPECT_EQ(answer.props, (PropCounts{1, 2, 3, 4, 5})) << "no \"daoju\": the counts stay";
}

TEST(PropsShop, ListGoldIs64BitAndFlagOnlyInsideDaoju) {
    // The gold is a bare number here, not text. 8589934593 is 2 to the power 33 plus 1, so a
    // 32-bit read would give 1. The flag at the top level is a decoy that must be ignored.
    auto list = decoded<GetCommodityRsp>(R"({"gold":8589934593,"gem":3,"isFirstRecharge":1,
        "daoju":{"ts":2},"list":[{"id":11,"name":"记牌器","price":20},{"id":12,"content":{"hp":3}}]})");
    EXPECT_EQ(list.gold, 8589934593LL);
    EXPECT_EQ(list.isFirstRecharge, 0);
    EXPECT_EQ(list.props.DJ_TS, 2);
    ASSERT_EQ(list.commoditys.size(), 2u);
    EXPECT_EQ(list.commoditys[0].props, PropCounts{});
    EXPECT_EQ(list.commoditys[1].props.DJ_HP, 3);
    // The same flag counts once it stands inside "daoju".
    EXPECT_EQ(decoded<GetCommodityRsp>(R"({"daoju":{"isFirstRecharge":1}})").isFirstRecharge, 1);

    auto bought = decoded<BuyCommodityRsp>(R"({"gold":"9000000000","gem":4,"daoju":{"zd":6}})");
    EXPECT_EQ(bought.gold, 9000000000LL);
    EXPECT_EQ(bought.props.DJ_ZD, 6);
    // The refusal carries the same gold, gems and counts as a purchase would, and none of them may
    // reach the record.
    auto refused = decoded<BuyCommodityRsp>(R"({"succ":2,"gold":"9000000000","gem":4,"daoju":{"zd":6}})");
    EXPECT_EQ(refused.gold, 0);
    EXPECT_EQ(refused.gem, 0);
    EXPECT_EQ(refused.props, PropCounts{});
}

TEST(GemPackages, ExchangeFromInnerTextSpecialOfferAndRefusalKeepsCatalogue) {
    GetGemPackageRsp catalogue;
    decodeInto(catalogue, R"({"succ":0,"gem":40,"title":"宝石","pack":[{"Name":"60钻","ID":3,"price":"6"},null],
        "xGem":{"costTikt":500,"ID":8,"pack":"{\"gem\":20}"},
        "todaySpecial":{"ID":2,"price":5.5,"discount":0.8,"pkgid":"P"}})");
    // The null in "pack" still takes a place in the list, so the size is 2. The VIP card lists
    // below drop their nulls.
    ASSERT_EQ(catalogue.gemPackages.size(), 2u);
    EXPECT_EQ(catalogue.gemPackages[0].Name, "60钻");
    EXPECT_EQ(catalogue.gemPackages[0].price, "6");
    EXPECT_EQ(catalogue.exchange.costTikt, 500);
    // The "pack" of "xGem" is a string that itself holds JSON, so these 20 gems come from a second
    // parse of that inner text.
    EXPECT_EQ(catalogue.exchange.goods.gem, 20);
    EXPECT_FLOAT_EQ(catalogue.saleNowPrice, 5.5f);
    // The "discount" key fills salePrice and "price" fills saleNowPrice. 0.8 has no exact binary
    // form, hence the float comparison.
    EXPECT_FLOAT_EQ(catalogue.salePrice, 0.8f);
    EXPECT_EQ(catalogue.salePkgid, "P");

    decodeInto(catalogue, R"({"type":"getGemPackageRsp","succ":4,"emsg":"维护中"})");
    EXPECT_EQ(catalogue.succ, 4);
    EXPECT_EQ(catalogue.emsg, "维护中");
    EXPECT_EQ(catalogue.gemPackages.size(), 2u) << "a refusal keeps the catalogue";
    EXPECT_EQ(catalogue.Gem, 40);
    EXPECT_EQ(catalogue.exchange.goods.gem, 20);

    // A success without "pack" empties the catalogue. Inner text that can't be parsed gives goods
    // of 0 and doesn't keep the earlier 20.
    decodeInto(catalogue, R"({"succ":0,"xGem":{"costTikt":1,"pack":"{broken"}})");
    EXPECT_TRUE(catalogue.gemPackages.empty());
    EXPECT_EQ(catalogue.exchange.goods.gem, 0);
    EXPECT_EQ(catalogue.saleID, 0) << "an absent offer reads as all absent";
}

TEST(VipCards, ListsFromSeveralArraysNullsSkippedCountsKept) {
    GetVIPCardRsp cards;
    decodeInto(cards, R"({"nuv":3,"lf":[{"id":1,"img":"card_a"},null,{"id":2}],"lf2":[{"id":3,"propsType":62}],
        "list":[null,{"id":7,"config":{"first":100,"nod":30}}],
        "nvip":[{"vip":1,"need":10,"award":[null,{"type":1,"num":500},{"type":41,"num":2}]},null],
        "daoju":{"qt":9}})");
    // Two cards from "lf" and one from "lf2" share this list; the null between them is skipped.
    ASSERT_EQ(cards.lfCardPackages.size(), 3u);
    // The card's name is read from the "img" key.
    EXPECT_EQ(cards.lfCardPackages[0].name, "card_a");
    EXPECT_EQ(cards.lfCardPackages[2].propsType, 62);
    ASSERT_EQ(cards.vipCardPackages.size(), 1u);
    EXPECT_EQ(cards.vipCardPackages[0].FirstGold, 100);
    EXPECT_EQ(cards.vipCardPackages[0].DayNum, 30);
    ASSERT_EQ(cards.buyVipItems.size(), 1u);
    // Nulls are dropped inside the nested award list too: three entries leave two.
    EXPECT_EQ(cards.buyVipItems[0].awardItems.size(), 2u);
    EXPECT_EQ(cards.props.DJ_QT, 9);

    decodeInto(cards, R"({"succ":1,"emsg":"e"})");
    // Unlike the gold and gem packages, these three lists are emptied by a refusal. The prop
    // counts alone are checked to survive it.
    EXPECT_TRUE(cards.lfCardPackages.empty() && cards.vipCardPackages.empty() && cards.buyVipItems.empty());
    EXPECT_EQ(cards.props.DJ_QT, 9);

    auto award = decoded<ReveivedVipAwardRsp>(R"({"succ":5,"gold":"100"})");
    EXPECT_EQ(award.succ, 5);
    EXPECT_EQ(award.gold, 100) << "read whatever \"succ\" says";
}

TEST(DailyDiscount, CountdownFromSurplusAndRefusalKeepsOffer) {
    GetDailyPreRsp offer;
    decodeInto(offer, R"({"surplus":"5500","name":"特惠","price":6,"mode":2})");
    // "surplus" is in milliseconds and is cut to whole seconds: 5500 gives 5, not 6.
    EXPECT_EQ(offer.hasTime, 5);
    EXPECT_TRUE(offer.countsDown());
    // Seven updates on a countdown of 5 check that it stops at 0 and doesn't go on to -2.
    for (int i = 0; i < 7; ++i) offer.dailyDiscoutUpdate();
    EXPECT_EQ(offer.hasTime, 0);
    EXPECT_EQ(offer.dailyMode, 2);

    decodeInto(offer, R"({"surplus":"120000","name":"特惠二"})");
    EXPECT_EQ(offer.hasTime, 120) << "a new answer restarts the countdown";
    // Had the refusal been read, hasTime would be 9 and the name "x".
    decodeInto(offer, R"({"succ":3,"surplus":"9000","name":"x"})");
    EXPECT_EQ(offer.hasTime, 120);
    EXPECT_EQ(offer.name, "特惠二");

    // The last text gives 5000 as a bare number and reads as 0, though "5500" in quotes gave 5:
    // "surplus" counts only as text.
    for (const char* text : {R"({"surplus":"0"})", R"({})", R"({"surplus":5000})"}) {
        auto none = decoded<GetDailyPreRsp>(text);
        EXPECT_EQ(none.hasTime, 0) << text;
        EXPECT_FALSE(none.countsDown()) << text;
    }
}

} // namespace
} // namespace hall
