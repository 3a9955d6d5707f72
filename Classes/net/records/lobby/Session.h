// The session's settings asked for at the first lobby entry (switches, card states, loudspeaker price, the free-draw
// countdown, the first-recharge offer, gem packages bought with money) and the per-user key text the server may send.
// The player data keeps one of each for the whole run.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct InitSessionReq : Request<InitSessionReq, AAuthReqMsg> {
    static constexpr const char* kType = "initSessionReq";
    static constexpr const char* kAnswer = "initSessionRsp";
    std::string ver; // the app's version text
    int uuid = 0;    // the player's user id
    static const Fields<InitSessionReq>& fields() {
        static const Fields<InitSessionReq> table{field("ver", &InitSessionReq::ver),
                                                  field("uuid", &InitSessionReq::uuid)};
        return table;
    }
};

struct KeySetReq : Request<KeySetReq, AAuthReqMsg> {
    static constexpr const char* kType = "KeySet";
    static constexpr const char* kAnswer = "KeySet";
};

// A gem package bought with money.
struct YBPackageItem : JsonItem<YBPackageItem> {
    int price = 0;  // money amount
    int YBNum = 0;  // gems received
    int Gift = 0;   // bonus gems
    std::string Cp; // payment code
    static const Fields<YBPackageItem>& fields() {
        using R = YBPackageItem;
        static const Fields<R> table{field("amount", &R::price), field("arrival", &R::YBNum), field("gift", &R::Gift),
                                     field("cp", &R::Cp)};
        return table;
    }
};

struct AwardItem : JsonItem<AwardItem> {
    int AwardType = 0; // goods code: 1 gold, 41 to 45 a prop card
    int AwardNum = 0;
    static const Fields<AwardItem>& fields() {
        static const Fields<AwardItem> table{field("type", &AwardItem::AwardType), field("num", &AwardItem::AwardNum)};
        return table;
    }
};

// A refused answer changes only the status members: the switches, card states and packages already kept stay, and
// the receiver does not take the session as started.
struct InitSessionRsp : Answer<InitSessionRsp> {
    int showGift = 0; // the gem rows show each package's gift gems
    int weekCard = 0;
    int monthCard = 0;
    int FengCard = 0;
    int LongCard = 0;
    int ZzCard = 0;
    int spkrPrice = 0; // price of one loudspeaker message
    // The first-recharge offer; kept from the previous answer when "firstRecharge" is absent.
    int FCAmount = 0;
    std::string Cp;
    int FCGem = 0;
    int FirstRecharge = 0; // the player's first-recharge state ("nofee")
    int GivePrice = 0;
    int GoodsType = 0;
    int GoodsNum = 0;
    int ChargeType = 0;
    int ShowFlop = 0; // the lucky-draw entry
    int ShowBcs = 0;  // the God-of-Wealth draw entry
    int ShowAcc = 0;  // account switch and password change allowed
    int CQDelay = 0;  // seconds until the next free lucky draw
    std::vector<YBPackageItem> ybPackages;
    std::vector<AwardItem> awardPackages;

    static const Fields<InitSessionRsp>& fields();
    // One second passed. A negative count (a free draw available) stays as it is.
    void CQDelayUpdate() {
        if (CQDelay >= 1) --CQDelay;
    }
};

inline const Fields<InitSessionRsp>& InitSessionRsp::fields() {
    using R = InitSessionRsp;
    static const Fields<R> table{
        field("showGift", &R::showGift),
        field("monthCard", &R::monthCard),
        field("weekCard", &R::weekCard),
        field("fct", &R::FengCard),
        field("lct", &R::LongCard),
        field("zct", &R::ZzCard),
        field("spkrPrice", &R::spkrPrice),
        reader<R>("flopGap",
                  [](R& r, const cJSON* json) { r.CQDelay = DecodeJson::jsonGetInt(json, "flopGap") / 1000; }),
        field("nofee", &R::FirstRecharge),
        field("showFlop", &R::ShowFlop),
        field("showBcs", &R::ShowBcs),
        field("showAcc", &R::ShowAcc),
        items("recharge.list", &R::ybPackages, {ListRule::ClearAlways}),
        inObject<R>("firstRecharge",
                    {
                        field("amount", &R::FCAmount),
                        field("gem", &R::FCGem),
                        field("valuable", &R::GivePrice),
                        field("goodsType", &R::GoodsType),
                        field("num", &R::GoodsNum),
                        field("type", &R::ChargeType),
                        field("cp", &R::Cp),
                        items("award", &R::awardPackages, {ListRule::ClearAlways}),
                    }),
    };
    return table;
}

// Only stored: the lobby frames are always enciphered with the configured lobby key.
struct KeySetRsp : Answer<KeySetRsp> {
    static constexpr bool kStopOnRefusal = false;
    std::string UserKey;
    static const Fields<KeySetRsp>& fields() {
        static const Fields<KeySetRsp> table{field("userkey", &KeySetRsp::UserKey)};
        return table;
    }
};

} // namespace hall
