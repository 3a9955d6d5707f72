// The Sichuan in-game records' layouts, each written once for reading and writing, and the checks a record read must
// pass.
#include "sichuan/protocol/GameRecords.h"

#include <algorithm>
#include <numeric>

#include "table/mahjong/protocol/Layout.h"

namespace hall::sichuan {

namespace {

// Turns the body of each in-game message into a typed record and back. A static read hands its
// bytes to the shared mahjong wire reader, which fills the fields through the record's layout
// function and then asks the matching valid overload whether the values may stand; write runs the
// same layout outwards, with no validity check. Field order and skips in a layout are therefore
// the wire format itself, and a change there alters both directions at once. A new record needs a
// layout, a valid overload and its read and write pair, with kSize agreeing with the layout.
constexpr std::int32_t kLowestDie = 1;
constexpr std::int32_t kHighestDie = 6;

// A count of which the wire carries an int32 and only the low byte counts.
template <class Io>
void lowByte(Io& io, std::uint8_t& count) {
    // The low byte comes first on the wire, so 0D 00 00 00 gives 13. The three bytes passed over
    // are not looked at: 2C 01 00 00, which is 300, gives 44.
    io(count);
    io.skip(3);
}
// Takes sixteen bytes for four one-byte counts. Handing the array straight to io would take only
// four and shift every later field.
template <class Io>
void lowBytes(Io& io, PerChair<std::uint8_t>& counts) {
    for (std::uint8_t& count : counts) lowByte(io, count);
}

} // namespace

// The layouts stand outside the unnamed namespaces because the wire templates live in another
// namespace and can reach them only by argument-dependent lookup, which does not search unnamed
// ones.
template <class Io>
void layout(Io& io, XLCH_MSG_GS_PLAY& r) {
    io(r.phase);
    io(r.banker);
    io.skip(4);
    io(r.swapSeconds);
    io.skip(3);
    io(r.phaseSeconds);
    io.skip(4);
    io(r.turnSeconds);
    io.skip(4);
    io(r.wallCount);
    io(r.missingSuit);
    io.skip(4);
    io(r.gaveUp);
    io(r.tingTable);
    // All four count rows come before the tile rows they measure. The tile rows have a fixed
    // length, so a count never changes where the next field starts.
    lowBytes(io, r.handCount);
    lowBytes(io, r.discardCount);
    lowBytes(io, r.weaveCount);
    lowBytes(io, r.wonCount);
    io(r.hand);
    io(r.discards);
    io(r.wonTiles);
    io(r.weaves);
    io(r.currentChair);
    io(r.mask);
    io(r.mayDiscard);
    io.skip(4);
    io(r.flows);
    io(r.currentTile);
    io(r.kongs);
    io(r.swapTiles);
}

// After the 8-byte head come 4 for the banker, 4 skipped, 8 for the dice, 16 skipped, 16 for the
// wall counts, 14 for the hand and 32 extra: 94 bytes, which makes kSize 102.
template <class Io>
void layout(Io& io, XLCH_MSG_SC_CardInfo& r) {
    io(r.banker);
    io.skip(4);
    io(r.dice);
    io.skip(16);
    io(r.wallCounts);
    io(r.hand);
    io(r.extra);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_SwapCard& r) {
    io(r.suggested);
    io(r.seconds);
}

// Fields are packed without alignment: the suit starts at byte 23, after 8 + 1 + 3 + 3 + 1 + 7.
// This is why the record is read field by field and not copied over a struct.
template <class Io>
void layout(Io& io, XLCH_MSG_SC_UserCallCard& r) {
    io(r.direction);
    io(r.given);
    io(r.received);
    io(r.missingSeconds);
    io.skip(7);
    io(r.suggestedSuit);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_ReturnCallCard& r) {
    io(r.suits);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_GameStart& r) {
    io(r.chair);
    io(r.mask);
    io(r.turnSeconds);
    io.skip(8);
    io(r.kongs);
    io(r.tingTable);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_OperateResult& r) {
    io(r.acting);
    io(r.provider);
    io(r.operation);
    io(r.tingTables);
    io(r.tile);
    io(r.mayDiscard);
    io(r.goldKinds);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_SendCard& r) {
    io(r.tile);
    io(r.chair);
    io(r.mask);
    io(r.kongs);
    io(r.tingTable);
}

// The tile is at byte 8, the chair at 9 to 12 and the mask at 14. Without the one-byte skip the
// mask would be read a byte early.
template <class Io>
void layout(Io& io, XLCH_MSG_SC_OutCardResult& r) {
    io(r.tile);
    io(r.chair);
    io.skip(1);
    io(r.mask);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SCS_QiangGang& r) {
    io(r.tile);
    io(r.chair);
    io(r.value);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_GameRecord& r) {
    io(r.record);
}

// One layout serves every id, since the id shows only in the record's kind and not in its fields.
template <class Io, std::uint32_t Id>
void layout(Io& io, ChairRecord<Id>& r) {
    io(r.chair);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_ChangeGold& r) {
    io(r.kind);
    io(r.amounts);
}

// Counts are read here as whole int32 values, unlike those of the end of the hand: 257 stays 257
// and is refused, where a low-byte count would become 1.
template <class Io>
void layout(Io& io, XLCH_MSG_SC_LookCard& r) {
    io(r.chair);
    io(r.seconds);
    io(r.counts);
    io(r.hands);
}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_BCS& r) {
    io(r.raised);
}

