// The reward records: activities, the God-of-Wealth draw, cups, the draw lots, goods exchange, tasks and hidden tasks.
#include "RecordTesting.h"

#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Cups.h"
#include "net/records/rewards/DrawLots.h"
#include "net/records/rewards/GoodsExchange.h"
#include "net/records/rewards/Tasks.h"
#include "net/records/rewards/WealthDraw.h"

namespace hall {
namespace {

using testing::decoded;
using testing::decodeInto;

TEST(RewardRequests, ExactTexts) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {GetBCSListInfoReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getBCSInfoReq"})"},
        {GetBCSInfoReq().encode("s", 12), R"({"sid":"s","type":"submitBCSReq","roomId":12})"},
        {GetCupInfoReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getCupInfoReq"})"},
        {ReceiveCupAwardReq().encode("s"), R"({"sid":"s","type":"receiveCupAwardReq"})"},
        {GetDrawLotsListReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getFlopAwardListReq"})"},
        {GetDrawLotsReq(50).encode("s"), R"({"sid":"s","type":"receiveFlopAwardReq","gem":50})"},
        {GetGoodsReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getExchangePropsReq"})"},
        {[] {
             ExchangeGoodsReq request;
             request.goodsId = 3;
             request.chargeNumber = "13800000000";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"exchangeGoodsReq","goodsId":3,"chargeNumber":"13800000000"})"},
        {GetTaskInfoReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getTaskInfoReq"})"},
        {[] {
             ReceiveTaskAwardReq request;
             request.taskId = 8;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"submitTaskDoneReq","taskId":8})"},
        {[] {
             SubmitTaskDoneReq request;
             request.taskId = SubmitTaskDoneReq::kShopPurchase;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"submitTaskDoneReq","taskId":37})"},
        {getUploadHeadAwardReq().encode("s"), R"({"sid":"s","type":"getUploadHeadAwardReq"})"},
        {[] {
             SubmitHiddenTaskReq request;
             request.rewardId = 77;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"submitHiddenTaskReq","id":77})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Activity, ListAndDetailKeepWhatAnAnswerLacks) {
    auto list = decoded<GetActivityInfoRsp>(R"({"list":[{"id":1,"title":"春节"},{"id":2,"icon":"a.png"}]})");
    ASSERT_EQ(list.actInfoItems.size(), 2u);
    EXPECT_EQ(list.actInfoItems[1].icon, "a.png");

    GetActivityDetailRsp detail;
    decodeInto(detail, R"({"state":1,"extInfo":{"progress":3,"totle":10,"list":[{"award":"100金币","need":"3局"}]},
        "info":{"title":"T","startTime":"2026-01-01","endTime":"2026-01-31","actionId":5,"pic":"p.png","id":4}})");
    EXPECT_EQ(detail.activityTime, "2026-01-01--2026-01-31");
    EXPECT_EQ(detail.totle, 10);
    EXPECT_EQ(detail.actBoxItems.size(), 1u);
    EXPECT_EQ(detail.actId, 4);

    decodeInto(detail, R"({"state":2,"info":{"title":"T2","startTime":"2026-02-01","endTime":""}})");
    EXPECT_EQ(detail.activityTime, "2026-01-01--2026-01-31");
    EXPECT_EQ(detail.title, "T2");
    EXPECT_EQ(detail.progress, 3);
    EXPECT_EQ(detail.actBoxItems.size(), 1u);
    EXPECT_EQ(detail.state, 2);
    decodeInto(detail, R"({"extInfo":{"progress":4}})");
    EXPECT_EQ(detail.actBoxItems.size(), 1u) << "boxes stay without \"list\"";
    EXPECT_EQ(detail.title, "T2");
}

TEST(Activity, RewardTypeAndMessageFromTheAwardList) {
    struct Case {
        const char* awards;
        int type, added;
        std::string key;
        int amount;
    } cases[] = {
        {R"([{"type":3,"num":250}])", 3, 250, "act_reward_hf_tip", 2},
        {R"([{"type":2,"num":30}])", 2, 30, "act_reward_gem_tip", 30},
        {R"([{"type":44,"num":2}])", 44, 2, "act_reward_dj_zd_tip", 2},
        {R"([{"type":1,"num":500}])", 1, 500, "", 0},
        {R"([{"type":9,"num":6}])", ActivityAwardRsp::kNoReward, 6, "", 0},
        {R"([{"type":2,"num":1},{"type":3},{}])", ActivityAwardRsp::kSeveralRewards, 99, "act_reward_package_tip", 0},
        {R"([])", ActivityAwardRsp::kNoReward, 99, "", 0},
    };
    for (const Case& c : cases) {
        ExchangeActivityCodeRsp answer;
        answer.addNum = 99;
        decodeInto(answer, std::string(R"({"gold":"20000000000","awardList":)") + c.awards + "}");
        EXPECT_EQ(answer.rewardType, c.type) << c.awards;
        EXPECT_EQ(answer.addNum, c.added) << c.awards;
        EXPECT_EQ(answer.msgKey, c.key) << c.awards;
        EXPECT_EQ(answer.msgAmount, c.amount) << c.awards;
        EXPECT_EQ(answer.gold, 20000000000LL);
    }
    ReceiveActivityAwardRsp kept;
    decodeInto(kept, R"({"awardList":[{"type":2,"num":5}],"daoju":{"ts":1}})");
    decodeInto(kept, R"({"gem":3})");
    EXPECT_EQ(kept.msgKey, "act_reward_gem_tip");
    EXPECT_EQ(kept.props.DJ_TS, 1);
}

