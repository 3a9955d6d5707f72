// Reading the game records in one straight pass each, then checking them once.
#include "mahjong/protocol/GameRecords.h"

#include <algorithm>

#include "mahjong/rules/Wall.h"

namespace hall::mahjong {

namespace {

using net::ByteReader;
using shape::allTiles;
using shape::isChair;
using shape::isTileOrNone;

constexpr std::uint8_t kLowestDie = 1;
constexpr std::uint8_t kHighestDie = 6;
constexpr std::uint8_t kMaxPatternIndex = MSG_S_GameEnd::kPatternCount - 1;

// A record opens when the payload holds all of it and its id is the one asked for; the reader is then at byte 8.
bool open(ByteReader& in, std::uint32_t id, std::size_t size) {
    if (in.remaining() < size) return false;
    in.skip(4); // not read; the offline service writes 0
    return in.u32() == id;
}

template <class R>
std::optional<R> checked(const ByteReader& in, R record, bool valid) {
    return in.ok() && valid ? std::optional<R>{std::move(record)} : std::nullopt;
}

bool isDie(std::uint8_t value) { return value >= kLowestDie && value <= kHighestDie; }
bool isMeldOperation(std::int32_t operation) {
    return operation > 0 && operation <= Op::kGang && shape::isMeldKind(static_cast<std::uint8_t>(operation));
}

FlowerDraw flowerDraw(ByteReader& in) {
    FlowerDraw draw;
    draw.flowers = shape::bytes<kMaxFlowers>(in);
    draw.flowerCount = in.u8();
    draw.count = in.u8();
    draw.laidOut = shape::bytes<kMaxFlowers>(in);
    draw.replacements = shape::bytes<kMaxFlowers>(in);
    return draw;
}

bool valid(const FlowerDraw& draw) {
    return draw.flowerCount <= kMaxFlowers && draw.count <= kMaxFlowers && allTiles(draw.flowers) &&
           allTiles(draw.laidOut) && allTiles(draw.replacements);
}

TurnOffer turnOffer(ByteReader& in) {
    TurnOffer offer;
    offer.mask = in.u32();
    offer.gangs = shape::gangOptions(in);
    offer.tingTable = shape::tingTable(in);
    return offer;
}

bool valid(const TurnOffer& offer) { return shape::valid(offer.gangs) && shape::valid(offer.tingTable); }

EndHand endHand(ByteReader& in) {
    EndHand hand;
    hand.count = in.u8();
    hand.tiles = shape::bytes<kMaxHandTiles>(in);
    return hand;
}

void endMelds(ByteReader& in, EndHand& hand) {
    hand.meldCount = in.u8();
    hand.melds = shape::weaveRow(in);
}

bool valid(const EndHand& hand) {
    return hand.count <= kMaxHandTiles && allTiles(hand.tiles) && shape::valid(hand.melds, hand.meldCount);
}

bool validPatterns(const MSG_S_GameEnd& end) {
    if (end.patternCount > MSG_S_GameEnd::kPatternCount) return false;
    return std::all_of(end.patterns.begin(), end.patterns.begin() + end.patternCount,
                       [](std::uint8_t index) { return index <= kMaxPatternIndex; });
}

bool valid(const SeatSnapshot& seat) {
    if (seat.handCount > kMaxHandTiles || seat.flowerCount > kMaxFlowers || seat.discardCount > kMaxDiscards)
        return false;
    if (!allTiles(seat.hand) || !allTiles(seat.flowers) || !shape::valid(seat.melds, seat.meldCount)) return false;
    return std::all_of(seat.discards.begin(), seat.discards.end(),
                       [](const DiscardCard& discard) { return isTileOrNone(discard.tile); });
}

} // namespace

std::optional<std::uint32_t> gameRecordId(net::ByteSpan payload) {
    ByteReader in(payload);
    in.skip(4);
    std::uint32_t id = in.u32();
    return in.ok() ? std::optional{id} : std::nullopt;
}

std::optional<MSG_S_SendHandCard> MSG_S_SendHandCard::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_SendHandCard r;
    r.dice[0] = in.u8();
    r.dice[1] = in.u8();
    r.wallCount = in.u8();
    r.hand = shape::bytes<kMaxHandTiles>(in);
    r.banker = in.i32();
    r.swapPhase = in.u8() != 0;
    r.swapCount = in.u8();
    r.swapSeconds = in.u8();
    bool ok = isDie(r.dice[0]) && isDie(r.dice[1]) && r.wallCount <= kWallSize && allTiles(r.hand) &&
              isChair(r.banker) && r.swapCount <= kMaxHandTiles;
    return checked(in, r, ok);
}

std::optional<MSG_S_UserBuHua> MSG_S_UserBuHua::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_UserBuHua r;
    r.chair = in.i32();
    r.flowers = flowerDraw(in);
    return checked(in, r, isChair(r.chair) && valid(r.flowers));
}

