// The practice lobby's store: the shop's gold and prop-card packages and its prop packages (bought with gems), the
// gem packages and the first-recharge offer of the session's start-up answer, the VIP levels with their daily award
// and the card packages, and the settlement of money payments, which the desktop's phone stand-in hands over and
// which end, as on a phone, in the payment push "FeeSyncPush". No money moves: a payment is taken as made.
//
// Scenario: "buy=fail" refuses a purchase with gems; "pay=refused" refuses every money payment; "vip=collected" has
// today's VIP award collected already; "cards=none" offers no card package; "store=silent" answers none of the shop's
// lists and purchases, as a server that took the request and then went quiet.
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/World.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <string>

namespace practice {

namespace {

using json::answer;
using json::print;

// Goods codes: 1 gold, 2 gems, 41 TS, 42 SP, 43 QT, 44 ZD, 45 HP; card kinds 61 F, 62 L, 63 Z.
enum Goods : int { kGold = 1, kGems = 2, kTS = 41, kSP = 42, kQT = 43, kZD = 44, kHP = 45 };

// A package of the shop's gold tab, bought with gems (or, short of gems, with money at its gem price).
struct GoldPackage {
    int id, type, price, gold, bonus;
    const char* name;
};
constexpr GoldPackage kGoldPackages[] = {
    {101, kGold, 10, 50000, 0, "五万金币"},
    {102, kGold, 30, 160000, 10000, "十六万金币"},
    {103, kGold, 98, 560000, 60000, "五十六万金币"},
    {104, kTS, 12, 5, 0, "透视卡五张"},
    {105, kZD, 12, 5, 0, "遮挡卡五张"},
    {106, kGold, 328, 2000000, 300000, "两百万金币"},
};

// A prop package: several cards at once.
struct PropPackage {
    int id, price, ts, zd, hp;
    const char* name;
    const char* img;
};
constexpr PropPackage kPropPackages[] = {
    {201, 20, 3, 2, 1, "新手礼包", "a"},
    {202, 50, 8, 5, 3, "对局礼包", "b"},
    {203, 120, 20, 12, 8, "豪华礼包", "c"},
};

// A gem package bought with money.
struct GemPackage {
    int price, gems, gift;
};
constexpr GemPackage kGemPackages[] = {{6, 60, 0}, {30, 300, 30}, {98, 980, 150}, {198, 1980, 400}};
constexpr int kExtraAmount = 6, kExtraGems = 60; // the gem list's extra button

// The first-recharge offer.
constexpr int kFirstPrice = 6, kFirstGold = 60000, kFirstValue = 30;
constexpr const char* kFirstCode = "practice-first-recharge";
// The daily discount (the lobby menu's offer): what it gives when paid.
constexpr int kDailyId = 7, kDailyGold = 120000;
constexpr const char* kDailyCode = "practice-daily";

// A card package bought with money.
struct CardPackage {
    int id, kind, price, gold, time, day, value, gem, fun;
};
constexpr CardPackage kCardPackages[] = {
    {301, 61, 18, 180000, 3, 7, 60, 180, 0},
    {302, 62, 30, 120000, 0, 30, 150, 300, 1},
    {303, 63, 68, 200000, 0, 30, 360, 680, 1},
};
constexpr int kCardPackageType = 5;

// The VIP levels: the month's top-up each needs and its daily award.
struct VipLevel {
    int vip, need, gold, ts, zd;
};
constexpr VipLevel kVipLevels[] = {
    {1, 6, 3000, 1, 0}, {2, 30, 8000, 1, 1}, {3, 98, 20000, 2, 1}, {4, 328, 60000, 3, 2}};
constexpr int kVipTop = 648;

std::string gemCode(int price) { return "practice-gem-" + std::to_string(price); }
// The betting tables' fee ids are numbers: this one and the gems after it.
constexpr int kTableGemsFeeBase = 9000;
std::string goldCode(int id) { return "practice-gold-" + std::to_string(id); }
std::string cardCode(int id) { return "practice-card-" + std::to_string(id); }

std::string refuse(const char* type, const char* message) { return json::print(json::refusal(type, message)); }

// The player's cards of a goods code (41 to 45, the order of the prop keys).
int& propOf(PracticePlayer& player, int type) {
    return player.props[std::size_t(std::clamp(type, int(kTS), int(kHP)) - kTS)];
}

void addBalances(cJSON* json, const World& world) {
    cJSON_AddStringToObject(json, "gold", std::to_string(world.player.gold).c_str());
    cJSON_AddNumberToObject(json, "gem", world.player.gems);
    cJSON* props = cJSON_AddObjectToObject(json, "daoju");
    for (std::size_t i = 0; i < kPropKinds; ++i) cJSON_AddNumberToObject(props, kPropKeys[i], world.player.props[i]);
}

void addContent(cJSON* item, int ts, int sp, int qt, int zd, int hp) {
    cJSON* content = cJSON_AddObjectToObject(item, "content");
    const int counts[] = {ts, sp, qt, zd, hp};
    for (std::size_t i = 0; i < kPropKinds; ++i) cJSON_AddNumberToObject(content, kPropKeys[i], counts[i]);
}

std::string goldPackages(const World& world) {
    cJSON* json = answer("findMallBasicRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    cJSON* list2 = cJSON_AddArrayToObject(json, "list2");
    for (const GoldPackage& p : kGoldPackages) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "id", p.id);
        cJSON_AddNumberToObject(item, "type", 1);
        cJSON_AddNumberToObject(item, "propsType", p.type);
        cJSON_AddNumberToObject(item, "price", p.price);
        cJSON_AddNumberToObject(item, "count", p.type == kGold ? p.gold : 0);
        cJSON_AddNumberToObject(item, "presentBeans", p.bonus);
        cJSON_AddStringToObject(item, "name", p.name);
        cJSON_AddStringToObject(item, "cp", goldCode(p.id).c_str());
        cJSON_AddStringToObject(item, "img", "");
        addContent(item, p.type == kTS ? p.gold : 0, 0, 0, p.type == kZD ? p.gold : 0, 0);
        cJSON_AddItemToArray(p.type == kGold ? list : list2, item);
    }
    addBalances(json, world);
    return print(json);
}

std::string propPackages(const World& world) {
    cJSON* json = answer("findMallPacketRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    for (const PropPackage& p : kPropPackages) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "id", p.id);
        cJSON_AddNumberToObject(item, "price", p.price);
        cJSON_AddNumberToObject(item, "propsType", 46);
        cJSON_AddNumberToObject(item, "type", 2);
        cJSON_AddStringToObject(item, "name", p.name);
        cJSON_AddStringToObject(item, "img", p.img);
        addContent(item, p.ts, 0, 0, p.zd, p.hp);
        cJSON_AddItemToArray(list, item);
    }
    addBalances(json, world);
    return print(json);
}

// A purchase with gems: a gold package or a prop package by its id.
std::string buyWithGems(World& world, int pid) {
    if (world.scenario.is("buy", "fail")) return refuse("buyPropsRsp", "商品暂时缺货，请稍后再试");
    PracticePlayer& player = world.player;
    int price = -1;
    for (const GoldPackage& p : kGoldPackages)
        if (p.id == pid) price = p.price;
    for (const PropPackage& p : kPropPackages)
        if (p.id == pid) price = p.price;
    if (price < 0) return refuse("buyPropsRsp", "没有这件商品");
    if (player.gems < price) return refuse("buyPropsRsp", "钻石不足");
    player.gems -= price;
    for (const GoldPackage& p : kGoldPackages)
        if (p.id == pid) {
            if (p.type == kGold)
                player.gold += p.gold + p.bonus;
            else
                propOf(player, p.type) += p.gold;
        }
    for (const PropPackage& p : kPropPackages)
        if (p.id == pid) {
            propOf(player, kTS) += p.ts;
            propOf(player, kZD) += p.zd;
            propOf(player, kHP) += p.hp;
        }
    cJSON* json = answer("buyPropsRsp");
    addBalances(json, world);
    return print(json);
}

int vipLevelOf(int monthFee) {
    int level = 0;
    for (const VipLevel& l : kVipLevels)
        if (monthFee >= l.need) level = l.vip;
    return level;
}

std::string vipCards(const World& world) {
    const PracticeStore& store = world.store;
    cJSON* json = answer("getVipCardRsp");
    cJSON_AddNumberToObject(json, "nuv", vipLevelOf(store.monthFee));
    cJSON_AddNumberToObject(json, "mf", store.monthFee);
    cJSON_AddNumberToObject(json, "received", vipLevelOf(store.monthFee) == 0 ? 0 : store.vipAwardCollected ? 2 : 1);
    cJSON_AddNumberToObject(json, "nmax", kVipTop);
    cJSON_AddNumberToObject(json, "fcard", store.cardTimes[0]);
    cJSON_AddNumberToObject(json, "lcard", store.cardTimes[1]);
    cJSON_AddNumberToObject(json, "zcard", store.cardTimes[2]);
    cJSON* levels = cJSON_AddArrayToObject(json, "nvip");
    for (const VipLevel& l : kVipLevels) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "vip", l.vip);
        cJSON_AddNumberToObject(item, "need", l.need);
        cJSON* award = cJSON_AddArrayToObject(item, "award");
        for (auto [type, num] : {std::pair{int(kGold), l.gold}, {int(kTS), l.ts}, {int(kZD), l.zd}}) {
            if (num == 0) continue;
            cJSON* a = cJSON_CreateObject();
            cJSON_AddNumberToObject(a, "type", type);
            cJSON_AddNumberToObject(a, "num", num);
            cJSON_AddItemToArray(award, a);
        }
        cJSON_AddItemToArray(levels, item);
    }
    cJSON* lf = cJSON_AddArrayToObject(json, "lf");
    cJSON_AddArrayToObject(json, "lf2");
    cJSON_AddArrayToObject(json, "list");
    if (!world.scenario.is("cards", "none"))
        for (const CardPackage& c : kCardPackages) {
            cJSON* item = cJSON_CreateObject();
            cJSON_AddNumberToObject(item, "id", c.id);
            cJSON_AddNumberToObject(item, "type", kCardPackageType);
            cJSON_AddNumberToObject(item, "propsType", c.kind);
            cJSON_AddNumberToObject(item, "price", c.price);
            cJSON_AddStringToObject(item, "cp", cardCode(c.id).c_str());
            cJSON_AddStringToObject(item, "img", "");
            cJSON* config = cJSON_AddObjectToObject(item, "config");
            for (auto [name, value] : {std::pair{"gold", c.gold},
                                       {"time", c.time},
                                       {"day", c.day},
                                       {"value", c.value},
                                       {"gem", c.gem},
                                       {"fun", c.fun}})
                cJSON_AddNumberToObject(config, name, value);
            cJSON_AddItemToArray(lf, item);
        }
    addBalances(json, world);
    return print(json);
}

