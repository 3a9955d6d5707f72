// Fuzzes the shop's answer records with any JSON text.
#include "RecordFuzz.h"
#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/FeePush.h"
#include "net/records/shop/GemPackages.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/shop/VipCards.h"

// Hands the bytes over as they came, empty input included, and returns decodeAll's result to the
// fuzzer. A record is exercised here only if its type is in the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall;
    return fuzz::decodeAll<FeePush, GetGoldPackageRsp, GetCommodityRsp, BuyCommodityRsp, GetGemPackageRsp,
                           GetVIPCardRsp, ReveivedVipAwardRsp, GetDailyPreRsp>(data, size);
}
