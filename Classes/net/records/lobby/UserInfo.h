// A player's profile and statistics, the edit of the own profile and the change of password. The profile answer is
// also the record the player data keeps of the player and the game tables keep of the players at a table.
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct GetUserInfoReq : Request<GetUserInfoReq, AAuthReqMsg> {
    static constexpr const char* kType = "getUserInfoReq";
    static constexpr const char* kAnswer = "getUserInfoRsp";
    int userId = 0; // whose profile
    static const Fields<GetUserInfoReq>& fields() {
        static const Fields<GetUserInfoReq> table{field("friendUserID", &GetUserInfoReq::userId)};
        return table;
    }
};

struct ModifyProfileReq : Request<ModifyProfileReq, AAuthReqMsg> {
    static constexpr const char* kType = "modifyProfileReq";
    static constexpr const char* kAnswer = "modifyProfileRsp";
    int gender = 0;
    std::string location;
    std::string nickname;
    std::string sign;
    int sysFaceID = 0; // the chosen built-in head picture
    static const Fields<ModifyProfileReq>& fields() {
        using R = ModifyProfileReq;
        static const Fields<R> table{field("gender", &R::gender), field("nickname", &R::nickname),
                                     field("sign", &R::sign), field("location", &R::location),
                                     field("faceid", &R::sysFaceID)};
        return table;
    }
};

struct ModifyPasswordReq : Request<ModifyPasswordReq, AAuthReqMsg> {
    static constexpr const char* kType = "modifyPasswordReq";
    static constexpr const char* kAnswer = "modifyPasswordRsp";
    std::string newPwd;
    static const Fields<ModifyPasswordReq>& fields() {
        static const Fields<ModifyPasswordReq> table{field("newPW", &ModifyPasswordReq::newPwd)};
        return table;
    }
};

// The password now in force.
struct ModifyPasswordRsp : Answer<ModifyPasswordRsp> {
    std::string newPwd;
    static const Fields<ModifyPasswordRsp>& fields() {
        static const Fields<ModifyPasswordRsp> table{field("newPW", &ModifyPasswordRsp::newPwd)};
        return table;
    }
};

struct GetUserInfoRsp : Answer<GetUserInfoRsp> {
    std::string nickName;
    std::string location;
    std::string contryId; // country code, for the flag picture
    std::string winRate;  // as the server formats it
    std::string sign;
    std::string goldString;
    std::string account;
    std::string contact;
    int vip = 0;
    int vipZ = 0; // high-VIP level
    int tikt = 0;
    int userId = 0;
    int gem = 0;
    long long gold = 0;
    int gender = 0;
    int VPIP = 0;
    int WTSD = 0;
    int maxWinDaily = 0;
    int maxWinOnce = 0;
    int roomId = 0; // not sent
    int cupsCount = 0;
    int faceID = 0;
    int allCount = 0;
    int lostCount = 0;
    int maxFun = 0; // largest fan count of a winning hand
    int winCount = 0;
    int clearUser = 0;
    PropCounts props; // the prop cards; kept from the previous answer when "daoju" is absent
    int ishead = 0;   // an uploaded head picture exists
    int headGold = 0; // gold rewarded for uploading one
    int weekCard = 0;
    int FengCard = 0;
    int LongCard = 0;
    int ZzCard = 0;
    int monthCard = 0;
    int isFriend = 0;

    static const Fields<GetUserInfoRsp>& fields();
};

inline const Fields<GetUserInfoRsp>& GetUserInfoRsp::fields() {
    using R = GetUserInfoRsp;
    static const Fields<R> table{
        field("nickname", &R::nickName),
        field("location", &R::location),
        field("country_id", &R::contryId),
        field("winRate", &R::winRate),
        field("underWrite", &R::sign),
        goldText("gold", &R::goldString, &R::gold),
        field("account", &R::account),
        field("contact", &R::contact),
        field("vip", &R::vip),
        field("hvip", &R::vipZ),
        field("tikt", &R::tikt),
        field("userId", &R::userId),
        field("gem", &R::gem),
        field("gender", &R::gender),
        field("VPIP", &R::VPIP),
        field("WTSD", &R::WTSD),
        field("maxWinDaily", &R::maxWinDaily),
        field("maxWinOnce", &R::maxWinOnce),
        field("cupsCount", &R::cupsCount),
        field("faceid", &R::faceID),
        field("allCount", &R::allCount),
        field("lostCount", &R::lostCount),
        field("maxFun", &R::maxFun),
        field("winCount", &R::winCount),
        field("clearUser", &R::clearUser),
        propCounts("daoju", &R::props, true),
        field("head", &R::ishead),
        field("headAward", &R::headGold),
        field("weekCard", &R::weekCard),
        field("fct", &R::FengCard),
        field("lct", &R::LongCard),
        field("zct", &R::ZzCard),
        field("monthCard", &R::monthCard),
        field("isFriend", &R::isFriend),
    };
    return table;
}

} // namespace hall
