// The practice dice room's payouts, regulars and records.
#include "content/dice/DiceTable.h"

#include <algorithm>

#include "content/bets/AreaRoomImpl.h"

namespace practice::dice {

namespace rec = hall::dice;
using Msg = hall::dice::Msg;
using hall::bets::BetPlayer;
using hall::net::Bytes;

namespace {

// Decides which betting areas a roll of three dice wins, and packs the room's state into the
// records the table reads. The shared room template, instantiated at the end for DiceTable, is
// given the game's parts here: draw makes a roll, pays turns it into a multiplier per area through
// winningAreas, and the record methods write what the room passes in. The methods keep no state of
// their own between calls; the regulars and the possible rolls are static lists built once.
constexpr std::size_t kSmall = 0;
constexpr std::size_t kAnyTriple = 1;
constexpr std::size_t kBig = 2;
// From here on an area's index is its total minus one, up to area 16 for 17. Totals 3 and 18 have
// no area, as only the triples 1-1-1 and 6-6-6 make them.
constexpr int kLowestTotalArea = 4;   // the total of area 3
constexpr int kHighestTotalArea = 17; // the total of area 16
// Small reaches up to this total; 11 and above is big.
constexpr int kHighestSmall = 10;

std::vector<bets::Regular> makeRegulars() {
    using bets::regular;
    // id, nickname, gender, face, gold, gems, VIP, city, card tag, boldness, applies to be banker
    return {
        regular(84001, "骰子王", kMale, 0, 14'200'000, 90, 4, "澳门", 5, 3, true),
        regular(84002, "买大开大", kMale, 1, 2'900'000, 24, 2, "珠海", 2, 2, true),
        regular(84003, "小小姐", kFemale, 0, 780'000, 10, 1, "中山", 0, 2, false),
        regular(84004, "三个六", kMale, 2, 360'000, 4, 0, "江门", 0, 1, false),
        regular(84005, "围骰专家", kMale, 0, 6'600'000, 52, 3, "东莞", 1, 3, true),
        regular(84006, "开心果", kFemale, 2, 142'000, 2, 0, "惠州", 0, 1, false),
        regular(84007, "点数先生", kMale, 1, 1'260'000, 15, 1, "肇庆", 4, 2, false),
        regular(84008, "豹子头", kMale, 2, 88'000, 0, 0, "汕尾", 0, 3, false),
        regular(84009, "糖糖", kFemale, 1, 510'000, 8, 1, "韶关", 3, 2, false),
        regular(84010, "稳中求胜", kMale, 0, 21'500'000, 130, 5, "潮州", 2, 1, true),
        regular(84011, "摇摇乐", kFemale, 2, 236'000, 5, 0, "清远", 0, 2, false),
        regular(84012, "老张", kMale, 1, 64'000, 0, 0, "河源", 0, 1, false),
        regular(84013, "十一点", kMale, 2, 1'880'000, 21, 2, "梅州", 0, 3, false),
        regular(84014, "小骰子", kFemale, 0, 410'000, 6, 1, "阳江", 0, 2, false),
        regular(84015, "大吉大利", kMale, 1, 970'000, 13, 1, "茂名", 1, 2, false),
        regular(84016, "豆芽", kFemale, 1, 47'000, 0, 0, "湛江", 0, 1, false),
    };
}

rec::BZWUserData userOf(const BetPlayer& player) { return rec::BZWUserData{player}; }

int totalOf(const Roll& roll) { return roll[0] + roll[1] + roll[2]; }
bool isTriple(const Roll& roll) { return roll[0] == roll[1] && roll[1] == roll[2]; }

} // namespace

// A roll wins one of small, big or any triple, and usually its exact total besides. For 1-2-4 the
// total is 7, so small and area 6 win. For 2-2-2 the total is 6, so any triple and area 5 win, but
// small does not. For 6-6-6 any triple wins alone.
std::array<bool, kAreas> winningAreas(const Roll& roll) {
    std::array<bool, kAreas> won{};
    const int total = totalOf(roll);
    if (isTriple(roll)) {
        won[kAnyTriple] = true;
    } else {
        won[total <= kHighestSmall ? kSmall : kBig] = true;
    }
    // The range test also guards the index: a total of 3 would otherwise mark area 2, which is
    // big.
    if (total >= kLowestTotalArea && total <= kHighestTotalArea) won[static_cast<std::size_t>(total - 1)] = true;
    return won;
}

// Reads one roll from its digits; dashes are skipped wherever they stand, so "1-2-4" and "124" are
// the same. Fewer or more than three digits, or any other character, gives nothing.
std::optional<Roll> rollNamed(std::string_view text) {
    std::array<std::int32_t, hall::dice::kDice> values{};
    std::size_t count = 0;
    for (const char c : text) {
        if (c == '-') continue;
        if (c < '0' || c > '9' || count == values.size()) return std::nullopt;
        values[count++] = c - '0';
    }
    // The loop lets through the digits 0 and 7 to 9, so whether the values make a roll is left to
    // rollOf.
    return count == values.size() ? hall::dice::rollOf(values) : std::nullopt;
}

// Reads rolls joined by plus signs, in their order. A part that names no roll is dropped without
// stopping the rest: "1-2-4+x+666" gives two rolls, and empty text gives none.
std::vector<Roll> rollsNamed(std::string_view texts) {
    std::vector<Roll> rolls;
    while (!texts.empty()) {
        const std::size_t plus = texts.find('+');
        if (auto roll = rollNamed(texts.substr(0, plus))) rolls.push_back(*roll);
        texts = plus == std::string_view::npos ? std::string_view{} : texts.substr(plus + 1);
    }
    return rolls;
}

DiceRules diceRules() {
    DiceRules rules;
    rules.multipliers = kMultipliers;
    rules.coverDivisor = kCoverDivisor;
    rules.times = bets::AreaTimes{.wait = 5, .betting = 20, .reveal = 18};
    return rules;
}

// ---- the game ----

const bets::AreaRecordIds DiceTable::kRecords = bets::areaRecordIds<Msg>();

// The span points into a static list, so it stays valid after the call.
std::span<const bets::Regular> DiceTable::regulars() const {
    static const std::vector<bets::Regular> all = makeRegulars();
    return all;
}

// The three dice are drawn independently and left in the order they fell, which winningAreas does
// not depend on.
DiceTable::Result DiceTable::draw(hall::mahjong::RandomSource& random) const {
    Roll roll{};
    for (std::uint8_t& die : roll) die = static_cast<std::uint8_t>(1 + random.below(6));
    return roll;
}

// A lost area gets 0, a won one its entry in the multipliers passed in, so a room with its own
// multipliers is paid by those and not by kMultipliers.
std::array<std::int32_t, kAreas> DiceTable::pays(const Roll& roll,
                                                 const std::array<std::int32_t, kAreas>& multipliers) const {
    const std::array<bool, kAreas> won = winningAreas(roll);
    std::array<std::int32_t, kAreas> pays{};
    for (std::size_t a = 0; a < kAreas; ++a) pays[a] = won[a] ? multipliers[a] : 0;
    return pays;
}

// Lists each combination of faces once, with the dice in rising order: 56 rolls in place of 216.
// That is enough to cover every possible payout, since pays looks only at the total and at whether
// the dice are equal. The list says nothing of likelihood: 1-2-4 stands for six ordered rolls,
// 6-6-6 for one.
const std::vector<DiceTable::Result>& DiceTable::outcomes() const {
    static const std::vector<Result> all = [] {
        std::vector<Result> rolls;
        for (std::uint8_t a = 1; a <= 6; ++a)
            for (std::uint8_t b = a; b <= 6; ++b)
                for (std::uint8_t c = b; c <= 6; ++c) rolls.push_back(Roll{a, b, c});
        return rolls;
    }();
    return all;
}

// Maps a drawn number to an area to bet on: 420 numbers each for small and big, 40 for any triple,
// and the rest for the exact totals.
std::size_t DiceTable::areaFor(std::size_t draw) const {
    if (draw < 420) return kSmall;
    if (draw < 840) return kBig;
    if (draw < 880) return kAnyTriple;
    // The remainder keeps any larger draw within the areas from 3 on. With 17 areas, 880 % 14 is
    // 12, which gives area 15, the total 16.
    return 3 + draw % (kAreas - 3);
}

Bytes DiceTable::myInfo(const BetPlayer& me) const {
    return rec::MSG_SC_YBao_UserGameInfo{.userId = me.userId,
                                         .extra = 0,
                                         .nickname = me.nickname,
                                         .gender = me.gender,
                                         .faceId = me.faceId,
                                         .tag = me.tag,
                                         .gems = me.gems,
                                         .gold = me.gold,
                                         .vipLevel = me.vipLevel}
        .write();
}

// Every voice line plays when its moment comes; the big winner's red-packet line from a win of 100,000 on.
Bytes DiceTable::roomConfig(const bets::AreaRules<kAreas>& rules) const {
    // The red-packet and chat values come from the room's rules, so scenario choices reach the
    // table through this record.
    return rec::MSG_GC_YBao_GameRoomOtherCfg{
        .chat = {.redPacketGold = rules.redPacket.gold,
                 .redPacketMinGold = static_cast<std::int32_t>(rules.redPacket.minGold),
                 .speakerMode = rules.chat.speakerMode,
                 .voiceToSpeaker = rules.chat.voiceToSpeaker,
                 .bubbleMode = rules.chat.bubbleMode},
        .bankerLossVoiceChance = 1,
        .bigWinnerVoiceChance = 1,
        .redPacketVoiceChance = 1,
        .bigWinnerVoiceMinWin = 100'000}
        .write();
}

Bytes DiceTable::carConfig(const bets::AreaRules<kAreas>& rules) const {
    // Sends the multipliers held in the room's rules, the same kind of array that pays is handed,
    // so what the table shows can match what is paid.
    return rec::MSG_SC_YBao_ChipConfig{.chips = {rules.chips.begin(), rules.chips.end()},
                                       .multipliers = {rules.multipliers.begin(), rules.multipliers.end()}}
        .write();
}

Bytes DiceTable::wait(int seconds, const BetPlayer& banker) const {
    return rec::MSG_SC_YBao_WaitData{
        .state = rec::MSG_SC_YBao_WaitData::kCountdown, .seconds = seconds, .banker = userOf(banker)}
        .write();
}

Bytes DiceTable::betting(int total, int left, const BetPlayer& banker, const Amounts& totals) const {
    return rec::MSG_SC_YBao_XZData{.stage = rec::MSG_SC_YBao_XZData::kBettingStage,
                                   .totalSeconds = total,
                                   .leftSeconds = left,
                                   .banker = userOf(banker),
                                   .areaTotals = totals}
        .write();
}

// The record's amounts are narrower than the room's, so they are clamped to the field's range
// instead of wrapping round to a wrong figure.
Bytes DiceTable::reveal(const bets::RevealView<DiceTable>& view) const {
    rec::MSG_SC_YBao_KPData record{.stage = rec::MSG_SC_YBao_KPData::kRevealStage,
                                   .totalSeconds = view.totalSeconds,
                                   .leftSeconds = view.leftSeconds,
                                   .banker = userOf(view.banker),
                                   .bigWinner = userOf(view.bigWinner),
                                   .dice = {view.result[0], view.result[1], view.result[2]},
                                   .areaTotals = view.totals,
                                   .myTotal = bets::area::clampedI32(view.myTotal),
                                   .bankerResult = bets::area::clampedI32(view.bankerResult),
                                   .bankerTakesAll = view.bankerTakesAll ? 1 : 0};
    for (std::size_t a = 0; a < kAreas; ++a) {
        // Bets are never negative and use the unsigned clamp; the net can be a loss and needs the
        // signed one.
        record.myBets[a] = bets::area::clampedU32(view.myBets[a]);
        record.myNet[a] = bets::area::clampedI32(view.myNet[a]);
    }
    return record.write();
}

// The last argument is left unnamed because this game's record has no field for it.
Bytes DiceTable::betResult(std::size_t area, std::int32_t id, std::uint32_t amount, std::int64_t) const {
    return rec::MSG_SC_YBao_UserXZResult{.area = static_cast<std::uint8_t>(area), .userId = id, .amount = amount}
        .write();
}

Bytes DiceTable::history(const std::vector<Result>& rolls) const { return rec::MSG_SC_YBao_History::write(rolls); }

// The list keeps the order of the players passed in.
Bytes DiceTable::players(const std::vector<BetPlayer>& players) const {
    std::vector<rec::BZWUserData> users;
    users.reserve(players.size());
    for (const BetPlayer& player : players) users.push_back(userOf(player));
    return rec::writeUserList(users);
}

} // namespace practice::dice

// Generates the room's code for this game here, where AreaRoomImpl.h is included. It stands
// outside practice::dice because a template can be explicitly instantiated only from a namespace
// that encloses its own.
template class practice::bets::AreaRoom<practice::dice::DiceTable>;
