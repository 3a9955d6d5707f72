// Fuzzes the lobby's answer and push records with any JSON text; the day's settings push also takes the same text as
// its previous head data, and the notice is rebuilt from it as from a stored one.
#include "RecordFuzz.h"
#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherFeatures.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/lobby/SystemPost.h"
#include "net/records/lobby/UserInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (json::Owned root = json::parse(text)) {
        OtherMessagePush push;
        push.decode(root.get(), text);
        push.decode(root.get(), push.headDataToStore.value_or(""));
    }
    (void)SystemPostPush::fromStored(text);
    return fuzz::decodeAll<InitSessionRsp, KeySetRsp, GetEventNotifyRsp, GetUserAssetsRsp, GetQuitMsgRsp, GetTopListRsp,
                           GetRecomUserRsp, DailyAwardPush, ReceiveDailyAwardRsp, GetUserInfoRsp, ModifyPasswordRsp,
                           BuyGoldPackageRsp, GetHVIPAwardInfoRsp, VipAwardRsp, GetVIPAwardInfoRsp, NewHandTeachOverRsp,
                           GetOnlineRewardRsp, ReturnToTheLobbyRsp, GetAllTopListRsp>(data, size);
}
