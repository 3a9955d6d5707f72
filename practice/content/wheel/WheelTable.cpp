// The practice wheel room's ring, payouts, regulars and records.
#include "content/wheel/WheelTable.h"

#include <algorithm>
#include <cstdlib>

#include "content/bets/AreaRoomImpl.h"

namespace practice::wheel {

namespace rec = hall::wheel;
using Msg = hall::wheel::Msg;
using hall::bets::BetPlayer;
using hall::net::Bytes;

namespace {

// These three are indices into every array of kAreas entries here, in the order of kMultipliers:
// the 2s stand at 0 and 5, the 12 at 10. The single tiles' areas lie between them and are worked
// out from the kind in winningAreas, so moving an area means changing both the constants and that
// arithmetic.
constexpr std::size_t kAnyCharacter = 0;
constexpr std::size_t kAnyWind = 5;
constexpr std::size_t kDragon = 10;

// A slot's position matters beyond this function: draw, pays and reveal all work with slot
// numbers, and the ring alone turns them into kinds.
Ring makeRing() {
    // The corners hold the four special slots; the other 24 run the eight tiles round three times.
    constexpr std::array<std::int32_t, 8> kTiles{1, 17, 2, 18, 3, 19, 4, 20};
    Ring ring{};
    // Counts the tiles laid so far, not the slots, so a corner uses up no tile. Slots 1 to 7 take
    // 1, 17, 2, 18, 3, 19, 4; slot 8 is a corner; slot 9 goes on with 20 and slot 10 starts again
    // with 1.
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        switch (slot) {
        case 0:
            ring[slot] = kGoldenDragon;
            break;
        case 8:
            ring[slot] = kTakesAll;
            break;
        case 14:
            ring[slot] = kGreenDragon;
            break;
        case 22:
            ring[slot] = kPaysAll;
            break;
        default:
            ring[slot] = kTiles[next++ % kTiles.size()];
        }
    }
    return ring;
}

// The ids must differ from each other and from the system banker's id 9, since the records name a
// player by id.
std::vector<bets::Regular> makeRegulars() {
    using bets::regular;
    // id, nickname, gender, face, gold, gems, VIP, city, card tag, boldness, applies to be banker
    return {
        regular(83001, "转运小王子", kMale, 1, 12'600'000, 80, 4, "广州", 2, 3, true),
        regular(83002, "东风吹", kMale, 0, 3'200'000, 26, 2, "成都", 0, 2, true),
        regular(83003, "幺鸡姐姐", kFemale, 2, 860'000, 12, 1, "长沙", 1, 2, false),
        regular(83004, "红中在手", kMale, 2, 420'000, 5, 0, "昆明", 0, 1, false),
        regular(83005, "北风呼呼", kMale, 1, 96'000, 2, 0, "沈阳", 0, 3, false),
        regular(83006, "金龙献瑞", kMale, 0, 18'800'000, 120, 5, "深圳", 5, 2, true),
        regular(83007, "小南瓜", kFemale, 0, 238'000, 7, 0, "杭州", 0, 1, false),
        regular(83008, "一万在此", kMale, 2, 1'580'000, 16, 2, "武汉", 4, 2, false),
        regular(83009, "西西", kFemale, 1, 640'000, 9, 1, "西安", 3, 2, false),
        regular(83010, "发财树", kMale, 0, 5'400'000, 44, 3, "厦门", 2, 1, true),
        regular(83011, "风车车", kFemale, 2, 152'000, 3, 0, "青岛", 0, 3, false),
        regular(83012, "老李头", kMale, 1, 78'000, 0, 0, "大连", 0, 1, false),
        regular(83013, "转盘达人", kMale, 2, 2'260'000, 30, 2, "苏州", 1, 3, false),
        regular(83014, "梅花三弄", kFemale, 0, 330'000, 6, 1, "扬州", 0, 2, false),
        regular(83015, "好彩头", kMale, 1, 1'020'000, 14, 1, "佛山", 0, 2, false),
        regular(83016, "糖豆豆", kFemale, 1, 58'000, 1, 0, "南宁", 0, 1, false),
    };
}

// The banker, the big winner and the player list all go through here, so a player is written the
// same way in each record.
rec::BZBMUserData userOf(const BetPlayer& player) { return rec::BZBMUserData{player}; }

} // namespace

// Built on the first call and then shared, so the reference stays valid to the end of the program.
// A local static also works when the first caller is itself a static object being set up, whatever
// the order of the source files.
const Ring& practiceRing() {
    static const Ring ring = makeRing();
    return ring;
}

// Starts with no area won, so kTakesAll needs no branch: it falls through with all false, as does
// a number that is no kind.
std::array<bool, kAreas> winningAreas(std::int32_t kind) {
    std::array<bool, kAreas> won{};
    if (kind >= kCharacter1 && kind <= kCharacter4) {
        won[kAnyCharacter] = true;
        // A character's kind is also its area: kind 3 wins areas 0 and 3.
        won[static_cast<std::size_t>(kind)] = true;
    } else if (kind >= kWind1 && kind <= kWind4) {
        won[kAnyWind] = true;
        // The wind kinds 17 to 20 move down by 11 onto areas 6 to 9: kind 18 wins areas 5 and 7.
        won[static_cast<std::size_t>(kind - 11)] = true;
    } else if (kind == kGreenDragon || kind == kGoldenDragon) {
        won[kDragon] = true;
    } else if (kind == kPaysAll) {
        won.fill(true);
    }
    return won;
}

std::optional<std::int32_t> slotNamed(std::string_view name, const Ring& ring) {
    // Must come before the digit test: all_of holds for an empty range, and atoi of an empty text
    // is 0, so an empty name would otherwise pick slot 0.
    if (name.empty()) return std::nullopt;
    if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // atoi needs a terminating nul, which a string_view cut out of a longer list doesn't have,
        // hence the copy. "27" is the last slot of the ring, "28" gives none.
        const int slot = std::atoi(std::string(name).c_str());
        return slot < static_cast<int>(kSlots) ? std::optional{slot} : std::nullopt;
    }
    struct Named {
        std::string_view name;
        std::int32_t kind;
    };
    constexpr Named kNames[] = {{"w1", 1},
                                {"w2", 2},
                                {"w3", 3},
                                {"w4", 4},
                                {"f1", 17},
                                {"f2", 18},
                                {"f3", 19},
                                {"f4", 20},
                                {"green", kGreenDragon},
                                {"gold", kGoldenDragon},
                                {"takeall", kTakesAll},
                                {"payall", kPaysAll}};
    for (const Named& named : kNames) {
        if (named.name != name) continue;
        // The search runs on the ring passed in, so the slot depends on it. On the practice ring
        // "w1" gives 1, "f4" gives 9 and "payall" 22. A kind the ring lacks gives none.
        const auto found = std::find(ring.begin(), ring.end(), named.kind);
        if (found != ring.end()) return static_cast<std::int32_t>(found - ring.begin());
    }
    return std::nullopt;
}

// Keeps the order and the repeats of the names: "w1+xx+gold" gives 1 and 0, with nothing standing
// in for the unknown name, so later slots move up a place.
std::vector<std::int32_t> slotsNamed(std::string_view names, const Ring& ring) {
    std::vector<std::int32_t> slots;
    while (!names.empty()) {
        const std::size_t plus = names.find('+');
        if (auto slot = slotNamed(names.substr(0, plus), ring)) slots.push_back(*slot);
        // Without the npos case, plus + 1 would wrap round to 0, the last name would be cut out
        // again and the loop would never end.
        names = plus == std::string_view::npos ? std::string_view{} : names.substr(plus + 1);
    }
    return slots;
}

// Sets only the multipliers and the times. The chips, red packet and chat settings that roomConfig
// and carConfig send keep the defaults of AreaRules.
WheelRules wheelRules() {
    WheelRules rules;
    rules.multipliers = kMultipliers;
    rules.times = bets::AreaTimes{.wait = 5, .betting = 15, .reveal = 25};
    return rules;
}

// ---- the game ----

const bets::AreaRecordIds WheelTable::kRecords = bets::areaRecordIds<Msg>();

// The span owns nothing, so the vector behind it is static; a local one would be gone on return.
std::span<const bets::Regular> WheelTable::regulars() const {
    static const std::vector<bets::Regular> all = makeRegulars();
    return all;
}

// Lists slots, not kinds, so a tile with three slots stands for three outcomes and a dragon for
// one. It is static because it fills outcomes_ while the object is still being built.
std::vector<WheelTable::Result> WheelTable::allSlots() {
    std::vector<Result> slots;
    for (std::size_t slot = 0; slot < kSlots; ++slot) slots.push_back(static_cast<Result>(slot));
    return slots;
}

// Gives a slot number, not a kind. With an even draw each character or wind tile comes up three
// times as often as the golden dragon.
WheelTable::Result WheelTable::draw(hall::mahjong::RandomSource& random) const {
    return static_cast<Result>(random.below(kSlots));
}

// Gives each area's factor, 0 for a lost one. Slot 2 holds kind 17, so with kMultipliers area 5
// pays 2, area 6 pays 8 and the rest 0.
std::array<std::int32_t, kAreas> WheelTable::pays(Result slot,
                                                  const std::array<std::int32_t, kAreas>& multipliers) const {
    // The modulo keeps the index inside the ring: 30 is read as slot 2.
    const std::array<bool, kAreas> won = winningAreas(ring_[static_cast<std::size_t>(slot) % kSlots]);
    std::array<std::int32_t, kAreas> pays{};
    for (std::size_t a = 0; a < kAreas; ++a) pays[a] = won[a] ? multipliers[a] : 0;
    return pays;
}

Bytes WheelTable::myInfo(const BetPlayer& me) const {
    return rec::MSG_SC_BZBM_UserGameInfo{.userId = me.userId,
                                         .nickname = me.nickname,
                                         .gender = me.gender,
                                         .faceId = me.faceId,
                                         .gems = me.gems,
                                         .gold = me.gold,
                                         .vipLevel = me.vipLevel,
                                         .tag = me.tag}
        .write();
}

Bytes WheelTable::roomConfig(const bets::AreaRules<kAreas>& rules) const {
    // The designated fields here and in the other records must keep the order of the struct's
    // declaration, or the code doesn't compile.
    return rec::MSG_GC_BZBM_GameRoomOtherCfg{.redPacketGold = rules.redPacket.gold,
                                             .redPacketMinGold = static_cast<std::int32_t>(rules.redPacket.minGold),
                                             .speakerMode = rules.chat.speakerMode,
                                             .voiceToSpeaker = rules.chat.voiceToSpeaker,
                                             .bubbleMode = rules.chat.bubbleMode}
        .write();
}

Bytes WheelTable::carConfig(const bets::AreaRules<kAreas>& rules) const {
    // The ring goes out as kinds in slot order; the winSlot of reveal is an index into this list,
    // so both must come from the same ring_.
    return rec::MSG_SC_BZBM_CarConfig{.slots = {ring_.begin(), ring_.end()},
                                      .chips = {rules.chips.begin(), rules.chips.end()},
                                      .multipliers = {rules.multipliers.begin(), rules.multipliers.end()}}
        .write();
}

Bytes WheelTable::wait(int seconds, const BetPlayer& banker) const {
    // The state is the record's own countdown constant, while betting and reveal send the room's
    // AreaPhase number.
    return rec::MSG_SC_BZBM_WaitData{
        .state = rec::MSG_SC_BZBM_WaitData::kCountdown, .seconds = seconds, .banker = userOf(banker)}
        .write();
}

Bytes WheelTable::betting(int total, int left, const BetPlayer& banker, const Amounts& totals) const {
    return rec::MSG_SC_BZBM_XZData{.phase = static_cast<std::int32_t>(bets::AreaPhase::Betting),
                                   .totalSeconds = total,
                                   .leftSeconds = left,
                                   .banker = userOf(banker),
                                   .areaTotals = totals}
        .write();
}

// The record's bets and results are narrower than the room's amounts, so they pass through the
// clamp helpers: bets as unsigned, wins and losses as signed, since a loss is negative.
Bytes WheelTable::reveal(const bets::RevealView<WheelTable>& view) const {
    rec::MSG_SC_BZBM_KPData record{.phase = static_cast<std::int32_t>(bets::AreaPhase::Reveal),
                                   .totalSeconds = view.totalSeconds,
                                   .leftSeconds = view.leftSeconds,
                                   .winSlot = view.result,
                                   .banker = userOf(view.banker),
                                   .bigWinner = userOf(view.bigWinner),
                                   .areaTotals = view.totals,
                                   .mySettlement = bets::area::clampedI32(view.myTotal)};
    for (std::size_t a = 0; a < kAreas; ++a) {
        record.myBets[a] = bets::area::clampedU32(view.myBets[a]);
        record.myWinLoss[a] = bets::area::clampedI32(view.myNet[a]);
    }
    return record.write();
}

// The area shrinks to one byte, which is wide enough for indices 0 to 10.
Bytes WheelTable::betResult(std::size_t area, std::int32_t id, std::uint32_t amount, std::int64_t gold) const {
    return rec::MSG_SC_BZBM_UserXZResult{
        .area = static_cast<std::uint8_t>(area), .userId = id, .amount = amount, .gold = gold}
        .write();
}

// Sends kinds where the room keeps slots, so slots 1 and 10 both go out as 1. There is no modulo
// here as in pays: the slots must lie inside the ring. The largest kind, 50, fits the byte.
Bytes WheelTable::history(const std::vector<Result>& slots) const {
    std::vector<std::uint8_t> kinds;
    kinds.reserve(slots.size());
    for (const Result slot : slots) kinds.push_back(static_cast<std::uint8_t>(ring_[static_cast<std::size_t>(slot)]));
    return rec::MSG_SC_BZBM_History::write(kinds);
}

Bytes WheelTable::players(const std::vector<BetPlayer>& players) const {
    std::vector<rec::BZBMUserData> users;
    users.reserve(players.size());
    for (const BetPlayer& player : players) users.push_back(userOf(player));
    return rec::writeUserList(users);
}

} // namespace practice::wheel

// Builds the room's code for this table once, here, where AreaRoomImpl.h is included; users of
// WheelRoom need only the header. It stands outside practice::wheel because an explicit
// instantiation must be in a namespace that encloses the template's.
template class practice::bets::AreaRoom<practice::wheel::WheelTable>;