TEST(WealthDraw, TiersConfigurationsAndTheirLimit) {
    GetBCSListInfoRsp draw;
    decodeInto(draw, R"({"type":[3,1,3],"item":{"1":[{"id":1,"t":2,"r":50}],"3":[{"id":2},{"id":3}]},
        "limit":{"3":100},"value":{"3":40,"1":7}})");
    EXPECT_EQ(draw.tiers[0], 3);
    EXPECT_EQ(draw.tiers[1], 1);
    EXPECT_EQ(draw.tiers[2], 3);
    EXPECT_EQ(draw.tiers[3], 0);
    ASSERT_EQ(draw.configs.size(), 2u);
    EXPECT_EQ(draw.configs.begin()->first, 1);
    EXPECT_EQ(draw.configs[1].Maxlimit, 0);
    EXPECT_EQ(draw.configs[1].Curlimit, 7);
    EXPECT_EQ(draw.configs[1].items[0].Reward, 50);
    EXPECT_EQ(draw.configs[3].items.size(), 2u);

    decodeInto(draw, R"({"type":[1,2,3,4,5,6,7,8,9,10,11,12],"limit":{"11":5}})");
    EXPECT_EQ(draw.tiers[9], 10);
    EXPECT_EQ(draw.configs.size(), 10u) << "tiers after the tenth are ignored";
    EXPECT_FALSE(draw.configs.contains(11));

    GetBCSListInfoRsp answer;
    json::Owned refused = json::parse(R"({"succ":2,"emsg":"未开放"})");
    answer.decode_list(refused.get());
    EXPECT_EQ(answer.succ, 2);
    EXPECT_EQ(answer.emsg, "未开放");
    json::Owned lobby = json::parse(R"({"bcs":{"type":[2],"item":{"2":[{"id":9}]}}})");
    answer.decode_list(lobby.get());
    EXPECT_EQ(answer.configs.at(2).items.at(0).ID, 9);

    auto result = decoded<GetBCSInfoRsp>(R"({"gold":"123456789012","rewardID":4})");
    EXPECT_EQ(result.gold, 123456789012LL);
    EXPECT_EQ(result.rewardID, 4);
}

TEST(Cups, SkillTitleAndColour) {
    auto cups = decoded<GetCupInfoRsp>(R"({"skill":-5,"cups":[{"ID":1,"Name":"雀神"},{"ID":2}],"goldAward":10})");
    EXPECT_EQ(cups.skill, 0);
    EXPECT_EQ(cups.cupCount, 2);
    EXPECT_EQ(cups.cupInfoItems[0].Name, "雀神");
    EXPECT_EQ(cups.title.titleID, -1);
    EXPECT_EQ(cups.title.titleColor, (Rgb{121, 135, 140}));
    auto titled = decoded<GetCupInfoRsp>(R"({"titleObj":{"id":3,"name":"高手","color":[10,20]}})");
    EXPECT_EQ(titled.title.titleColor, (Rgb{10, 20, 0}));
    EXPECT_EQ(titled.title.titleName, "高手");
    auto award = decoded<ReceiveCupAwardRsp>(R"({"gold":"100","addGold":20,"addGem":1})");
    EXPECT_EQ(award.gold, 100);
    EXPECT_EQ(award.addGem, 1);
}