std::optional<MSG_S_GameStart> MSG_S_GameStart::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_GameStart r;
    r.chair = in.i32();
    r.offer = turnOffer(in);
    r.turnSeconds = in.u8();
    r.previewFans = in.i32();
    r.previewGold = in.i32();
    return checked(in, r, isChair(r.chair) && valid(r.offer));
}

std::optional<MSG_S_SendCard> MSG_S_SendCard::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_SendCard r;
    in.skip(4); // bytes 8-11 are not read
    r.flowers = flowerDraw(in);
    r.tile = in.u8();
    r.chair = in.i32();
    r.offer = turnOffer(in);
    r.turnSeconds = in.u8();
    r.previewFans = in.i32();
    r.previewGold = in.i32();
    return checked(in, r, valid(r.flowers) && isTileOrNone(r.tile) && isChair(r.chair) && valid(r.offer));
}

std::uint8_t MSG_S_OperateResult::claimedTile() const {
    switch (operation) {
    case Op::kMiddleChi:
        return tiles[1];
    case Op::kRightChi:
        return tiles[2];
    default:
        return tiles[0];
    }
}

std::optional<MSG_S_OperateResult> MSG_S_OperateResult::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_OperateResult r;
    r.chair = in.i32();
    r.provider = in.i32();
    r.operation = in.i32();
    r.isPublic = in.u8() != 0;
    r.tiles = shape::bytes<4>(in);
    r.offer = turnOffer(in);
    r.turnSeconds = in.u8();
    r.mustDiscard = in.u8() != 0;
    bool ok =
        isChair(r.chair) && isChair(r.provider) && isMeldOperation(r.operation) && allTiles(r.tiles) && valid(r.offer);
    return checked(in, r, ok);
}

std::optional<MSG_S_OutCardResult> MSG_S_OutCardResult::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_OutCardResult r;
    r.tile = in.u8();
    r.chair = in.i32();
    r.actingChair = in.i32();
    r.mask = in.u32();
    r.turnSeconds = in.u8();
    r.previewFans = in.i32();
    r.previewGold = in.i32();
    // The acting chair means something only when there is something to claim.
    bool ok = MJTiles::IsValidCard(r.tile) && isChair(r.chair) && (r.mask == 0 || isChair(r.actingChair));
    return checked(in, r, ok);
}

std::optional<MSG_S_TingCardResult> MSG_S_TingCardResult::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_TingCardResult r;
    r.chair = in.i32();
    r.tile = in.u8();
    r.winningTiles = shape::tingHu(in);
    r.actingChair = in.i32();
    r.mask = in.u32();
    r.otherCount = in.u8();
    r.otherHand = shape::bytes<kMaxHandTiles>(in);
    r.previewFans = in.i32();
    r.previewGold = in.i32();
    r.turnSeconds = in.u8();
    bool ok = isChair(r.chair) && MJTiles::IsValidCard(r.tile) && shape::valid(r.winningTiles) &&
              (r.mask == 0 || isChair(r.actingChair)) && r.otherCount <= kMaxHandTiles && allTiles(r.otherHand);
    return checked(in, r, ok);
}

std::optional<MSG_S_Double> MSG_S_Double::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_Double r;
    r.chair = in.i32();
    for (std::int32_t& multiplier : r.multiplier) multiplier = in.i32();
    r.mask = in.u32();
    r.turnSeconds = in.u8();
    r.mustDiscard = in.u8() != 0;
    return checked(in, r, isChair(r.chair));
}

std::optional<MSG_S_TempTask> MSG_S_TempTask::read(ByteReader in) {
    ByteReader whole = in;
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_TempTask r;
    r.kind = in.i32();
    r.number = in.i32();
    r.tile = in.i32();
    r.rewardLevel = in.i32();
    r.bytes = shape::bytes<kSize>(whole);
    return checked(in, r, whole.ok());
}

std::optional<MSG_S_TempTaskFinish> MSG_S_TempTaskFinish::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_TempTaskFinish r;
    r.chair = in.i32();
    return checked(in, r, isChair(r.chair));
}

std::optional<MSG_S_GameEnd> MSG_S_GameEnd::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_GameEnd r;
    for (std::int32_t& gold : r.goldChange) gold = in.i32();
    in.skip(64); // bytes 16-79 are not read
    for (std::int32_t& share : r.bonusShare) share = in.i32();
    r.winKind = in.i32();
    r.fanSum = in.i32();
    r.fanTotal = in.i32();
    r.streakFan = in.i32();
    r.winner = in.i32();
    r.factor1 = in.i32();
    r.factor2 = in.i32();
    r.winningTile = in.u8();
    r.winnerHand = endHand(in);
    r.winnerFlowers = in.u8();
    r.continueSeconds = in.u8();
    r.drawn = in.u8() != 0;
    r.paidOut = in.u8() != 0;
    r.patternCount = in.u8();
    r.patterns = shape::bytes<kPatternCount>(in);
    endMelds(in, r.winnerHand);
    r.otherHand = endHand(in);
    endMelds(in, r.otherHand);
    for (std::int64_t& winLoss : r.roomWinLoss) winLoss = in.i64();
    bool ok = (r.winner == kNoWinner || isChair(r.winner)) && isTileOrNone(r.winningTile) && valid(r.winnerHand) &&
              valid(r.otherHand) && r.winnerFlowers <= kMaxFlowers && validPatterns(r);
    return checked(in, r, ok);
}