std::string collectVipAward(World& world) {
    PracticeStore& store = world.store;
    PracticePlayer& player = world.player;
    const int level = vipLevelOf(store.monthFee);
    if (level == 0) return refuse("reveivedVipAwardRsp", "充值成为VIP后即可每日领取");
    if (store.vipAwardCollected) return refuse("reveivedVipAwardRsp", "今日奖励已领取");
    store.vipAwardCollected = true;
    for (const VipLevel& l : kVipLevels)
        if (l.vip == level) {
            player.gold += l.gold;
            propOf(player, kTS) += l.ts;
            propOf(player, kZD) += l.zd;
        }
    cJSON* json = answer("reveivedVipAwardRsp");
    addBalances(json, world);
    return print(json);
}

// What a payment buys, found by its code (or, for goods without one, by its kind and id); false when it names
// nothing of the catalogue.
bool deliver(World& world, const PracticePayment& pay) {
    PracticePlayer& player = world.player;
    PracticeStore& store = world.store;
    const std::string& code = pay.code;
    if (pay.amount > 0 && code == tableGemsFee(pay.amount)) {
        player.gems += pay.amount;
        return true;
    }
    for (const GemPackage& g : kGemPackages)
        if (code == gemCode(g.price) && pay.amount == g.price) {
            player.gems += g.gems + g.gift;
            return true;
        }
    for (const GoldPackage& p : kGoldPackages)
        if (code == goldCode(p.id) && pay.amount == p.price && pay.id == p.id) {
            if (p.type == kGold)
                player.gold += p.gold + p.bonus;
            else
                propOf(player, p.type) += p.gold;
            return true;
        }
    for (const CardPackage& c : kCardPackages)
        if (code == cardCode(c.id) && pay.amount == c.price && pay.id == c.id) {
            player.gems += c.gem;
            player.gold += c.gold;
            store.cardTimes[std::size_t(c.kind - 61)] =
                std::max(store.cardTimes[std::size_t(c.kind - 61)], 0) + (c.day > 0 ? c.day : c.time);
            return true;
        }
    if (code == kFirstCode && pay.amount == kFirstPrice && store.firstRechargeOpen) {
        store.firstRechargeOpen = false;
        player.gold += kFirstGold;
        propOf(player, kTS) += 3;
        propOf(player, kQT) += 2;
        return true;
    }
    if (code == kDailyCode && pay.id == kDailyId && !store.dailyBought) {
        store.dailyBought = true;
        player.gold += kDailyGold;
        return true;
    }
    // Goods whose record carries no code: a prop package paid with money, or the gem list's extra button.
    if (code == "0" || code.empty()) {
        for (const PropPackage& p : kPropPackages)
            if (pay.id == p.id && pay.amount == p.price) {
                propOf(player, kTS) += p.ts;
                propOf(player, kZD) += p.zd;
                propOf(player, kHP) += p.hp;
                return true;
            }
        if (pay.amount == kExtraAmount && pay.kind == 0 && pay.id == 0) {
            player.gems += kExtraGems;
            return true;
        }
    }
    return false;
}

