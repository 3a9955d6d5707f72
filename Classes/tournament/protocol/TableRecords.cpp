// The tournament's own records outside the in-game message: the shared readers where the layout is the shared one,
// a layout of their own where it is not, and the checks a record read must pass.
#include "tournament/protocol/TableRecords.h"

#include <algorithm>

#include "mahjong/protocol/Layout.h"
#include "mahjong/protocol/Shapes.h"

namespace hall::tournament {

// Reads, checks and writes the tournament's own table records. Records that match a shared layout
// go through UserGoldChange, WordRecord or WordPair and are copied into structs with the
// tournament's field names, while MatchResult and MatchPropPackBought use the layouts here through
// readWhole and writeWhole. MatchResult stays a raw byte array: its accessors decode words on
// demand and its setters encode them in place, so bytes without a name survive a read followed by
// a write. Grades are checked on reading, not on writing.
template <class Io>
void layout(Io& io, MatchPropPackBought::Item& r) {
    io(r.propId);
    io(r.count);
    io.skip(4); // not read
}

template <class Io>
void layout(Io& io, MatchPropPackBought& r) {
    // Entry i starts at 4 + 12 * i, the 12 being two words and the four skipped bytes; the fifth
    // starts at 52 and ends at 64, which is kSize.
    io.skip(MatchPropPackBought::kItemsAt);
    io(r.items);
}

template <class Io>
void layout(Io& io, MatchResult& r) {
    io(r.bytes);
}

namespace {

namespace wire = mjtable::wire;

constexpr std::size_t kHandGoldAt = 1;
constexpr std::size_t kAwardCountAt = 5;
constexpr std::size_t kAwardTypesAt = 9;
// Types fill 9-48 and values 49-88, so the revive kind follows at 89, the cost at 93 and the grade
// at 97, ending at 101. The static_asserts stop the build if one of these offsets moves without
// the others.
constexpr std::size_t kAwardValuesAt = kAwardTypesAt + 4 * MatchResult::kMaxAwards;
static_assert(kAwardValuesAt + 4 * MatchResult::kMaxAwards == MatchResult::kReviveKindAt);
constexpr std::size_t kReviveCostAt = MatchResult::kReviveKindAt + 4;
constexpr std::size_t kResultGradeAt = kReviveCostAt + 4;
static_assert(kResultGradeAt + 4 == MatchResult::kSize);

template <class R>
std::optional<R> readWhole(net::ByteReader in) {
    // A longer payload is accepted and its tail ignored; only a shorter one is dropped here.
    if (in.remaining() < R::kSize) return std::nullopt;
    R record;
    return wire::readFields(in, record) ? std::optional<R>{std::move(record)} : std::nullopt;
}

template <class R>
net::Bytes writeWhole(const R& record) {
    return wire::writeFields(net::ByteWriter{}, record, R::kSize);
}

// There is no bounds check, so at may be 97 at most. The flag in byte 0 puts the words at odd
// offsets, which is why they are loaded bytewise from a pointer and not through an int32 cast.
std::int32_t wordAt(const std::array<std::uint8_t, MatchResult::kSize>& bytes, std::size_t at) {
    return static_cast<std::int32_t>(net::loadU32le(bytes.data() + at));
}

void putWord(std::array<std::uint8_t, MatchResult::kSize>& bytes, std::size_t at, std::int32_t value) {
    net::storeU32le(bytes.data() + at, static_cast<std::uint32_t>(value));
}

} // namespace

std::optional<MatchUserGold> MatchUserGold::read(net::ByteReader in) {
    std::optional<mjtable::UserGoldChange> shared = mjtable::UserGoldChange::read(in);
    // The empty case is tested first because the later tests dereference shared. winStreak holds
    // the grade here, so it must lie within 0-99.
    if (!shared || !mahjong::shape::isChair(shared->chair) || !isGradeNumber(shared->winStreak)) return std::nullopt;
    return MatchUserGold{shared->userId, shared->chair, shared->gems, shared->gold, shared->winStreak};
}

net::Bytes MatchUserGold::write() const { return mjtable::UserGoldChange{userId, chair, gems, gold, grade}.write(); }

std::optional<CurrentGrade> CurrentGrade::read(net::ByteReader in) {
    std::optional<WordRecord<0>> word = WordRecord<0>::read(in);
    if (!word || !isGradeNumber(word->value)) return std::nullopt;
    return CurrentGrade{word->value};
}

net::Bytes CurrentGrade::write() const { return WordRecord<0>{grade}.write(); }

std::int32_t MatchResult::handGold() const { return wordAt(bytes, kHandGoldAt); }

std::size_t MatchResult::awardCount() const {
    const std::int32_t count = wordAt(bytes, kAwardCountAt);
    // Clamping happens while the count is still signed: -1 becomes 0, whereas cast first it would
    // be a huge size_t. A count of 12 becomes 10.
    return static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(kMaxAwards)));
}