std::optional<MSG_S_SelCardResult> MSG_S_SelCardResult::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_SelCardResult r;
    r.index = in.u8();
    return checked(in, r, r.index < kMaxHandTiles);
}

std::optional<MSG_S_DJ_TouShi> MSG_S_DJ_TouShi::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_DJ_TouShi r;
    r.chair = in.i32();
    r.seconds = in.u8();
    r.count = in.u8();
    r.tiles = shape::bytes<kMaxHandTiles>(in);
    r.winningTiles = shape::tingHu(in);
    bool ok = isChair(r.chair) && r.count <= kMaxHandTiles && allTiles(r.tiles) && shape::valid(r.winningTiles);
    return checked(in, r, ok);
}

std::optional<MSG_S_DJ_SuanPai> MSG_S_DJ_SuanPai::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_DJ_SuanPai r;
    r.chair = in.i32();
    r.drawsToTile = in.u8();
    r.tile = in.u8();
    return checked(in, r, isChair(r.chair) && isTileOrNone(r.tile));
}

std::optional<MSG_S_DJ_QieTing> MSG_S_DJ_QieTing::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_DJ_QieTing r;
    r.chair = in.i32();
    r.seconds = in.u8();
    r.count = in.u8();
    r.tiles = shape::bytes<kMaxWinningTiles>(in);
    return checked(in, r, isChair(r.chair) && r.count <= kMaxWinningTiles && allTiles(r.tiles));
}

std::optional<MSG_S_DJ_ZheDang> MSG_S_DJ_ZheDang::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_DJ_ZheDang r;
    r.chair = in.u8();
    in.skip(1);
    r.covered = in.u8();
    r.seconds = in.u8();
    return checked(in, r, isChair(r.chair) && r.covered <= kMaxHandTiles);
}

std::optional<MSG_GS_FREE> MSG_GS_FREE::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_GS_FREE r;
    r.fanGold = in.i32();
    r.roomWinLoss = in.i64();
    return checked(in, r, true);
}

std::optional<MSG_GS_PLAY> MSG_GS_PLAY::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_GS_PLAY r;
    r.fanGold = in.i32();
    r.banker = in.i32();
    // The per-chair arrays stand one after another, chair 0 first in each.
    for (SeatSnapshot& seat : r.seats) seat.multiplier = in.i32();
    r.turnSeconds = in.u8();
    for (SeatSnapshot& seat : r.seats) seat.ting = in.u8() != 0;
    for (SeatSnapshot& seat : r.seats) seat.handCount = in.u8();
    for (SeatSnapshot& seat : r.seats) seat.hand = shape::bytes<kMaxHandTiles>(in);
    r.wallCount = in.u8();
    for (SeatSnapshot& seat : r.seats) seat.flowerCount = in.u8();
    for (SeatSnapshot& seat : r.seats) seat.flowers = shape::bytes<kMaxFlowers>(in);
    for (SeatSnapshot& seat : r.seats) seat.discardCount = in.u8();
    for (SeatSnapshot& seat : r.seats)
        for (DiscardCard& discard : seat.discards) discard = {in.u8(), in.u8() != 0};
    for (SeatSnapshot& seat : r.seats) seat.meldCount = in.u8();
    for (SeatSnapshot& seat : r.seats) seat.melds = shape::weaveRow(in);
    for (SeatSnapshot& seat : r.seats) seat.taskDone = in.u8() != 0;
    r.justDrew = in.u8() != 0;
    r.mustDiscard = in.u8() != 0;
    r.currentTile = in.u8();
    r.propCounters = shape::bytes<12>(in);
    r.currentChair = in.i32();
    r.lastDiscardChair = in.i32();
    r.mask = in.u32();
    r.previewFans = in.i32();
    r.previewGold = in.i32();
    r.gangs = shape::gangOptions(in);
    r.tingTable = shape::tingTable(in);
    r.winningTiles = shape::tingHu(in);
    r.morePropCounters = shape::bytes<12>(in);
    r.roomWinLoss = in.i64();
    bool ok = isChair(r.banker) && isChair(r.currentChair) && isChair(r.lastDiscardChair) && r.wallCount <= kWallSize &&
              isTileOrNone(r.currentTile) && valid(r.seats[0]) && valid(r.seats[1]) && shape::valid(r.gangs) &&
              shape::valid(r.tingTable) && shape::valid(r.winningTiles);
    return checked(in, r, ok);
}

std::optional<MSG_S_UserBoBingResult> MSG_S_UserBoBingResult::read(ByteReader in) {
    if (!open(in, kId, kSize)) return std::nullopt;
    MSG_S_UserBoBingResult r;
    r.advanced = in.i32() != 0;
    return checked(in, r, true);
}

} // namespace hall::mahjong