std::string feePush(const World& world) {
    const PracticeStore& store = world.store;
    cJSON* json = answer("FeeSyncPush");
    cJSON_AddNumberToObject(json, "gem", world.player.gems);
    cJSON_AddStringToObject(json, "gold", std::to_string(world.player.gold).c_str());
    cJSON_AddNumberToObject(json, "firstRecharge", store.firstRechargeOpen ? 1 : 0);
    cJSON_AddNumberToObject(json, "dailypre", store.dailyBought ? 0 : 1);
    cJSON_AddNumberToObject(json, "fct", store.cardTimes[0] > 0 ? 1 : 0);
    cJSON_AddNumberToObject(json, "lct", store.cardTimes[1] > 0 ? 1 : 0);
    cJSON_AddNumberToObject(json, "zct", store.cardTimes[2] > 0 ? 1 : 0);
    cJSON_AddNumberToObject(json, "vcr", 1);
    cJSON_AddNumberToObject(json, "nvip", vipLevelOf(store.monthFee));
    return print(json);
}

} // namespace

void addStoreSession(cJSON* json) {
    cJSON* recharge = cJSON_AddObjectToObject(json, "recharge");
    cJSON* packages = cJSON_AddArrayToObject(recharge, "list");
    for (const GemPackage& g : kGemPackages) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "amount", g.price);
        cJSON_AddNumberToObject(item, "arrival", g.gems);
        cJSON_AddNumberToObject(item, "gift", g.gift);
        cJSON_AddStringToObject(item, "cp", gemCode(g.price).c_str());
        cJSON_AddItemToArray(packages, item);
    }
    cJSON* first = cJSON_AddObjectToObject(json, "firstRecharge");
    for (auto [name, value] : {std::pair{"amount", kFirstPrice},
                               {"gem", 60},
                               {"valuable", kFirstValue},
                               {"goodsType", int(kGold)},
                               {"num", kFirstGold},
                               {"type", 1}})
        cJSON_AddNumberToObject(first, name, value);
    cJSON_AddStringToObject(first, "cp", kFirstCode);
    cJSON* award = cJSON_AddArrayToObject(first, "award");
    for (auto [type, count] : {std::pair{int(kGold), kFirstGold}, {int(kTS), 3}, {int(kQT), 2}}) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "type", type);
        cJSON_AddNumberToObject(item, "num", count);
        cJSON_AddItemToArray(award, item);
    }
}