std::vector<MatchResult::Award> MatchResult::awards() const {
    std::vector<Award> items(awardCount());
    // Types and values are parallel arrays, not pairs: award 2 has its type at 9 + 8 = 17 and its
    // value at 49 + 8 = 57.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = {wordAt(bytes, kAwardTypesAt + 4 * i), wordAt(bytes, kAwardValuesAt + 4 * i)};
    return items;
}

MatchResult& MatchResult::setHandGold(std::int32_t gold) {
    putWord(bytes, kHandGoldAt, gold);
    return *this;
}

MatchResult& MatchResult::setAwards(const std::vector<Award>& awards) {
    const std::size_t count = std::min(awards.size(), kMaxAwards);
    putWord(bytes, kAwardCountAt, static_cast<std::int32_t>(count));
    // The loop runs over all ten slots, not just count, so that setting three awards over an
    // earlier seven leaves no old entries in slots 3-9.
    for (std::size_t i = 0; i < kMaxAwards; ++i) {
        putWord(bytes, kAwardTypesAt + 4 * i, i < count ? awards[i].type : 0);
        putWord(bytes, kAwardValuesAt + 4 * i, i < count ? awards[i].value : 0);
    }
    return *this;
}

std::int32_t MatchResult::reviveKind() const { return wordAt(bytes, kReviveKindAt); }
std::int32_t MatchResult::reviveCost() const { return wordAt(bytes, kReviveCostAt); }
std::int32_t MatchResult::grade() const { return wordAt(bytes, kResultGradeAt); }

MatchResult MatchResult::make(bool lost, std::int32_t reviveKind, std::int32_t reviveCost, std::int32_t grade) {
    // The array starts zeroed, so handGold() is 0 and awards() is empty until their setters are
    // called.
    MatchResult r;
    r.bytes[0] = lost ? 1 : 0;
    putWord(r.bytes, kReviveKindAt, reviveKind);
    putWord(r.bytes, kReviveCostAt, reviveCost);
    putWord(r.bytes, kResultGradeAt, grade);
    return r;
}

std::optional<MatchResult> MatchResult::read(net::ByteReader in) {
    std::optional<MatchResult> r = readWhole<MatchResult>(in);
    // Only the grade can reject a result of full length; an odd award count is kept in the bytes
    // and clamped whenever it is read.
    return r && isGradeNumber(r->grade()) ? r : std::nullopt;
}

net::Bytes MatchResult::write() const { return writeWhole(*this); }

std::optional<PrizeDrawDone> PrizeDrawDone::read(net::ByteReader in) {
    std::optional<WordPair> pair = WordPair::read(in);
    if (!pair) return std::nullopt;
    // The kind is not checked, so callers can meet one that PrizeKind does not list.
    return PrizeDrawDone{pair->first, pair->second};
}

net::Bytes PrizeDrawDone::write() const { return WordPair{kind, amount}.write(); }

std::optional<StartChips> StartChips::read(net::ByteReader in) {
    std::optional<WordPair> pair = WordPair::read(in);
    if (!pair) return std::nullopt;
    return StartChips{pair->first, pair->second};
}

net::Bytes StartChips::write() const { return WordPair{mine, opponent}.write(); }

std::int32_t MatchPropPackBought::countOf(std::int32_t propId) const {
    // Searching from the back makes the last entry win: with (1, 5), (4, 2), (1, 7) in the final
    // slots, prop 1 gives 7. A result of 0 can mean either no entry or an entry whose count is 0.
    auto found =
        std::find_if(items.rbegin(), items.rend(), [propId](const Item& item) { return item.propId == propId; });
    return found == items.rend() ? 0 : found->count;
}

std::optional<MatchPropPackBought> MatchPropPackBought::read(net::ByteReader in) {
    return readWhole<MatchPropPackBought>(in);
}

net::Bytes MatchPropPackBought::write() const { return writeWhole(*this); }

} // namespace hall::tournament
