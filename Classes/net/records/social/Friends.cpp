// The friend list: the system entry first, then each friend with the place they are in while online.
#include "net/records/social/Friends.h"

namespace hall {

const Fields<FriendInfoItem>& FriendInfoItem::fields() {
    using R = FriendInfoItem;
    static const Fields<R> table{
        field("nickname", &R::nickname),
        goldText("gold", &R::goldString, &R::gold),
        field("gender", &R::gender),
        field("userId", &R::userId),
        field("faceid", &R::faceid),
        field("inv", &R::canInvite),
        reader<R>("whereis", [](R& r, const cJSON* json) { r.isOnline = json::object(json, "whereis") != nullptr; }),
        field("whereis.roomname", &R::tipsNote),
        field("whereis.chiarid", &R::chiarid),
        field("whereis.deskid", &R::deskid),
        field("whereis.roomid", &R::roomid),
        field("whereis.serverid", &R::serverid),
        field("whereis.threadid", &R::threadid),
        field("whereis.gameid", &R::gameid),
    };
    return table;
}

FriendInfoItem FriendInfoItem::systemEntry() {
    FriendInfoItem entry;
    entry.nicknameKey = "system_nickname";
    entry.tipsNoteKey = "system_sign";
    entry.gender = 1;
    return entry;
}

const Fields<GetFriendListRsp>& GetFriendListRsp::fields() {
    using R = GetFriendListRsp;
    static const Fields<R> table{
        reader<R>("", [](R& r, const cJSON*) { r.friendInfoItems.assign(1, FriendInfoItem::systemEntry()); }),
        items("list", &R::friendInfoItems, {ListRule::Append}),
    };
    return table;
}

} // namespace hall
