// Fuzzes the social records with any JSON text.
#include "RecordFuzz.h"
#include "net/records/social/Friends.h"
#include "net/records/social/Invitations.h"

// Passes the input bytes unchanged to decodeAll, instantiated for nine reply and push records, and
// returns its result; a new record joins through the type list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall;
    return fuzz::decodeAll<StatusRspMsg, GetFriendListRsp, GetGiftGivingListRsp, SendOrAcceptRsp, SmsShareInitRsp,
                           CheckBindPopupRsp, SendGameInviteRsp, InvitationPush, InvitationResultPush>(data, size);
}