int playerVipLevel(const World& world) { return vipLevelOf(world.store.monthFee); }

std::string tableGemsFee(int gems) { return std::to_string(kTableGemsFeeBase + gems); }

std::string settlePayment(World& world, const PracticePayment& pay) {
    std::lock_guard lock(world.mutex);
    if (world.scenario.is("pay", "refused")) return refuse("FeeSyncPush", "支付未完成，购买失败。");
    if (!deliver(world, pay)) return refuse("FeeSyncPush", "订单无效，未能完成购买。");
    world.store.monthFee += pay.amount;
    return feePush(world);
}

void payAtPracticeServers(PracticeServers& servers, const PracticePayment& pay) {
    servers.lobby().pushToAll(settlePayment(servers.world(), pay));
}

void installStore(PracticeServers& servers, World& world) {
    {
        std::lock_guard lock(world.mutex);
        if (world.scenario.is("vip", "collected")) world.store.vipAwardCollected = true;
    }
    LobbyServer& lobby = servers.lobby();
    lobby.on("findMallBasicReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        if (!world.scenario.is("store", "silent")) session.send(goldPackages(world));
    });
    lobby.on("findMallPacketReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        if (!world.scenario.is("store", "silent")) session.send(propPackages(world));
    });
    lobby.on("buyPropsReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& m) {
        const int id = json::requestInt(m.text, "pid");
        std::lock_guard lock(world.mutex);
        if (!world.scenario.is("store", "silent")) session.send(buyWithGems(world, id));
    });
    lobby.on("getVipCardReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(vipCards(world));
    });
    lobby.on("reveivedVipAwardReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(collectVipAward(world));
    });
}

} // namespace practice
