// Fuzzes every reader of the Sichuan game's records and requests with any payload: once as it is, and once more for
// each in-game record with that record's kind written at byte 4, so that the fuzzer reaches past the kind check into
// the fields. A record that reads must keep every count, chair and tile inside what its arrays and the 108 tiles
// allow, and write itself back to bytes that read the same; routing by the Sichuan id table must agree with the
// records' kind; the text-carrying requests must keep their lengths whatever text they are given.
#include <cstdlib>
#include <string_view>

#include "BinaryRecordFuzz.h"
#include "sichuan/protocol/GameRecords.h"
#include "sichuan/protocol/MessageIds.h"
#include "sichuan/protocol/Requests.h"
#include "sichuan/protocol/TableRecords.h"

namespace {

using namespace hall;
using namespace hall::sichuan;

using fuzz::require;

void checkTing(const XLCH_tagTingCard& table) {
    require(table.count <= kMaxTingDiscards);
    for (const XLCH_tagTingHuCard& entry : table.entries) require(entry.count <= kMaxWinningTiles);
}

void checkKongs(const XLCH_KongChoices& kongs) {
    require(kongs.count <= kMaxKongChoices);
    for (std::size_t i = 0; i < kongs.count; ++i) require(isTile(kongs.tiles[i]) && Op::isMeld(kongs.kinds[i]));
}

void check(const XLCH_MSG_GS_PLAY& play) {
    require(isChair(play.banker) && isChair(play.currentChair) && play.wallCount <= Tile::kCount);
    for (int chair = 0; chair < kSeats; ++chair) {
        require(play.handCount[chair] <= kHandSlots && play.discardCount[chair] <= kMaxDiscards);
        require(play.weaveCount[chair] <= kMaxWeaves && play.wonCount[chair] <= kMaxWonTiles);
        for (std::size_t i = 0; i < play.weaveCount[chair]; ++i) require(Op::isMeld(play.weaves[chair][i].operation));
        for (std::size_t i = 0; i < play.discardCount[chair]; ++i) require(isTileOrNone(play.discards[chair][i]));
    }
    for (const XLCH_StuGameRecord& flow : play.flows) require(flow.empty() || isChair(flow.counterpart));
    checkTing(play.tingTable);
    checkKongs(play.kongs);
}
void check(const XLCH_MSG_SC_CardInfo& deal) {
    require(isChair(deal.banker) && deal.wallCount() <= Tile::kCount);
    for (std::uint8_t tile : deal.hand) require(isTileOrNone(tile));
}
void check(const XLCH_MSG_SC_GameStart& start) {
    require(isChair(start.chair));
    checkTing(start.tingTable);
    checkKongs(start.kongs);
}
void check(const XLCH_MSG_SC_SendCard& draw) {
    require(isChair(draw.chair));
    checkTing(draw.tingTable);
    checkKongs(draw.kongs);
}
void check(const XLCH_MSG_SC_OperateResult& op) {
    require(isChair(op.provider) && Op::isOne(op.operation) && isTile(op.tile));
    for (const XLCH_tagTingCard& table : op.tingTables) checkTing(table);
}
void check(const XLCH_MSG_SC_ChangeGold& gold) { require(GoldKind::isOne(gold.kind)); }
void check(const XLCH_MSG_SC_LookCard& look) {
    for (std::int32_t count : look.counts) require(count >= 0 && count <= std::int32_t{kHandSlots});
}
void check(const XLCH_MSG_SC_GameEnd& end) {
    for (std::uint8_t count : end.counts) require(count <= kHandSlots);
}
template <class R>
void check(const R&) {}

// A record that reads holds to its arrays, writes itself at its size, reads back to the same bytes, and is routed by
// the Sichuan id table to its own kind.
template <class R>
void readGame(net::ByteSpan payload) {
    fuzz::readAsGameRecord<R>(payload, [](net::ByteSpan bytes) {
        if (!fuzz::readBack<R>(bytes, [](const R& record) { check(record); })) return;
        auto routed = mjtable::route(kMsgTable, Channel::kTable, Msg::kGame, bytes);
        require(routed && routed->kind == mjtable::Routed::GameRecord && routed->id == R::kId);
    });
}

template <class... R>
void readGames(net::ByteSpan payload) {
    (readGame<R>(payload), ...);
}

template <class R>
void readTable(net::ByteSpan payload) {
    (void)fuzz::readBack<R>(payload, [](const R&) {});
}

template <class... R>
void readTables(net::ByteSpan payload) {
    (readTable<R>(payload), ...);
    if (auto seat = MSG_GC_XLCHUserBaseInfo::read(net::ByteReader(payload))) require(isChair(seat->chair));
    for (std::uint32_t id : kCommonGameMsg) (void)mjtable::route(kMsgTable, Channel::kTable, id, payload);
    for (std::uint32_t channel : {Channel::kRedPacket, Channel::kRedPacketEvent})
        for (std::uint32_t id : kSubGameMsg) (void)mjtable::route(kMsgTable, channel, id, payload);
}

void readRequests(net::ByteSpan payload) {
    if (auto discard = OutCardRequest::read(net::ByteReader(payload))) require(isTile(discard->tile));
    if (auto claim = OperateRequest::read(net::ByteReader(payload)))
        require(claim->operation == Op::kPass || (Op::isOne(claim->operation) && isTile(claim->tile)));
    if (auto swap = SwapCardsRequest::read(net::ByteReader(payload)))
        for (std::uint8_t tile : swap->tiles) require(isTile(tile));
    if (auto suit = MissingSuitRequest::read(net::ByteReader(payload))) require(isSuit(suit->suit));
    if (auto rob = RobKongRequest::read(net::ByteReader(payload))) require(isChair(rob->chair));
    if (auto giveUp = GiveUpRequest::read(net::ByteReader(payload))) require(isChair(giveUp->chair));
}

void writeTexts(net::ByteSpan payload) {
    std::string_view text = net::asText(payload);
    require(XLCHRequests::voice(text, text).body.size() == 1197);
    require(XLCHRequests::login(text, 1, true).body.size() == XLCHRequests::kLoginLength);
    require(XLCHRequests::grabRedPacket(text, 1, text, 0).body.size() == 108);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::ByteSpan payload(data, size);
    readGames<XLCH_MSG_GS_PLAY, XLCH_MSG_SC_CardInfo, XLCH_MSG_SC_SwapCard, XLCH_MSG_SC_UserCallCard,
              XLCH_MSG_SC_ReturnCallCard, XLCH_MSG_SC_GameStart, XLCH_MSG_SC_OperateResult, XLCH_MSG_SC_SendCard,
              XLCH_MSG_SC_OutCardResult, XLCH_MSG_SCS_QiangGang, XLCH_MSG_SC_GameRecord, XLCH_MSG_SC_MinGold,
              XLCH_MSG_SC_GiveUp, XLCH_MSG_SC_ChangeGold, XLCH_MSG_SC_LookCard, XLCH_MSG_SC_BCS, XLCH_MSG_SC_GameEnd,
              XLCH_MSG_SC_TableFree>(payload);
    readTables<MSG_GC_XLCHUserBaseInfo, UserStatusChange, UserGoldChange, RoomConfig, PropPackBought, TrustResult,
               MSG_GC_XLCHUserChat, VoiceMessage, BankruptInfo, LoginSuccess, UserInOtherGame>(payload);
    readRequests(payload);
    writeTexts(payload);
    return 0;
}