TEST(DrawLots, PrizeTablesByStakeName) {
    GetDrawLotsListRsp lots;
    decodeInto(lots, R"({"gold":6000000000,"gap":90500,"typeList":[10,20,30,40,50],
        "list":{"10":[{"gold":"100","level":1},{"gold":"500","level":2}],"30":[{"gold":"9"}],"50":[{"gold":"1"}]}})");
    EXPECT_EQ(lots.gold, 6000000000LL);
    EXPECT_EQ(lots.freeDrawDelay, 90);
    EXPECT_EQ(lots.stakeNames, (std::vector<std::string>{"10", "20", "30", "40", "50"}));
    EXPECT_EQ(lots.prizes[0].size(), 2u);
    EXPECT_EQ(lots.prizes[1].size(), 0u);
    EXPECT_EQ(lots.prizes[2].size(), 1u);
    EXPECT_EQ(lots.prizes[3].size(), 0u);
    decodeInto(lots, R"({"typeList":[10],"list":{"10":[{"gold":"7"}]}})");
    EXPECT_EQ(lots.prizes[0].size(), 1u) << "a new answer replaces the tables";
    EXPECT_EQ(lots.prizes[2].size(), 0u);

    auto draw = decoded<GetDrawLotsRsp>(R"({"gold":"100","addGold":"9876543210","gap":3000,"flopOK":1})");
    EXPECT_EQ(draw.addGold, 9876543210LL);
    EXPECT_EQ(draw.flopGap, 3);
}

TEST(GoodsExchange, GoodsReplacedExchangesReplacedOnlyWhenSent) {
    GetGoodsRsp goods;
    decodeInto(goods, R"({"tikt":900,"goods":[{"id":1},{"id":2}],"el":[{"un":"甲","en":"话费"},{"un":"乙"}]})");
    decodeInto(goods, R"({"tikt":800,"goods":[{"id":1},{"id":2},{"id":3},{"id":4,"name":"充电宝"}],
        "el":[{"un":"丙"},{"un":"丁"}]})");
    EXPECT_EQ(goods.goods.size(), 4u);
    ASSERT_EQ(goods.exchanges.size(), 2u) << "replaced, not appended";
    EXPECT_EQ(goods.exchanges[0].name, "丙");
    decodeInto(goods, R"({"goods":[{"id":5}]})");
    EXPECT_EQ(goods.goods.size(), 1u);
    EXPECT_EQ(goods.exchanges.size(), 2u);
    decodeInto(goods, R"({"succ":1,"goods":[]})");
    EXPECT_EQ(goods.goods.size(), 1u);

    auto order = decoded<ExchangeGoodsRsp>(R"({"succ":0,"tikt":850,"shipped":2,"unshipped":1})");
    EXPECT_EQ(order.tikt, 850);
    EXPECT_EQ(order.shipped, 2);
    EXPECT_EQ(order.unshipped, 1);
}

TEST(Tasks, ListAndRewards) {
    auto tasks = decoded<GetTaskInfoRsp>(R"({"list":[{"id":3,"name":"打10局","need":10,"canReceive":1}]})");
    ASSERT_EQ(tasks.taskInfoItems.size(), 1u);
    EXPECT_EQ(tasks.taskInfoItems[0].need, 10);
    auto award = decoded<ReceiveTaskAwardRsp>(R"({"addGold":"250","gold":"10250"})");
    EXPECT_EQ(award.addGold, 250);
    EXPECT_EQ(award.gold, 10250);
    EXPECT_EQ(decoded<SubmitHiddenTaskRsp>(R"({"gold":"77"})").gold, 77);
}

TEST(HiddenTask, EntryTestFollowsTheOffer) {
    const char* offer = R"({"type":"HiddenTaskPush1","task":{"tgrs":"100, ,104,","cmd":3,"gold":500,"tik":0,"id":77}})";
    HiddenTaskPush push;
    decodeInto(push, offer);
    EXPECT_EQ(push.triggers, (std::vector<int>{100, 104}));
    EXPECT_EQ(push.getEnterTgrFlag(HiddenTaskPush::kBankerGame), 1);
    EXPECT_EQ(push.getEnterTgrFlag(HiddenTaskPush::kRoomLevel1), 0);
    push.hiddenTaskPop = true;
    EXPECT_EQ(push.getEnterTgrFlag(104), 0);
    EXPECT_EQ(push.getEnterTgrFlag(100), 0);

    decodeInto(push, R"({"type":"HiddenTaskPush1"})");
    EXPECT_TRUE(push.hiddenTaskPop) << "a push without a task changes nothing";
    decodeInto(push, offer);
    EXPECT_EQ(push.getEnterTgrFlag(104), 1);
    EXPECT_EQ(push.rewardId, 77);

    decodeInto(push, R"({"task":{"tgrs":"100","cmd":106}})");
    EXPECT_EQ(push.getEnterTgrFlag(100), 0);
    decodeInto(push, R"({"task":{"cmd":1}})");
    EXPECT_TRUE(push.triggers.empty());
    push.decode(nullptr);
    EXPECT_FALSE(push.hasReward);
}

} // namespace
} // namespace hall