// The counts come last, after the hands they belong to, and take four bytes each: 16 + 17 + 56 +
// 16 + 16 + 16 is 137, and the 8-byte head brings it to 145.
template <class Io>
void layout(Io& io, XLCH_MSG_SC_GameEnd& r) {
    io(r.net);
    io.skip(17);
    io(r.hands);
    io(r.flowerPig);
    io(r.ready);
    lowBytes(io, r.counts);
}

// The record is its head alone, but the shared reader and writer still need a layout to call.
template <class Io>
void layout(Io&, XLCH_MSG_SC_TableFree&) {}

template <class Io>
void layout(Io& io, XLCH_MSG_SC_TaskFinish& r) {
    io(r.chair);
}

namespace {

using shape::allTiles;

bool isDie(std::int32_t value) { return value >= kLowestDie && value <= kHighestDie; }

template <class T, std::size_t N, class Pred>
bool all(const std::array<T, N>& values, Pred pred) {
    return std::all_of(values.begin(), values.end(), pred);
}
bool allTileRows(const auto& rows) {
    return all(rows, [](const auto& row) { return allTiles(row); });
}
// Only the upper bound is tested because an unsigned byte cannot be negative. The limit itself is
// allowed: a full row is valid.
bool countsWithin(const PerChair<std::uint8_t>& counts, std::size_t limit) {
    return all(counts, [limit](std::uint8_t count) { return count <= limit; });
}

bool valid(const XLCH_MSG_GS_PLAY& r) {
    if (!isChair(r.banker) || !isChair(r.currentChair) || r.wallCount < 0 || r.wallCount > Tile::kCount) return false;
    if (!all(r.missingSuit, isSuitOrNone) || !shape::valid(r.tingTable) || !shape::valid(r.kongs)) return false;
    // The counts are bounded before the weaves are judged below, because that check is given the
    // weave count and must not be led past the end of a row.
    if (!countsWithin(r.handCount, kHandSlots) || !countsWithin(r.discardCount, kMaxDiscards) ||
        !countsWithin(r.weaveCount, kMaxWeaves) || !countsWithin(r.wonCount, kMaxWonTiles))
        return false;
    if (!allTiles(r.hand) || !allTileRows(r.discards) || !allTileRows(r.wonTiles)) return false;
    for (int chair = 0; chair < kSeats; ++chair)
        if (!shape::valid(r.weaves[chair], r.weaveCount[chair])) return false;
    const bool flows = all(r.flows, [](const XLCH_StuGameRecord& flow) { return shape::valid(flow); });
    return flows && isTileOrNone(r.currentTile) && allTiles(r.swapTiles);
}
// The wall total needs no lower bound, since it is a sum of masked bytes.
bool valid(const XLCH_MSG_SC_CardInfo& r) {
    return isChair(r.banker) && isDie(r.dice[0]) && isDie(r.dice[1]) && r.wallCount() <= Tile::kCount &&
           allTiles(r.hand);
}
bool valid(const XLCH_MSG_SC_SwapCard& r) { return allTiles(r.suggested); }
bool valid(const XLCH_MSG_SC_UserCallCard& r) {
    return all(r.given, isTile) && all(r.received, isTile) && isSuitOrNone(r.suggestedSuit);
}
bool valid(const XLCH_MSG_SC_ReturnCallCard& r) { return all(r.suits, isSuitOrNone); }
bool valid(const XLCH_MSG_SC_GameStart& r) {
    return isChair(r.chair) && shape::valid(r.kongs) && shape::valid(r.tingTable);
}
// The operation must be a single one, while the masks in other records are left unchecked because
// they are offers. The gold kinds are a set here and also go unchecked; a gold change must name
// exactly one.
bool valid(const XLCH_MSG_SC_OperateResult& r) {
    const bool tables = all(r.tingTables, [](const XLCH_tagTingCard& table) { return shape::valid(table); });
    return isChair(r.provider) && Op::isOne(r.operation) && isTile(r.tile) && tables;
}
// A missing tile must pass, or every draw by another chair would be dropped. A discard, in
// contrast, must show its tile.
bool valid(const XLCH_MSG_SC_SendCard& r) {
    return isTileOrNone(r.tile) && isChair(r.chair) && shape::valid(r.kongs) && shape::valid(r.tingTable);
}
bool valid(const XLCH_MSG_SC_OutCardResult& r) { return isTile(r.tile) && isChair(r.chair); }
bool valid(const XLCH_MSG_SCS_QiangGang& r) { return isTile(r.tile) && isChair(r.chair); }
bool valid(const XLCH_MSG_SC_GameRecord& r) { return shape::valid(r.record); }
template <std::uint32_t Id>
bool valid(const ChairRecord<Id>& r) {
    return isChair(r.chair);
}
bool valid(const XLCH_MSG_SC_ChangeGold& r) { return GoldKind::isOne(r.kind); }
bool valid(const XLCH_MSG_SC_LookCard& r) {
    // These counts are signed, so both ends are tested; the cast keeps the comparison signed.
    const bool counts =
        all(r.counts, [](std::int32_t count) { return count >= 0 && count <= std::int32_t{kHandSlots}; });
    return isChair(r.chair) && counts && allTileRows(r.hands);
}
// Any value has a meaning here, but the overload must exist for readRecord to compile.
bool valid(const XLCH_MSG_SC_BCS&) { return true; }
bool valid(const XLCH_MSG_SC_GameEnd& r) { return countsWithin(r.counts, kHandSlots) && allTileRows(r.hands); }
bool valid(const XLCH_MSG_SC_TableFree&) { return true; }
bool valid(const XLCH_MSG_SC_TaskFinish& r) { return isChair(r.chair); }

// The lambda is needed because an overloaded name cannot be passed as one function. Every valid
// overload must be declared above this template: they sit in an unnamed namespace, so lookup at
// the point of instantiation would not find a later one.
template <class R>
std::optional<R> readRecord(net::ByteReader in) {
    return mjtable::wire::readGameRecord<R>(in, [](const R& record) { return valid(record); });
}

} // namespace

