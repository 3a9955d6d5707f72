// Fuzzes the reward records with any JSON text, the God-of-Wealth configuration both whole and inside its answer.
#include <cstdlib>

#include "RecordFuzz.h"
#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Cups.h"
#include "net/records/rewards/DrawLots.h"
#include "net/records/rewards/GoodsExchange.h"
#include "net/records/rewards/Tasks.h"
#include "net/records/rewards/WealthDraw.h"

// Decodes two records by hand because they get calls beyond a plain decode, then passes the same
// raw bytes to decodeAll, even when they do not parse here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall;
    if (json::Owned root = json::parse(std::string_view(reinterpret_cast<const char*>(data), size))) {
        GetBCSListInfoRsp draw;
        draw.decode(root.get());
        // Runs on the record that decode has already worked on, so the tier bound below is checked
        // after both passes.
        draw.decode_list(root.get());
        if (draw.configs.size() > GetBCSListInfoRsp::kMaxTiers) std::abort();
        // With no triggers the lookup is given 0, since front() on an empty container is
        // undefined.
        HiddenTaskPush task;
        task.decode(root.get());
        (void)task.getEnterTgrFlag(task.triggers.empty() ? 0 : task.triggers.front());
    }
    return fuzz::decodeAll<GetActivityInfoRsp, GetActivityDetailRsp, ActivityAwardRsp, GetBCSInfoRsp, GetCupInfoRsp,
                           ReceiveCupAwardRsp, GetDrawLotsListRsp, GetDrawLotsRsp, GetGoodsRsp, ExchangeGoodsRsp,
                           GetTaskInfoRsp, ReceiveTaskAwardRsp, GoldRsp>(data, size);
}
