// The practice lobby's rewards: the task list and task awards, the activities (with their pictures on the picture
// server) and their details, awards and exchange code, the daily login reward's collection, the ticket exchange's
// goods, both lucky draws (the God-of-Wealth tiers and the sticks) and the two ranking lists. Every award and
// every price goes through the world's balances, so the lobby's figures after a reward are the server's.
//
// Scenario: "rewards=fail" refuses the draws, the exchange code and the goods order with a message;
// "rewards=silent" leaves the two draws unanswered (the hall's wait runs out); "rewards=empty" sends empty task,
// activity and goods lists and tiers with fewer than five prizes.
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/World.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace practice {

namespace {

using Session = LobbyServer::LobbySession;
using Message = hall::net::LobbyMessage;
using json::answer;
using json::print;
using json::refusal;
using json::requestInt;
using json::requestText;

constexpr const char* kExchangeCode = "MJ8888"; // the code that pays
// The details text of activity 3 names this same figure, so the two change together.
constexpr int kCodeGold = 8888;
// Two hours in milliseconds, 7,200,000, which fits an int.
constexpr int kFreeDrawGapMs = 2 * 3600 * 1000;

void number(cJSON* json, const char* name, double value) { cJSON_AddNumberToObject(json, name, value); }
void text(cJSON* json, const char* name, const std::string& value) {
    cJSON_AddStringToObject(json, name, value.c_str());
}

// The balances after a reward: gold as text, gems, tickets and the props object.
void balances(cJSON* json, const World& world) {
    // cJSON keeps numbers as doubles; as text, a large gold balance keeps every digit.
    text(json, "gold", std::to_string(world.player.gold));
    number(json, "gem", world.player.gems);
    number(json, "ticket", world.player.tickets);
    // The ticket balance goes out under both keys, so the two must stay the same figure.
    number(json, "tikt", world.player.tickets);
    cJSON* props = cJSON_AddObjectToObject(json, "daoju");
    // Keys and counts share one index, the same one pay reaches by subtracting 41 from a goods
    // code.
    for (std::size_t i = 0; i < kPropKinds; ++i) number(props, kPropKeys[i], world.player.props[i]);
}

// Goods codes of the awards: 1 gold, 2 gems, 3 tickets, 41 to 45 the props.
void pay(World& world, int type, int amount) {
    // A code outside those listed changes nothing and reports nothing, so a new kind of award
    // needs its own line here.
    if (type == 1) world.player.gold += amount;
    if (type == 2) world.player.gems += amount;
    if (type == 3) world.player.tickets += amount;
    // The range test keeps the index within 0 to 4; code 43, for instance, adds to props[2].
    if (type >= 41 && type <= 45) world.player.props[std::size_t(type - 41)] += amount;
}

// --- tasks ---

struct Task {
    int id;
    const char* name;
    const char* info;
    // A task is done once progress reaches need: 101 stands at 1 of 1, 102 at 4 of 10.
    int need;
    int progress;
    int gold;
    int img;
    int gridType; // 1: the reward is a God-of-Wealth draw
    const char* tip;
};
// The table is constant, so a task's progress does not move while the server runs; what changes is
// the set of collected ids in the world. Ids must stay unique, since taskAward finds a task by id
// alone.
constexpr Task kTasks[] = {
    {101, "每日首胜", "今天赢得一局二人麻将", 1, 1, 3000, 1, 0, ""},
    {102, "对局达人", "今天完成十局二人麻将", 10, 4, 5000, 2, 0, "进行中"},
    {103, "财神眷顾", "满一档财神进度即可抽奖", 1, 1, 0, 3, 1, ""},
    {104, "分享好友", "邀请一位好友一起打牌", 1, 1, 1000, 4, 0, ""},
};

// Builds one row per task by joining the constant table with the collected ids. Nothing in the
// world is changed, so asking again gives the same list.
std::string taskList(const World& world) {
    cJSON* json = answer("getTaskInfoRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    // The array is already attached here, so the empty scenario sends an empty list and not an
    // answer without one.
    if (world.scenario.is("rewards", "empty")) return print(json);
    for (const Task& task : kTasks) {
        const bool collected = world.rewards.collectedTasks.count(task.id) != 0;
        const bool done = task.progress >= task.need;
        cJSON* item = cJSON_CreateObject();
        text(item, "name", task.name);
        text(item, "info", task.info);
        number(item, "id", task.id);
        number(item, "progress", task.progress);
        number(item, "need", task.need);
        number(item, "finish", done ? 1 : 0);
        // "finish" says the goal is reached, "isFinish" that the reward is gone. Task 101 starts
        // as finish 1, isFinish 0, canReceive 1 and becomes 1, 1, 0 once collected; 102 stays at
        // 0, 0, 0. Task 104 is listed as isFinish 1 and canReceive 0 from the start.
        number(item, "isFinish", collected || task.id == 104 ? 1 : 0);
        number(item, "canReceive", done && !collected && task.id != 104 ? 1 : 0);
        number(item, "gridType", task.gridType);
        number(item, "img", task.img);
        text(item, "tip", task.tip);
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

std::string taskAward(World& world, int taskId) {
    const Task* task = nullptr;
    for (const Task& each : kTasks)
        if (each.id == taskId) task = &each;
    // The null test must come first, as the others read through the pointer. Task 102 is refused
    // for its progress (4 of 10), and a second request for 101 because its id is in the set.
    if (!task || task->progress < task->need || world.rewards.collectedTasks.count(taskId))
        return print(refusal("submitTaskDoneRsp", "该任务奖励暂不能领取"));
    // The id is recorded and the gold added before the answer is built, so "gold" is the new
    // balance: with 10000 before task 101 the answer says "13000", and addGold "3000".
    world.rewards.collectedTasks.insert(taskId);
    world.player.gold += task->gold;
    cJSON* json = answer("submitTaskDoneRsp");
    text(json, "gold", std::to_string(world.player.gold));
    text(json, "addGold", std::to_string(task->gold));
    return print(json);
}

// --- activities ---

struct Activity {
    int id;
    const char* title;
    const char* info;
    const char* details;
    // Both dates are sent as they stand; no clock is compared with them here.
    const char* start;
    const char* end;
    int type; // 0 picture and buttons, 1 progress and boxes, 2 exchange code
    int actionId;
    // The state before collection. The list and the detail turn a 3 into a 4 once the id is among
    // the collected ones; a 2 is sent unchanged.
    int state; // 2 go and do it, 3 collect, 4 collected
};
// Activity 1 alone has state 3, and activityAward pays id 1 alone. Another collectable activity
// needs a change in both places.
constexpr Activity kActivities[] = {
    {1, "新春登录礼", "活动期间每天登录即可领取金币", "每日登录领取3000金币", "2024-02-01", "2024-02-29", 0, 20000, 3},
    {2, "对局冲榜", "累计完成对局，达到目标开启宝箱", "每个宝箱内含金币和道具", "2024-02-01", "2024-02-29", 1, 20001,
     2},
    {3, "兑换码有礼", "在公众号获取兑换码，即可兑换丰厚奖励", "兑换码奖励8888金币", "", "", 2, 0, 0},
};
// The details text of activity 1 names this amount too.
constexpr int kActivityGold = 3000;

std::string activityList(const World& world) {
    cJSON* json = answer("getActivityInfoRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    if (world.scenario.is("rewards", "empty")) return print(json);
    for (const Activity& act : kActivities) {
        cJSON* item = cJSON_CreateObject();
        text(item, "title", act.title);
        text(item, "info", act.info);
        text(item, "icon", "act_icon_" + std::to_string(act.id) + ".png");
        text(item, "startTime", act.start);
        text(item, "endTime", act.end);
        number(item, "id", act.id);
        const bool collected = world.rewards.collectedActivities.count(act.id) != 0;
        // The same rule as in activityDetail, so that the list and the opened activity agree on
        // whether the reward is still there.
        number(item, "state", act.state == 3 && collected ? 4 : act.state);
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

// Looks the activity up by id and sends its full description; a progress activity gets an extra
// object with its boxes. It only reads the world.
std::string activityDetail(const World& world, int id) {
    const Activity* act = nullptr;
    for (const Activity& each : kActivities)
        if (each.id == id) act = &each;
    if (!act) return print(refusal("getActivityDetailRsp", "活动已结束"));
    cJSON* json = answer("getActivityDetailRsp");
    const bool collected = world.rewards.collectedActivities.count(id) != 0;
    number(json, "state", act->state == 3 && collected ? 4 : act->state);
    cJSON* info = cJSON_AddObjectToObject(json, "info");
    number(info, "actionId", act->actionId);
    number(info, "actionParam", 0);
    number(info, "type", act->type);
    number(info, "id", act->id);
    text(info, "details", act->details);
    text(info, "info", act->info);
    text(info, "title", act->title);
    text(info, "pic", "act_detail_" + std::to_string(act->id) + ".png");
    text(info, "startTime", act->start);
    text(info, "endTime", act->end);
    // Only activity 2 has this type; the other two are answered without "extInfo".
    if (act->type == 1) {
        cJSON* ext = cJSON_AddObjectToObject(json, "extInfo");
        number(ext, "progress", 1);
        number(ext, "totle", 100);
        // The one live figure of this object: the games on the player's record. The rest is fixed.
        number(ext, "value", world.player.record.games);
        cJSON* boxes = cJSON_AddArrayToObject(ext, "list");
        // The first element names std::pair, which gives the list its element type; the bare
        // braces after it are converted to that type.
        for (auto [award, need] :
             {std::pair{"2000金币", "10局"}, {"5000金币", "30局"}, {"透视卡x2", "60局"}, {"2万金币", "100局"}}) {
            cJSON* box = cJSON_CreateObject();
            text(box, "award", award);
            text(box, "need", need);
            cJSON_AddItemToArray(boxes, box);
        }
    }
    return print(json);
}

// One award entry of an activity answer.
void awardList(cJSON* json, int type, int amount) {
    // The award goes into an array though there is one entry. The type uses the goods codes of
    // pay, so callers pass the same pair to both.
    cJSON* list = cJSON_AddArrayToObject(json, "awardList");
    cJSON* item = cJSON_CreateObject();
    number(item, "type", type);
    number(item, "num", amount);
    cJSON_AddItemToArray(list, item);
}

std::string activityAward(World& world, int id) {
    // Both the id and the set are tested, so the gold is paid once; a repeated request falls into
    // the refusal below.
    const bool collectable = id == 1 && world.rewards.collectedActivities.count(id) == 0;
    if (!collectable) return print(refusal("receiveActivityAwardRsp", "该活动奖励暂不能领取"));
    world.rewards.collectedActivities.insert(id);
    // Paying comes before balances is called, which reads the world as it is at that moment; the
    // other way round the answer would show the old gold.
    pay(world, 1, kActivityGold);
    cJSON* json = answer("receiveActivityAwardRsp");
    awardList(json, 1, kActivityGold);
    balances(json, world);
    return print(json);
}

std::string exchangeCode(World& world, const std::string& code) {
    const char* type = "exchangeActivityCodeRsp";
    // The scenario is tested before the code, so a refusal here does not use the code up and it
    // can still be redeemed later.
    if (world.scenario.is("rewards", "fail")) return print(refusal(type, "兑换服务繁忙，请稍后再试"));
    // The comparison is exact: "mj8888" or a code with a space at its end is refused.
    if (code != kExchangeCode) return print(refusal(type, "兑换码无效，请核对后再输入"));
    if (world.rewards.redeemedCodes.count(code)) return print(refusal(type, "该兑换码已经使用过了"));
    // From here on the code counts as used; the set lives in the world, not in the session, so a
    // new connection does not make it valid again.
    world.rewards.redeemedCodes.insert(code);
    pay(world, 1, kCodeGold);
    cJSON* json = answer(type);
    awardList(json, 1, kCodeGold);
    balances(json, world);
    return print(json);
}

// --- the daily login reward: seven days of a streak, today the third (a ticket reward) ---

constexpr int kDailyDay = 3;
// Each pair is a goods code as pay knows it and an amount, with day 1 at index 0. The row's
// position is the day of the streak, so the order matters.
constexpr std::array<std::pair<int, int>, 7> kDailyRewards{{
    {1, 2000},
    {41, 1},
    {3, 150},
    {1, 5000},
    {43, 2},
    {3, 200},
    {1, 20000},
}};

// Today's reward waits only under "daily=new", until it is collected.
bool dailyReceived(const World& world) { return world.rewards.dailyCollected || !world.scenario.is("daily", "new"); }

// Pays the entry of the current day and marks the day as collected, which also changes what
// dailyAwardPush reports.
std::string dailyCollect(World& world) {
    // Days count from 1 and the array from 0: day 3 reads index 2, the pair 3 and 150, so 150 is
    // added to the tickets.
    const auto& [type, amount] = kDailyRewards[std::size_t(kDailyDay - 1)];
    // Without the "daily=new" scenario this refuses from the very first request.
    if (dailyReceived(world)) return print(refusal("receiveDailyAwardRsp", "今天的奖励已经领过了"));
    world.rewards.dailyCollected = true;
    pay(world, type, amount);
    cJSON* json = answer("receiveDailyAwardRsp");
    balances(json, world);
    number(json, "awardType", type);
    // The balances above are totals; these keys tell what was added. Today's entry takes the
    // ticket branch, and the others serve when kDailyDay points at another row.
    if (type == 1) text(json, "addGold", std::to_string(amount));
    if (type == 3) number(json, "addTicket", amount);
    if (type >= 41 && type <= 45) {
        cJSON* added = cJSON_AddObjectToObject(json, "addDaoju");
        // The same offset as in pay, so the key names the prop that was really increased: 41 gives
        // the first key, 43 the third.
        number(added, kPropKeys[std::size_t(type - 41)], amount);
    }
    return print(json);
}

// --- the ticket exchange ---

struct Good {
    int id;
    const char* name;
    int cost; // tickets, in hundredths
    int count;
};
constexpr Good kGoods[] = {{1, "10元话费", 1000, 128}, {2, "30元话费", 3000, 46}, {3, "50元话费", 5000, 17}};

std::string goods(const World& world) {
    cJSON* json = answer("getExchangeRsp");
    number(json, "tikt", world.player.tickets);
    number(json, "unshipped", 0);
    number(json, "shipped", int(world.rewards.ordered));
    number(json, "mre", 200);
    number(json, "fre", 500);
    cJSON* list = cJSON_AddArrayToObject(json, "goods");
    // The scenario empties the goods only; the feed of other players' exchanges below is still
    // filled.
    if (!world.scenario.is("rewards", "empty"))
        for (const Good& good : kGoods) {
            cJSON* item = cJSON_CreateObject();
            number(item, "id", good.id);
            number(item, "costTikt", good.cost);
            number(item, "type", 1);
            number(item, "count", good.count);
            text(item, "name", good.name);
            cJSON_AddItemToArray(list, item);
        }
    cJSON* feed = cJSON_AddArrayToObject(json, "el");
    for (const Exchanged& row : exchangeFeed()) {
        const Person* who = world.roster.find(row.id);
        // A feed row whose id the roster does not know is left out, so the feed can be shorter
        // than its source and no missing person is read.
        if (!who) continue;
        cJSON* item = cJSON_CreateObject();
        text(item, "un", who->nickname);
        text(item, "en", row.goods);
        number(item, "uid", who->id);
        number(item, "sex", who->gender);
        number(item, "fid", who->faceId);
        cJSON_AddItemToArray(feed, item);
    }
    return print(json);
}

// Every check comes before the first change, so a refused order costs no tickets and is not
// counted.
std::string orderGood(World& world, int id, const std::string& phone) {
    const char* type = "exchangeGoodsRsp";
    if (world.scenario.is("rewards", "fail")) return print(refusal(type, "话费充值通道维护中，订单未提交"));
    const Good* good = nullptr;
    for (const Good& each : kGoods)
        if (each.id == id) good = &each;
    if (!good) return print(refusal(type, "该商品已下架"));
    // Exactly eleven ASCII digits: ten digits fail on the length, and a leading plus sign or a
    // space fails on the character test.
    const bool digits =
        phone.size() == 11 && std::all_of(phone.begin(), phone.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return print(refusal(type, "手机号码有误，订单未提交"));
    // Having just enough is accepted: 1000 tickets buy good 1 and leave 0, while 999 are refused.
    if (world.player.tickets < good->cost) return print(refusal(type, "话费券不足"));
    world.player.tickets -= good->cost;
    ++world.rewards.ordered;
    cJSON* json = answer(type);
    number(json, "tikt", world.player.tickets);
    number(json, "unshipped", 1);
    number(json, "shipped", int(world.rewards.ordered));
    return print(json);
}

// --- the God-of-Wealth draw: three tiers, each with its counter and five prizes (kind, amount) ---

struct Prize {
    // The draw's answer names the prize by this id alone, so it must match the id sent in the tier
    // list and stay unique across the tiers.
    int id;
    int kind; // 1 TS, 2 SP, 3 QT, 4 gold, 5 phone credit in cents, 6 ZD, 7 HP
    int amount;
};
constexpr int kTiers = 3;
// Index 0 belongs to tier 1; the prizes below and the world's counters are indexed the same way.
constexpr std::array<int, kTiers> kTierNeeds{30, 60, 100};
// The order within a tier is the order in which draws reach the prizes, and the first three are
// the ones that remain in the "empty" scenario.
constexpr std::array<std::array<Prize, 5>, kTiers> kTierPrizes{{
    {{{11, 4, 5000}, {12, 1, 2}, {13, 5, 100}, {14, 6, 1}, {15, 4, 15000}}},
    {{{21, 4, 20000}, {22, 3, 3}, {23, 5, 550}, {24, 7, 2}, {25, 4, 10999}}},
    {{{31, 4, 100000}, {32, 2, 5}, {33, 5, 1000}, {34, 1, 5}, {35, 4, 250000}}},
}};

// What it adds is a JSON object, not an array: the tiers become its keys "1", "2" and "3".
cJSON* tierArray(cJSON* parent, const char* name) { return cJSON_AddObjectToObject(parent, name); }

// Sends the tier numbers as an array and, beside it, three objects keyed by tier: the games
// needed, the counter reached and the prizes.
std::string wealthTiers(const World& world) {
    cJSON* json = answer("getBCSInfoRsp");
    cJSON* bcs = cJSON_AddObjectToObject(json, "bcs");
    cJSON* types = cJSON_AddArrayToObject(bcs, "type");
    cJSON* limits = tierArray(bcs, "limit");
    cJSON* values = tierArray(bcs, "value");
    cJSON* items = tierArray(bcs, "item");
    const bool few = world.scenario.is("rewards", "empty");
    for (int tier = 1; tier <= kTiers; ++tier) {
        const std::string key = std::to_string(tier);
        cJSON_AddItemToArray(types, cJSON_CreateNumber(tier));
        cJSON_AddNumberToObject(limits, key.c_str(), kTierNeeds[std::size_t(tier - 1)]);
        cJSON_AddNumberToObject(values, key.c_str(), world.rewards.tierCounters[std::size_t(tier - 1)]);
        cJSON* prizes = cJSON_AddArrayToObject(items, key.c_str());
        // wealthDraw uses the same 3 or 5, so a drawn prize is among those listed here. Change
        // both together.
        const std::size_t count = few ? 3 : 5;
        for (std::size_t i = 0; i < count; ++i) {
            const Prize& prize = kTierPrizes[std::size_t(tier - 1)][i];
            cJSON* item = cJSON_CreateObject();
            number(item, "id", prize.id);
            number(item, "t", prize.kind);
            number(item, "r", prize.amount);
            cJSON_AddItemToArray(prizes, item);
        }
    }
    return print(json);
}

// The prize the draw gives: the tiers' prizes in turn, so that successive draws differ and a test can foresee them.
std::string wealthDraw(World& world, int tier) {
    const char* type = "submitBCSRsp";
    if (world.scenario.is("rewards", "fail")) return print(refusal(type, "财神正在休息，请稍后再来"));
    // The tier comes from the request and becomes an index below, so it must be within 1 to 3
    // before the counter is touched.
    if (tier < 1 || tier > kTiers) return print(refusal(type, "没有这一档财神"));
    // A reference, so that the reset below reaches the world and not a copy.
    int& counter = world.rewards.tierCounters[std::size_t(tier - 1)];
    if (counter < kTierNeeds[std::size_t(tier - 1)]) return print(refusal(type, "对局进度未满，暂不能抽奖"));
    // The counter restarts at 0 and does not carry a surplus over: with 34 of 30 at tier 1, the
    // extra 4 are gone after the draw.
    counter = 0;
    const std::size_t count = world.scenario.is("rewards", "empty") ? 3 : 5;
    // One draw count serves all tiers, and it moves on after use. With five prizes, a first draw
    // at tier 1 gives id 11 and a second at tier 2 takes index 1, id 22, not 21.
    const Prize& prize = kTierPrizes[std::size_t(tier - 1)][std::size_t(world.rewards.wealthDraws++) % count];
    if (prize.kind == 4) world.player.gold += prize.amount;
    // Phone credit in cents and tickets in hundredths are the same unit, so prize 23 adds 550
    // without conversion.
    if (prize.kind == 5) world.player.tickets += prize.amount;
    // Maps a prize kind to its prop index, with -1 for kinds that are no prop. Kinds 6 and 7
    // become 3 and 4, because 4 and 5 are gold and credit. A new kind needs an entry here, or it
    // would index past the end.
    constexpr std::array<int, 8> kPropOfKind{-1, 0, 1, 2, -1, -1, 3, 4};
    if (kPropOfKind[std::size_t(prize.kind)] >= 0)
        world.player.props[std::size_t(kPropOfKind[std::size_t(prize.kind)])] += prize.amount;
    cJSON* json = answer(type);
    text(json, "gold", std::to_string(world.player.gold));
    number(json, "rewardID", prize.id);
    return print(json);
}

// --- the stick draw: the free draw and three gem prices, each with its sticks (gold, level 1 to 3) ---

constexpr std::array<int, 4> kStakes{0, 10, 20, 50};
// Row i belongs to the price at kStakes[i], so both arrays must keep the same order and length.
constexpr std::array<std::array<std::pair<int, int>, 5>, 4> kSticks{{
    {{{500, 1}, {1000, 1}, {2000, 2}, {5000, 2}, {8000, 3}}},
    {{{2000, 1}, {5000, 1}, {10000, 2}, {20000, 2}, {50000, 3}}},
    {{{5000, 1}, {10000, 1}, {30000, 2}, {60000, 2}, {120000, 3}}},
    {{{10000, 1}, {30000, 1}, {80000, 2}, {150000, 2}, {300000, 3}}},
}};

// Lists every price with its sticks, keyed by the price as text ("0", "10", "20", "50"), and adds
// the balances the player pays from.
std::string stickList(const World& world) {
    cJSON* json = answer("getFlopAwardListRsp");
    text(json, "gold", std::to_string(world.player.gold));
    number(json, "gem", world.player.gems);
    // 0 means the free draw is open; once it is used the full gap is sent, whatever time has
    // passed.
    number(json, "gap", world.rewards.freeDrawUsed ? kFreeDrawGapMs : 0);
    cJSON* types = cJSON_AddArrayToObject(json, "typeList");
    cJSON* list = cJSON_AddObjectToObject(json, "list");
    for (std::size_t stake = 0; stake < kStakes.size(); ++stake) {
        const std::string key = std::to_string(kStakes[stake]);
        cJSON_AddItemToArray(types, cJSON_CreateNumber(kStakes[stake]));
        cJSON* sticks = cJSON_AddArrayToObject(list, key.c_str());
        for (auto [gold, level] : kSticks[stake]) {
            cJSON* item = cJSON_CreateObject();
            text(item, "gold", std::to_string(gold));
            number(item, "level", level);
            cJSON_AddItemToArray(sticks, item);
        }
    }
    return print(json);
}

std::string stickDraw(World& world, int price) {
    const char* type = "receiveFlopAwardRsp";
    if (world.scenario.is("rewards", "fail")) return print(refusal(type, "抽签失败，请稍后再试"));
    // Only a listed price goes on. This also keeps a negative one from reaching the subtraction
    // below, where it would add gems.
    const auto stake = std::find(kStakes.begin(), kStakes.end(), price);
    if (stake == kStakes.end()) return print(refusal(type, "没有这个抽签价格"));
    cJSON* json = answer(type);
    const bool free = price == 0;
    // Not being able to draw is a normal answer with flopOK 0 and the unchanged balances, unlike
    // the refusals above. With 15 gems, price 10 passes and price 20 ends here.
    if ((free && world.rewards.freeDrawUsed) || world.player.gems < price) {
        number(json, "flopOK", 0);
        number(json, "gap", world.rewards.freeDrawUsed ? kFreeDrawGapMs : 0);
        text(json, "gold", std::to_string(world.player.gold));
        number(json, "gem", world.player.gems);
        return print(json);
    }
    if (free) world.rewards.freeDrawUsed = true;
    // The free draw subtracts 0, so it needs no case of its own.
    world.player.gems -= price;
    // The distance from the start of kStakes is the row of sticks: price 20 is at index 2.
    const auto& sticks = kSticks[std::size_t(stake - kStakes.begin())];
    // The count is shared by all prices: a first draw at 10 gives 2000 gold, and a second at 50
    // takes index 1 of its row, 30000 gold.
    const auto [gold, level] = sticks[std::size_t(world.rewards.stickDraws++) % sticks.size()];
    world.player.gold += gold;
    number(json, "flopOK", 1);
    text(json, "gold", std::to_string(world.player.gold));
    number(json, "gem", world.player.gems);
    number(json, "level", level);
    text(json, "addGold", std::to_string(gold));
    number(json, "gap", kFreeDrawGapMs);
    return print(json);
}

// --- the two ranking lists: the richest players and those who paid in most ---

std::string rankings(const World& world) {
    cJSON* json = answer("getAllTopListRsp");
    number(json, "topId", 1);
    // Pointers are sorted instead of the people, so the roster keeps its own order.
    std::vector<const Person*> richest;
    for (const Person& person : world.roster.people()) richest.push_back(&person);
    // Richest first; people with equal gold may come in either order, as std::sort is not stable.
    std::sort(richest.begin(), richest.end(), [](const Person* a, const Person* b) { return a->gold > b->gold; });
    // Cuts the list to the length of the paid-in one. The minimum matters: growing the vector
    // would add null pointers, which fill would read through.
    richest.resize(std::min(richest.size(), allTimeList().size()));
    std::vector<std::pair<const Person*, std::int64_t>> paidIn;
    // Unknown ids are skipped, and the source's order is kept without sorting, so the rank below
    // follows that order.
    for (const Ranked& row : allTimeList())
        if (const Person* who = world.roster.find(row.id)) paidIn.emplace_back(who, row.amount);
    // Writes one row for either list, so both carry the same keys.
    const auto fill = [](cJSON* rows, const Person& who, int index, std::int64_t paid) {
        cJSON* item = cJSON_CreateObject();
        number(item, "userID", who.id);
        text(item, "nickName", who.nickname);
        number(item, "num", double(paid));
        number(item, "index", index);
        text(item, "gold", std::to_string(who.gold));
        number(item, "faceID", who.faceId);
        number(item, "vipType", who.vip > 0 ? 1 : 0);
        number(item, "nvip", who.vip);
        number(item, "ged", who.gender);
        cJSON_AddItemToArray(rows, item);
    };
    cJSON* gold = cJSON_AddArrayToObject(json, "goldist");
    for (std::size_t i = 0; i < richest.size(); ++i) {
        // Stays 0 for a rich player who is not in the paid-in list. The match below compares
        // addresses, so it relies on the roster handing out the same Person objects from find and
        // people.
        std::int64_t paid = 0;
        for (const auto& [who, amount] : paidIn)
            if (who == richest[i]) paid = amount;
        fill(gold, *richest[i], int(i) + 1, paid);
    }
    cJSON* fees = cJSON_AddArrayToObject(json, "feeist");
    // The rank counts the rows kept, so a skipped id leaves no hole in the numbering.
    for (std::size_t i = 0; i < paidIn.size(); ++i) fill(fees, *paidIn[i].first, int(i) + 1, paidIn[i].second);
    return print(json);
}

// Registers a handler that answers from the world under its lock.
template <class Answerer>
void answerLocked(LobbyServer& lobby, World& world, const char* type, Answerer answerer) {
    // The world is held by reference and must outlive the lobby's handlers; the answerer is
    // copied, since the parameter is gone when a request arrives.
    lobby.on(type, [&world, answerer](Session& session, const Message& message) {
        std::string reply;
        {
            // The lock covers the checks and the changes of a whole answer, so two requests cannot
            // both collect one reward. The answerers rely on it and take no lock themselves. It is
            // released before the reply is sent.
            std::lock_guard lock(world.mutex);
            reply = answerer(world, message.text);
        }
        // An empty reply means no answer at all, which is how the "silent" scenario leaves the two
        // draws open.
        if (!reply.empty()) session.send(reply);
    });
}

} // namespace

// Builds the notice with the whole streak and whether today's entry is still to be collected. It
// reads the world without locking it, unlike the handlers below.
std::string dailyAwardPush(const World& world) {
    cJSON* json = answer("DailyAwardPush");
    text(json, "noticText", "连续登录奖励越来越多，明天也要来哦！");
    number(json, "dayNum", kDailyDay);
    number(json, "isReceived", dailyReceived(world) ? 1 : 0);
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    int day = 0;
    for (auto [type, amount] : kDailyRewards) {
        cJSON* item = cJSON_CreateObject();
        number(item, "awardType", type);
        number(item, "number", amount);
        // Counts up before use, so the seven rows are numbered 1 to 7, matching dayNum.
        number(item, "continuous", ++day);
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

// Binds each request name to its answerer. The lambdas take the world and the request text even
// where the text is unused, because answerLocked calls them all alike.
void installRewards(PracticeServers& servers, World& world) {
    LobbyServer& lobby = servers.lobby();
    answerLocked(lobby, world, "getTaskInfoReq", [](World& w, const std::string&) { return taskList(w); });
    answerLocked(lobby, world, "submitTaskDoneReq",
                 [](World& w, const std::string& m) { return taskAward(w, requestInt(m, "taskId")); });
    answerLocked(lobby, world, "getActivityInfoReq", [](World& w, const std::string&) { return activityList(w); });
    answerLocked(lobby, world, "getActivityDetailReq",
                 [](World& w, const std::string& m) { return activityDetail(w, requestInt(m, "activityId")); });
    answerLocked(lobby, world, "receiveActivityAwardReq",
                 [](World& w, const std::string& m) { return activityAward(w, requestInt(m, "activityId")); });
    answerLocked(lobby, world, "exchangeActivityCodeReq",
                 [](World& w, const std::string& m) { return exchangeCode(w, requestText(m, "code")); });
    answerLocked(lobby, world, "receiveDailyAwardReq", [](World& w, const std::string&) { return dailyCollect(w); });
    answerLocked(lobby, world, "getExchangePropsReq", [](World& w, const std::string&) { return goods(w); });
    answerLocked(lobby, world, "exchangeGoodsReq", [](World& w, const std::string& m) {
        return orderGood(w, requestInt(m, "goodsId"), requestText(m, "chargeNumber"));
    });
    answerLocked(lobby, world, "getBCSInfoReq", [](World& w, const std::string&) { return wealthTiers(w); });
    answerLocked(lobby, world, "submitBCSReq", [](World& w, const std::string& m) {
        // The scenario is tested before the draw is made, so an unanswered request leaves the
        // counter and the prize order untouched. The tier travels under the key "roomId".
        return w.scenario.is("rewards", "silent") ? std::string() : wealthDraw(w, requestInt(m, "roomId"));
    });
    answerLocked(lobby, world, "getFlopAwardListReq", [](World& w, const std::string&) { return stickList(w); });
    answerLocked(lobby, world, "receiveFlopAwardReq", [](World& w, const std::string& m) {
        // Here "gem" is the price of the draw, not a balance; 0 asks for the free one.
        return w.scenario.is("rewards", "silent") ? std::string() : stickDraw(w, requestInt(m, "gem"));
    });
    answerLocked(lobby, world, "getAllTopListReq", [](World& w, const std::string&) { return rankings(w); });
}

} // namespace practice
