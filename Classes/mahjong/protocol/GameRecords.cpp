// The game records' layouts, each written once for reading and writing, and the checks a record read must pass.
#include "mahjong/protocol/GameRecords.h"

#include <algorithm>

#include "mahjong/protocol/Layout.h"
#include "mahjong/rules/Wall.h"

namespace hall::mahjong {

// Turns the payloads of the in-game message into typed records and back. A static read() goes
// through readRecord, which gives wire::readGameRecord the payload and the record's own valid()
// overload, and yields nullopt if the record is refused; write() goes through writeRecord, which
// checks no values. Both directions rely on the layout() overloads, whose statement order is the
// byte order on the wire, so moving a line changes the format for reader and writer together.
// FlowerDraw and TurnOffer have a layout and a check of their own, which the records that hold
// them reuse.
template <class Io>
void layout(Io& io, FlowerDraw& r) {
    io(r.flowers);
    io(r.flowerCount);
    io(r.count);
    io(r.laidOut);
    io(r.replacements);
}

// Three records embed this block (1003, 1004 and 1005), so a change here moves all that follows
// the offer in each. It takes 793 bytes: record 1003 has 814, less 8 of header, 4 of chair and 9
// after the offer.
template <class Io>
void layout(Io& io, TurnOffer& r) {
    io(r.mask);
    io(r.gangs);
    io(r.tingTable);
}

// The swap fields travel in every deal, with or without a swap phase, because the size is fixed: 8
// of header, 2 dice, 1 wall count, 14 hand tiles, 4 banker and 3 swap bytes make 32.
template <class Io>
void layout(Io& io, MSG_S_SendHandCard& r) {
    io(r.dice);
    io(r.wallCount);
    io(r.hand);
    io(r.banker);
    io(r.swapPhase);
    io(r.swapCount);
    io(r.swapSeconds);
}

template <class Io>
void layout(Io& io, MSG_S_UserBuHua& r) {
    io(r.chair);
    io(r.flowers);
}

template <class Io>
void layout(Io& io, MSG_S_GameStart& r) {
    io(r.chair);
    io(r.offer);
    io(r.turnSeconds);
    io(r.previewFans);
    io(r.previewGold);
}

template <class Io>
void layout(Io& io, MSG_S_SendCard& r) {
    // Bytes 8 to 11 carry nothing the table uses. Without this step the flowers would be taken
    // from byte 8 and every later field would be four bytes off.
    io.skip(4);
    io(r.flowers);
    io(r.tile);
    io(r.chair);
    io(r.offer);
    io(r.turnSeconds);
    io(r.previewFans);
    io(r.previewGold);
}

template <class Io>
void layout(Io& io, MSG_S_OperateResult& r) {
    io(r.chair);
    io(r.provider);
    io(r.operation);
    io(r.isPublic);
    io(r.tiles);
    io(r.offer);
    io(r.turnSeconds);
    io(r.mustDiscard);
}

// The tile comes before the chair here, while the ting record has the chair first.
template <class Io>
void layout(Io& io, MSG_S_OutCardResult& r) {
    io(r.tile);
    io(r.chair);
    io(r.actingChair);
    io(r.mask);
    io(r.turnSeconds);
    io(r.previewFans);
    io(r.previewGold);
}

template <class Io>
void layout(Io& io, MSG_S_TingCardResult& r) {
    io(r.chair);
    io(r.tile);
    io(r.winningTiles);
    io(r.actingChair);
    io(r.mask);
    io(r.otherCount);
    io(r.otherHand);
    io(r.previewFans);
    io(r.previewGold);
    io(r.turnSeconds);
    // A second block as large as winningTiles: 8 bytes of header, 37 of plain fields and twice 55
    // make the record's 155. It still counts towards the size a payload must have.
    io.skip(tagTingHuCard::kWireSize); // not read
}

template <class Io>
void layout(Io& io, MSG_S_Double& r) {
    io(r.chair);
    io(r.multiplier);
    io(r.mask);
    io(r.turnSeconds);
    io(r.mustDiscard);
}

template <class Io>
void layout(Io& io, MSG_S_TempTaskFinish& r) {
    io(r.chair);
}

template <class Io>
void layout(Io& io, MSG_S_GameEnd& r) {
    io(r.goldChange);
    // The gold changes end at byte 16, so this puts bonusShare at byte 80.
    io.skip(64); // not read
    io(r.bonusShare);
    io(r.winKind);
    io(r.fanSum);
    io(r.fanTotal);
    io(r.streakFan);
    io(r.winner);
    io(r.factor1);
    io(r.factor2);
    io(r.winningTile);
    // The winner's hand is split on the wire: count and tiles stand here, the melds only after the
    // patterns, while the other hand stands in one piece. That is why EndHand's fields are walked
    // one by one here.
    io(r.winnerHand.count);
    io(r.winnerHand.tiles);
    io(r.winnerFlowers);
    io(r.continueSeconds);
    io(r.drawn);
    io(r.paidOut);
    io(r.patternCount);
    io(r.patterns);
    io(r.winnerHand.meldCount);
    io(r.winnerHand.melds);
    io(r.otherHand.count);
    io(r.otherHand.tiles);
    io(r.otherHand.meldCount);
    io(r.otherHand.melds);
    io(r.roomWinLoss);
}

template <class Io>
void layout(Io& io, MSG_S_SelCardResult& r) {
    io(r.index);
}

template <class Io>
void layout(Io& io, MSG_S_DJ_TouShi& r) {
    io(r.chair);
    io(r.seconds);
    io(r.count);
    io(r.tiles);
    io(r.winningTiles);
}

template <class Io>
void layout(Io& io, MSG_S_DJ_SuanPai& r) {
    io(r.chair);
    io(r.drawsToTile);
    io(r.tile);
}

template <class Io>
void layout(Io& io, MSG_S_DJ_QieTing& r) {
    io(r.chair);
    io(r.seconds);
    io(r.count);
    io(r.tiles);
}

template <class Io>
void layout(Io& io, MSG_S_DJ_ZheDang& r) {
    io(r.chair); // the low byte of an int32 whose other bytes nobody reads
    io.skip(1);
    io(r.covered);
    io(r.seconds);
}

template <class Io>
void layout(Io& io, MSG_GS_FREE& r) {
    io(r.fanGold);
    io(r.roomWinLoss);
}

// The per-chair arrays stand one after another, chair 0 first in each.
template <class Io>
void layout(Io& io, MSG_GS_PLAY& r) {
    io(r.fanGold);
    io(r.banker);
    for (SeatSnapshot& seat : r.seats) io(seat.multiplier);
    io(r.turnSeconds);
    for (SeatSnapshot& seat : r.seats) io(seat.ting);
    // Two counts, then two hands of 14 bytes: chair 1's hand starts 16 bytes after chair 0's
    // count. Folding these loops into one per seat would interleave the fields and break the
    // format.
    for (SeatSnapshot& seat : r.seats) io(seat.handCount);
    for (SeatSnapshot& seat : r.seats) io(seat.hand);
    io(r.wallCount);
    for (SeatSnapshot& seat : r.seats) io(seat.flowerCount);
    for (SeatSnapshot& seat : r.seats) io(seat.flowers);
    for (SeatSnapshot& seat : r.seats) io(seat.discardCount);
    for (SeatSnapshot& seat : r.seats) io(seat.discards);
    for (SeatSnapshot& seat : r.seats) io(seat.meldCount);
    for (SeatSnapshot& seat : r.seats) io(seat.melds);
    for (SeatSnapshot& seat : r.seats) io(seat.taskDone);
    io(r.justDrew);
    io(r.mustDiscard);
    io(r.currentTile);
    io(r.propCounters);
    io(r.currentChair);
    io(r.lastDiscardChair);
    io(r.mask);
    io(r.previewFans);
    io(r.previewGold);
    io(r.gangs);
    io(r.tingTable);
    io(r.winningTiles);
    io(r.morePropCounters);
    io(r.roomWinLoss);
}

template <class Io>
void layout(Io& io, MSG_S_UserBoBingResult& r) {
    io(r.advanced);
}

namespace {

using shape::allTiles;
using shape::isChair;
using shape::isTileOrNone;

constexpr std::uint8_t kLowestDie = 1;
constexpr std::uint8_t kHighestDie = 6;
// patternCount may be as high as 59, but an index stored in patterns only reaches 58.
constexpr std::uint8_t kMaxPatternIndex = MSG_S_GameEnd::kPatternCount - 1;

// A die of 0 fails, so a deal written with its default dice does not read back.
bool isDie(std::uint8_t value) { return value >= kLowestDie && value <= kHighestDie; }
// The range is tested on the full int32 before the cast, since 256 plus a meld kind would narrow
// to that kind and pass. Zero, which is no operation, is refused too.
bool isMeldOperation(std::int32_t operation) {
    return operation > 0 && operation <= Op::kGang && shape::isMeldKind(static_cast<std::uint8_t>(operation));
}
// The acting chair of an offer means something only when there is something to claim.
bool isOfferChair(std::uint32_t mask, std::int32_t chair) { return mask == 0 || isChair(chair); }

// The counts are held to the array size so that they can bound a loop over the arrays. The arrays
// are tested whole, so a bad byte in a slot past the count also drops the record.
bool valid(const FlowerDraw& r) {
    return r.flowerCount <= kMaxFlowers && r.count <= kMaxFlowers && allTiles(r.flowers) && allTiles(r.laidOut) &&
           allTiles(r.replacements);
}
// The mask is not tested; its bits reach the caller as sent.
bool valid(const TurnOffer& r) { return shape::valid(r.gangs) && shape::valid(r.tingTable); }
bool valid(const EndHand& r) {
    return r.count <= kMaxHandTiles && allTiles(r.tiles) && shape::valid(r.melds, r.meldCount);
}
// Discards need their own loop because each entry is a struct with a tile in it. All slots are
// tested, not just the first discardCount.
bool valid(const SeatSnapshot& r) {
    if (r.handCount > kMaxHandTiles || r.flowerCount > kMaxFlowers || r.discardCount > kMaxDiscards) return false;
    if (!allTiles(r.hand) || !allTiles(r.flowers) || !shape::valid(r.melds, r.meldCount)) return false;
    return std::all_of(r.discards.begin(), r.discards.end(),
                       [](const DiscardCard& discard) { return isTileOrNone(discard.tile); });
}

bool valid(const MSG_S_SendHandCard& r) {
    return isDie(r.dice[0]) && isDie(r.dice[1]) && r.wallCount <= kWallSize && allTiles(r.hand) && isChair(r.banker) &&
           r.swapCount <= kMaxHandTiles;
}
bool valid(const MSG_S_UserBuHua& r) { return isChair(r.chair) && valid(r.flowers); }
bool valid(const MSG_S_GameStart& r) { return isChair(r.chair) && valid(r.offer); }
// The tile may be 0, since the copy sent to the other chair usually hides it. A discard is seen by
// both, so record 1006 insists on a real tile.
bool valid(const MSG_S_SendCard& r) {
    return valid(r.flowers) && isTileOrNone(r.tile) && isChair(r.chair) && valid(r.offer);
}
// The provider must be a chair even when nobody discarded; a gang from the hand names the acting
// chair itself.
bool valid(const MSG_S_OperateResult& r) {
    return isChair(r.chair) && isChair(r.provider) && isMeldOperation(r.operation) && allTiles(r.tiles) &&
           valid(r.offer);
}
bool valid(const MSG_S_OutCardResult& r) {
    return MJTiles::IsValidCard(r.tile) && isChair(r.chair) && isOfferChair(r.mask, r.actingChair);
}
bool valid(const MSG_S_TingCardResult& r) {
    return isChair(r.chair) && MJTiles::IsValidCard(r.tile) && shape::valid(r.winningTiles) &&
           isOfferChair(r.mask, r.actingChair) && r.otherCount <= kMaxHandTiles && allTiles(r.otherHand);
}
bool valid(const MSG_S_Double& r) { return isChair(r.chair); }
bool valid(const MSG_S_TempTaskFinish& r) { return isChair(r.chair); }
// The count is tested first because it sets the end of the range below: 60 would run past the 59
// entries. Entries beyond the count are not looked at.
bool validPatterns(const MSG_S_GameEnd& r) {
    if (r.patternCount > MSG_S_GameEnd::kPatternCount) return false;
    return std::all_of(r.patterns.begin(), r.patterns.begin() + r.patternCount,
                       [](std::uint8_t index) { return index <= kMaxPatternIndex; });
}
// A hand without a winner carries -1, which has to be let through beside the chairs. Both hands
// are checked in that case too.
bool valid(const MSG_S_GameEnd& r) {
    return (r.winner == MSG_S_GameEnd::kNoWinner || isChair(r.winner)) && isTileOrNone(r.winningTile) &&
           valid(r.winnerHand) && valid(r.otherHand) && r.winnerFlowers <= kMaxFlowers && validPatterns(r);
}
// An index, so the bound is strict: 13 is the last place in a hand of 14, whereas a count of 14 is
// accepted elsewhere.
bool valid(const MSG_S_SelCardResult& r) { return r.index < kMaxHandTiles; }
bool valid(const MSG_S_DJ_TouShi& r) {
    return isChair(r.chair) && r.count <= kMaxHandTiles && allTiles(r.tiles) && shape::valid(r.winningTiles);
}
bool valid(const MSG_S_DJ_SuanPai& r) { return isChair(r.chair) && isTileOrNone(r.tile); }
bool valid(const MSG_S_DJ_QieTing& r) { return isChair(r.chair) && r.count <= kMaxWinningTiles && allTiles(r.tiles); }
bool valid(const MSG_S_DJ_ZheDang& r) { return isChair(r.chair) && r.covered <= kMaxHandTiles; }
bool valid(const MSG_GS_FREE&) { return true; }
// Unlike the acting chair of an offer, these chairs get no exemption when the mask is 0:
// lastDiscardChair must name a chair even if nothing has been discarded.
bool valid(const MSG_GS_PLAY& r) {
    return isChair(r.banker) && isChair(r.currentChair) && isChair(r.lastDiscardChair) && r.wallCount <= kWallSize &&
           isTileOrNone(r.currentTile) && valid(r.seats[0]) && valid(r.seats[1]) && shape::valid(r.gangs) &&
           shape::valid(r.tingTable) && shape::valid(r.winningTiles);
}
bool valid(const MSG_S_UserBoBingResult&) { return true; }

// A record reads when the payload holds all of it, its id is the record's, and what it holds passes its check.
template <class R>
std::optional<R> readRecord(net::ByteReader in) {
    // The lambda is needed because valid is an overload set, which cannot be passed by name; the
    // parameter type picks the overload for R.
    return wire::readGameRecord<R>(in, [](const R& record) { return valid(record); });
}

// Nothing is checked on the way out, so a sender that fills in a bad chair or count learns of it
// only when the reader drops the record.
template <class R>
net::Bytes writeRecord(const R& record) {
    return wire::writeGameRecord(record);
}

} // namespace

// Relies on tiles being ascending. With 4, 5, 6 a left chi claimed the 4, a middle chi the 5 and a
// right chi the 6. The tiles of a peng or gang are all alike, so the first serves for them.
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

// clang-format off
std::optional<MSG_S_SendHandCard> MSG_S_SendHandCard::read(net::ByteReader in) { return readRecord<MSG_S_SendHandCard>(in); }
// A new record needs the same set: a layout, a valid overload, its kId and kSize in the header,
// and a read and write pair here.
net::Bytes MSG_S_SendHandCard::write() const { return writeRecord(*this); }
std::optional<MSG_S_UserBuHua> MSG_S_UserBuHua::read(net::ByteReader in) { return readRecord<MSG_S_UserBuHua>(in); }
net::Bytes MSG_S_UserBuHua::write() const { return writeRecord(*this); }
std::optional<MSG_S_GameStart> MSG_S_GameStart::read(net::ByteReader in) { return readRecord<MSG_S_GameStart>(in); }
net::Bytes MSG_S_GameStart::write() const { return writeRecord(*this); }
std::optional<MSG_S_SendCard> MSG_S_SendCard::read(net::ByteReader in) { return readRecord<MSG_S_SendCard>(in); }
net::Bytes MSG_S_SendCard::write() const { return writeRecord(*this); }
std::optional<MSG_S_OperateResult> MSG_S_OperateResult::read(net::ByteReader in) { return readRecord<MSG_S_OperateResult>(in); }
net::Bytes MSG_S_OperateResult::write() const { return writeRecord(*this); }
std::optional<MSG_S_OutCardResult> MSG_S_OutCardResult::read(net::ByteReader in) { return readRecord<MSG_S_OutCardResult>(in); }
net::Bytes MSG_S_OutCardResult::write() const { return writeRecord(*this); }
std::optional<MSG_S_TingCardResult> MSG_S_TingCardResult::read(net::ByteReader in) { return readRecord<MSG_S_TingCardResult>(in); }
net::Bytes MSG_S_TingCardResult::write() const { return writeRecord(*this); }
std::optional<MSG_S_Double> MSG_S_Double::read(net::ByteReader in) { return readRecord<MSG_S_Double>(in); }
net::Bytes MSG_S_Double::write() const { return writeRecord(*this); }
std::optional<MSG_S_TempTaskFinish> MSG_S_TempTaskFinish::read(net::ByteReader in) { return readRecord<MSG_S_TempTaskFinish>(in); }
net::Bytes MSG_S_TempTaskFinish::write() const { return writeRecord(*this); }
std::optional<MSG_S_GameEnd> MSG_S_GameEnd::read(net::ByteReader in) { return readRecord<MSG_S_GameEnd>(in); }
net::Bytes MSG_S_GameEnd::write() const { return writeRecord(*this); }
std::optional<MSG_S_SelCardResult> MSG_S_SelCardResult::read(net::ByteReader in) { return readRecord<MSG_S_SelCardResult>(in); }
net::Bytes MSG_S_SelCardResult::write() const { return writeRecord(*this); }
std::optional<MSG_S_DJ_TouShi> MSG_S_DJ_TouShi::read(net::ByteReader in) { return readRecord<MSG_S_DJ_TouShi>(in); }
net::Bytes MSG_S_DJ_TouShi::write() const { return writeRecord(*this); }
std::optional<MSG_S_DJ_SuanPai> MSG_S_DJ_SuanPai::read(net::ByteReader in) { return readRecord<MSG_S_DJ_SuanPai>(in); }
net::Bytes MSG_S_DJ_SuanPai::write() const { return writeRecord(*this); }
std::optional<MSG_S_DJ_QieTing> MSG_S_DJ_QieTing::read(net::ByteReader in) { return readRecord<MSG_S_DJ_QieTing>(in); }
net::Bytes MSG_S_DJ_QieTing::write() const { return writeRecord(*this); }
std::optional<MSG_S_DJ_ZheDang> MSG_S_DJ_ZheDang::read(net::ByteReader in) { return readRecord<MSG_S_DJ_ZheDang>(in); }
net::Bytes MSG_S_DJ_ZheDang::write() const { return writeRecord(*this); }
std::optional<MSG_GS_FREE> MSG_GS_FREE::read(net::ByteReader in) { return readRecord<MSG_GS_FREE>(in); }
net::Bytes MSG_GS_FREE::write() const { return writeRecord(*this); }
// There is no partial result: one bad tile among either seat's discards loses the whole snapshot.
std::optional<MSG_GS_PLAY> MSG_GS_PLAY::read(net::ByteReader in) { return readRecord<MSG_GS_PLAY>(in); }
net::Bytes MSG_GS_PLAY::write() const { return writeRecord(*this); }
// Any value of advanced is accepted, so nullopt here means a short payload or another record's id.
std::optional<MSG_S_UserBoBingResult> MSG_S_UserBoBingResult::read(net::ByteReader in) { return readRecord<MSG_S_UserBoBingResult>(in); }
net::Bytes MSG_S_UserBoBingResult::write() const { return writeRecord(*this); }
// clang-format on

} // namespace hall::mahjong
