// Game invitations between friends: one request for inviting, accepting and refusing, the answer to it, the push
// that tells the invited player, and the push that tells the inviter the outcome. All are read whatever "succ" says.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct SendGameInviteReq : Request<SendGameInviteReq, AAuthReqMsg> {
    static constexpr const char* kType = "sendGameInviteReq";
    static constexpr const char* kAnswer = "sendGameInviteRsp";
    enum Agree { kInvite = 0, kAccept = 1, kRefuse = 2 };
    int FriendId = 0;
    int AgreeType = kInvite;
    SendGameInviteReq(int friendId = 0, int agree = kInvite) : FriendId(friendId), AgreeType(agree) {}
    static const Fields<SendGameInviteReq>& fields() {
        static const Fields<SendGameInviteReq> table{field("fid", &SendGameInviteReq::FriendId),
                                                     field("agree", &SendGameInviteReq::AgreeType)};
        return table;
    }
};

struct SendGameInviteRsp : Answer<SendGameInviteRsp> {
    static constexpr bool kStopOnRefusal = false;
    std::string InviteName; // the other player
    int AgreeType = 0;      // the step the answer is about
    int Time = 0;
    static const Fields<SendGameInviteRsp>& fields() {
        using R = SendGameInviteRsp;
        static const Fields<R> table{field("invName", &R::InviteName), field("agree", &R::AgreeType),
                                     field("gap", &R::Time)};
        return table;
    }
};

struct InvitationPush : Answer<InvitationPush> {
    static constexpr bool kStopOnRefusal = false;
    std::string NickName; // the inviter
    int UserId = 0;
    static const Fields<InvitationPush>& fields() {
        static const Fields<InvitationPush> table{field("inviter", &InvitationPush::UserId),
                                                  field("invName", &InvitationPush::NickName)};
        return table;
    }
};

// The server's text for the outcome is in emsg whatever "succ" says.
struct InvitationResultPush : Answer<InvitationResultPush> {
    static constexpr bool kStopOnRefusal = false;
    std::string NickName;
    int UserId = 0;
    int Status = 0; // the invited player's decision
    int InviteID = 0;
    static const Fields<InvitationResultPush>& fields() {
        using R = InvitationResultPush;
        static const Fields<R> table{field("inviter", &R::UserId), field("invName", &R::NickName),
                                     field("status", &R::Status), field("invid", &R::InviteID),
                                     field<R, std::string>("emsg", &R::emsg)};
        return table;
    }
};

} // namespace hall
