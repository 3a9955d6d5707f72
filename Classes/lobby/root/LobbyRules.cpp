// The lobby root's node-free decisions.
#include "lobby/root/LobbyRules.h"

#include "dialogs/base/DialogParts.h"
#include "net/records/Json.h"
#include "net/records/lobby/LobbyStatus.h"

namespace hall {

std::string goldShortCaption(std::int64_t gold, std::int64_t gems, std::int64_t need) {
    // With 5000 gold, 2 gems and a need of 30000, the sum is 25000 and the recharge caption is
    // chosen. A need of exactly 25000 gives the confirm caption.
    return gold + gems * kGoldPerGem < need ? kRechargeCaption : kConfirmCaption;
}

TopListUse takeTopList(const cJSON* answer, GetTopListRsp& kept, std::string& stored) {
    kept.decode(answer);
    const std::size_t rows = kept.rankList.size();
    // One to four rows replace the kept list but leave the stored text alone.
    if (rows >= kTopListStoredRows) {
        stored = json::print(answer);
        return TopListUse::Stored;
    }
    if (rows == 0 && !stored.empty()) {
        // A stored text that does not parse leaves the kept list as the empty answer made it.
        if (json::Owned earlier = json::parse(stored)) {
            kept.decode(earlier.get());
            return TopListUse::Restored;
        }
    }
    return TopListUse::Kept;
}

std::string fillAmount(const std::string& format, std::int64_t amount) {
    std::string out = format;
    // The 4 is the length of "%lld". Later placeholders stay in the text.
    if (const std::size_t at = out.find("%lld"); at != std::string::npos) out.replace(at, 4, std::to_string(amount));
    return out;
}

} // namespace hall