// The counts are kept as received and masked only here, so 0x0114 adds 20, not 276. Four bytes sum
// to at most 1020, and the deal's check then holds the total to the size of the tile set.
int XLCH_MSG_SC_CardInfo::wallCount() const {
    return std::accumulate(wallCounts.begin(), wallCounts.end(), 0,
                           [](int sum, std::int32_t count) { return sum + (count & 0xFF); });
}

template <std::uint32_t Id>
std::optional<ChairRecord<Id>> ChairRecord<Id>::read(net::ByteReader in) {
    return readRecord<ChairRecord>(in);
}
template <std::uint32_t Id>
net::Bytes ChairRecord<Id>::write() const {
    return mjtable::wire::writeGameRecord(*this);
}
// The member bodies are in this source file, so other files can link only against the ids
// instantiated here. Another one-chair alias needs its own line, or its read and write stay
// undefined at link time.
template struct ChairRecord<1603>;
template struct ChairRecord<1604>;

// clang-format off
std::optional<XLCH_MSG_GS_PLAY> XLCH_MSG_GS_PLAY::read(net::ByteReader in) { return readRecord<XLCH_MSG_GS_PLAY>(in); }
net::Bytes XLCH_MSG_GS_PLAY::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_CardInfo> XLCH_MSG_SC_CardInfo::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_CardInfo>(in); }
net::Bytes XLCH_MSG_SC_CardInfo::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_SwapCard> XLCH_MSG_SC_SwapCard::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_SwapCard>(in); }
net::Bytes XLCH_MSG_SC_SwapCard::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_UserCallCard> XLCH_MSG_SC_UserCallCard::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_UserCallCard>(in); }
net::Bytes XLCH_MSG_SC_UserCallCard::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_ReturnCallCard> XLCH_MSG_SC_ReturnCallCard::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_ReturnCallCard>(in); }
net::Bytes XLCH_MSG_SC_ReturnCallCard::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_GameStart> XLCH_MSG_SC_GameStart::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_GameStart>(in); }
net::Bytes XLCH_MSG_SC_GameStart::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_OperateResult> XLCH_MSG_SC_OperateResult::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_OperateResult>(in); }
net::Bytes XLCH_MSG_SC_OperateResult::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_SendCard> XLCH_MSG_SC_SendCard::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_SendCard>(in); }
net::Bytes XLCH_MSG_SC_SendCard::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_OutCardResult> XLCH_MSG_SC_OutCardResult::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_OutCardResult>(in); }
net::Bytes XLCH_MSG_SC_OutCardResult::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SCS_QiangGang> XLCH_MSG_SCS_QiangGang::read(net::ByteReader in) { return readRecord<XLCH_MSG_SCS_QiangGang>(in); }
net::Bytes XLCH_MSG_SCS_QiangGang::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_GameRecord> XLCH_MSG_SC_GameRecord::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_GameRecord>(in); }
net::Bytes XLCH_MSG_SC_GameRecord::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_ChangeGold> XLCH_MSG_SC_ChangeGold::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_ChangeGold>(in); }
net::Bytes XLCH_MSG_SC_ChangeGold::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_LookCard> XLCH_MSG_SC_LookCard::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_LookCard>(in); }
net::Bytes XLCH_MSG_SC_LookCard::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_BCS> XLCH_MSG_SC_BCS::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_BCS>(in); }
net::Bytes XLCH_MSG_SC_BCS::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_GameEnd> XLCH_MSG_SC_GameEnd::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_GameEnd>(in); }
net::Bytes XLCH_MSG_SC_GameEnd::write() const { return mjtable::wire::writeGameRecord(*this); }
std::optional<XLCH_MSG_SC_TableFree> XLCH_MSG_SC_TableFree::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_TableFree>(in); }
net::Bytes XLCH_MSG_SC_TableFree::write() const { return mjtable::wire::writeGameRecord(*this); }
// Its bytes are laid out like the one-chair records 1603 and 1604, with the same size, so only the
// kind tells them apart.
std::optional<XLCH_MSG_SC_TaskFinish> XLCH_MSG_SC_TaskFinish::read(net::ByteReader in) { return readRecord<XLCH_MSG_SC_TaskFinish>(in); }
net::Bytes XLCH_MSG_SC_TaskFinish::write() const { return mjtable::wire::writeGameRecord(*this); }
// clang-format on

} // namespace hall::sichuan
