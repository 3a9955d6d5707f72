// Fuzzes every reader of the two-player game's records and requests with any payload: once as it is, and once more
// for each game record with that record's id written at byte 4, so that the fuzzer reaches past the id check into
// the fields. A record that reads must keep every count and index inside its arrays and write itself back to bytes
// that read the same; the text-carrying requests must keep their lengths whatever text they are given.
#include <cstdlib>
#include <string_view>

#include "BinaryRecordFuzz.h"
#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/RedPackets.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/protocol/TableRecords.h"

namespace {

using namespace hall;
using namespace hall::mahjong;

using fuzz::require;

void checkHand(const EndHand& hand) {
    require(hand.count <= kMaxHandTiles && hand.meldCount <= kMaxMelds);
    for (std::size_t i = 0; i < hand.meldCount; ++i) require(shape::valid(hand.melds[i]));
}

void check(const MSG_S_GameEnd& end) {
    require(end.patternCount <= MSG_S_GameEnd::kPatternCount);
    for (std::size_t i = 0; i < end.patternCount; ++i) require(end.patterns[i] < MSG_S_GameEnd::kPatternCount);
    require(end.winner == MSG_S_GameEnd::kNoWinner || shape::isChair(end.winner));
    checkHand(end.winnerHand);
    checkHand(end.otherHand);
}

void check(const MSG_GS_PLAY& play) {
    for (const SeatSnapshot& seat : play.seats) {
        require(seat.handCount <= kMaxHandTiles && seat.flowerCount <= kMaxFlowers);
        require(seat.discardCount <= kMaxDiscards && seat.meldCount <= kMaxMelds);
    }
    require(shape::isChair(play.currentChair) && shape::isChair(play.banker));
    require(play.tingTable.count <= kMaxTingDiscards && play.gangs.count <= kMaxGangOptions);
}

void check(const MSG_S_SendCard& draw) {
    require(shape::isChair(draw.chair) && draw.flowers.count <= kMaxFlowers);
    require(draw.offer.tingTable.count <= kMaxTingDiscards);
    for (const tagTingHuCard& entry : draw.offer.tingTable.entries) require(entry.count <= kMaxWinningTiles);
}

void check(const MSG_S_DJ_TouShi& xRay) {
    require(xRay.count <= kMaxHandTiles && xRay.winningTiles.count <= kMaxWinningTiles);
}

template <class R>
void check(const R&) {}

// A record that reads holds to its arrays, writes itself at its size, and reads back to the same bytes.
template <class R>
void readGame(net::ByteSpan payload) {
    fuzz::readAsGameRecord<R>(
        payload, [](net::ByteSpan bytes) { (void)fuzz::readBack<R>(bytes, [](const R& record) { check(record); }); });
}

template <class... R>
void readGames(net::ByteSpan payload) {
    (readGame<R>(payload), ...);
}

// A table record that reads writes itself at its size, and what it writes reads back to the same bytes.
template <class R>
void readTable(net::ByteSpan payload) {
    (void)fuzz::readBack<R>(payload, [](const R&) {});
}

template <class... R>
void readTables(net::ByteSpan payload) {
    (readTable<R>(payload), ...);
    (void)LoginOtherPlace::read(net::ByteReader(payload));
}

void readSideChannels(net::ByteSpan payload) {
    for (std::uint32_t channel : {2u, 5u})
        for (std::uint32_t id : {5u, 200u}) (void)redPacketMessage(channel, id, payload);
    (void)RedPacketBegin::read(net::ByteReader(payload));
    (void)RedPacketCounts::read(net::ByteReader(payload));
    if (auto grabbers = RedPacketGrabbers::read(net::ByteReader(payload)))
        require(grabbers->items.size() == (payload.size() - RedPacketGrabbers::kLead) / RedPacketGrabbers::kItemSize);
    else
        require(payload.size() < RedPacketGrabbers::kLead);
}

void readConfigs(net::ByteSpan payload) {
    std::string_view text = payloadText(payload);
    require(text.size() <= payload.size() && payloadText(payload, kWealthListLimit).size() <= kWealthListLimit);
    if (auto props = readPropConfig(text))
        for (const GameDJConfig& prop : *props) require(prop.cards.size() <= GameDJConfig::kMaxCards);
    (void)readOwnedProps(text);
    (void)readGoldOffers(text, {true, true});
    (void)readPropPackOffers(text, {true, false});
    (void)readSinglePropOffers(text, {false, false});
    require(UserProvideInfo::readList(payload).size() == payload.size() / UserProvideInfo::kSize);
}

void readRequests(net::ByteSpan payload) {
    (void)gameRequestId(payload);
    if (auto operate = OperateRequest::read(net::ByteReader(payload))) {
        const auto bits = static_cast<std::uint32_t>(operate->operation);
        require((bits & (bits - 1)) == 0);
    }
    if (auto discard = DiscardRequest::read(net::ByteReader(payload))) require(discard->tile != 0);
}

void writeTexts(net::ByteSpan payload) {
    std::string_view text = net::asText(payload);
    require(MJRequests::typedChat(text, text).body.size() == 109);
    require(MJRequests::voice(text, text).body.size() == 1197);
    require(MJRequests::grabRedPacket(text, 1, text, 0).body.size() == 108);
    std::string_view fitted = fitText(text, 64);
    require(fitted.size() <= 64 && text.substr(0, fitted.size()) == fitted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::ByteSpan payload(data, size);
    readGames<MSG_S_SendHandCard, MSG_S_UserBuHua, MSG_S_GameStart, MSG_S_SendCard, MSG_S_OperateResult,
              MSG_S_OutCardResult, MSG_S_TingCardResult, MSG_S_Double, MSG_S_TempTask, MSG_S_TempTaskFinish,
              MSG_S_GameEnd, MSG_S_SelCardResult, MSG_S_DJ_TouShi, MSG_S_DJ_SuanPai, MSG_S_DJ_QieTing, MSG_S_DJ_ZheDang,
              MSG_GS_FREE, MSG_GS_PLAY, MSG_S_UserBoBingResult>(payload);
    readTables<ConnectError, LoginFinished, GoldPresent, DeskInfo, SinglePropFailed, WordPair, UserInOtherGame,
               LoginSuccess, RoomConfig, GiftConfig, PatternValues, PrivateRoomData, MSG_GC_UserBaseInfo,
               UserStatusChange, UserGoldChange, TrustResult, VoiceMessage, PropPackBought, BankruptInfo>(payload);
    readSideChannels(payload);
    readConfigs(payload);
    readRequests(payload);
    writeTexts(payload);
    return 0;
}
