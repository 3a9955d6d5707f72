// The Sichuan hand model: its building blocks and one update per hand record.
#include "sichuan/logic/XLCHGameLogicData.h"

#include <algorithm>

namespace hall::sichuan {

namespace {

// The tiles of a meld row entry: a peng three, a kong four.
int meldTiles(std::uint8_t operation) { return operation == Op::kPeng ? 3 : 4; }

// Non-empty slots first, in tile order (characters, bamboo, dots; by rank), empty slots last.
void compactAndSort(HandTiles& slots) {
    std::stable_partition(slots.begin(), slots.end(), [](std::uint8_t t) { return t != Tile::kNone; });
    auto end = std::find(slots.begin(), slots.end(), Tile::kNone);
    std::sort(slots.begin(), end);
}

std::uint8_t filled(const HandTiles& slots) {
    return static_cast<std::uint8_t>(std::count_if(slots.begin(), slots.end(), [](std::uint8_t t) { return t != 0; }));
}

template <std::size_t N>
std::uint8_t clampCount(int count) {
    return static_cast<std::uint8_t>(std::clamp(count, 0, static_cast<int>(N)));
}

} // namespace

bool XLCHGameLogicData::holds(int view, std::uint8_t tile) const {
    if (!isView(view) || tile == Tile::kNone) return false;
    return std::find(hand[view].begin(), hand[view].end(), tile) != hand[view].end();
}

int XLCHGameLogicData::tilesAccounted() const {
    int total = wallCount - sharedWins;
    for (int v = 0; v < kViews; ++v) {
        total += handCount[v] + wonCount[v];
        for (std::size_t i = 0; i < weaveCount[v]; ++i) total += meldTiles(weaves[v][i].operation);
        for (std::size_t i = 0; i < discardCount[v]; ++i) total += discards[v][i].taken ? 0 : 1;
    }
    return total;
}

// --- building blocks ---

void XLCHGameLogicData::initGameStartData() {
    const int chair = myChair_;
    *this = XLCHGameLogicData{};
    myChair_ = chair;
}

void XLCHGameLogicData::setHandCardData(int view, std::span<const std::uint8_t> tiles) {
    if (!isView(view)) return;
    hand[view].fill(Tile::kNone);
    std::copy_n(tiles.begin(), std::min(tiles.size(), kHandSlots), hand[view].begin());
}

void XLCHGameLogicData::addHandCardData(int view, std::uint8_t tile) {
    if (!isView(view) || handCount[view] >= kHandSlots) return;
    if (view == 0 && tile == Tile::kNone) return;
    if (view == 0 || viewMode[view] == ViewMode::kSeenThrough) {
        // The count may run ahead of the filled slots; the tile goes to the first free one.
        auto free = std::find(hand[view].begin(), hand[view].end(), Tile::kNone);
        if (free != hand[view].end()) *free = tile;
    }
    ++handCount[view];
}

void XLCHGameLogicData::deleteHandCardByData(int view, std::uint8_t tile) {
    if (!isView(view)) return;
    auto found = tile == Tile::kNone ? hand[view].end() : std::find(hand[view].begin(), hand[view].end(), tile);
    if (view == 0 && found == hand[view].end()) return; // a tile I do not hold changes nothing
    if (found != hand[view].end() && (view == 0 || viewMode[view] == ViewMode::kSeenThrough)) *found = Tile::kNone;
    if (handCount[view] > 0) --handCount[view];
}

void XLCHGameLogicData::deleteHandCardByOPResult(int view, std::uint32_t operation, std::uint8_t tile) {
    const int times = Op::tilesTaken(operation);
    for (int i = 0; i < times; ++i) deleteHandCardByData(view, tile);
}

void XLCHGameLogicData::sortHandCardData(int view) {
    if (!isView(view)) return;
    if (view == 0) {
        compactAndSort(hand[0]);
        handCount[0] = filled(hand[0]);
    } else if (viewMode[view] == ViewMode::kSeenThrough) {
        compactAndSort(hand[view]);
    }
}

void XLCHGameLogicData::addWeaveItemToViewId(int view, std::uint32_t operation, std::uint8_t tile) {
    if (!isView(view)) return;
    const auto code = static_cast<std::uint8_t>(operation);
    auto addWon = [&](std::uint8_t wonOperation) {
        if (wonCount[view] < kMaxWonTiles) wonTiles[view][wonCount[view]++] = {wonOperation, tile, 0};
    };
    auto turn = [](WeaveRow& row, std::uint8_t count, std::uint8_t from, std::uint8_t to, std::uint8_t tile) {
        for (std::size_t i = 0; i < count; ++i)
            if (row[i].operation == from && row[i].tile == tile) {
                row[i].operation = to;
                return;
            }
    };
    switch (operation) {
    case Op::kPeng:
    case Op::kDirectKong:
    case Op::kConcealedKong:
        if (weaveCount[view] < kMaxWeaves) weaves[view][weaveCount[view]++] = {code, tile, 0};
        break;
    case Op::kAddedKong:
        turn(weaves[view], weaveCount[view], Op::kPeng, Op::kAddedKong, tile);
        break;
    case Op::kWinOnDiscard:
    case Op::kSelfDrawn:
        addWon(code);
        break;
    case Op::kRobKong:
        addWon(0);
        if (isView(providerView)) turn(weaves[providerView], weaveCount[providerView], Op::kAddedKong, Op::kPeng, tile);
        break;
    default:
        break;
    }
}

void XLCHGameLogicData::addDiscardOnDesk(int view, std::uint8_t tile) {
    if (!isView(view) || discardCount[view] >= kMaxDiscards) return;
    discards[view][discardCount[view]++] = {tile, 0};
}

void XLCHGameLogicData::setDiscardBeOperate(int view, std::uint32_t operation, std::uint8_t tile) {
    const bool takes = operation == Op::kPeng || operation == Op::kAddedKong || operation == Op::kDirectKong ||
                       operation == Op::kWinOnDiscard;
    if (!takes || tile == Tile::kNone || !isView(view) || discardCount[view] == 0) return;
    XLCH_Discard& last = discards[view][discardCount[view] - 1];
    if (last.tile == tile) last.taken = 1;
}

void XLCHGameLogicData::changeTingOverHuCardByOutCard(std::uint8_t tile) {
    const std::size_t count = std::min<std::size_t>(waitingTiles.count, kMaxWinningTiles);
    for (std::size_t i = 0; i < count; ++i)
        if (waitingTiles.tiles[i] == tile) {
            if (waitingTiles.unseen[i] > 0) --waitingTiles.unseen[i];
            return;
        }
}

void XLCHGameLogicData::takeWaitingOf(const XLCH_tagTingCard& table, std::uint8_t discard) {
    const std::size_t count = std::min<std::size_t>(table.count, kMaxTingDiscards);
    for (std::size_t i = 0; i < count; ++i)
        if (table.discards[i] == discard) {
            waitingTiles = table.entries[i];
            waitingTiles.count = std::min<std::uint8_t>(waitingTiles.count, kMaxWinningTiles);
            return;
        }
}

// --- updates ---

void XLCHGameLogicData::gamePlayStartCard(const XLCH_MSG_SC_CardInfo& record) {
    initGameStartData();
    phase = HandPhase::kDealt;
    wallCount = clampCount<Tile::kCount>(record.wallCount());
    bankerView = getViewIdByChairId(record.banker);
    for (int v = 0; v < kViews; ++v) handCount[v] = v == bankerView ? 14 : 13;
    setHandCardData(0, record.hand);
    if (bankerView == 0) drawnTile = hand[0][kHandSlots - 1];
    sortHandCardData(0);
    dice = record.dice;
    dealExtra = record.extra;
}

void XLCHGameLogicData::gamePlayStartSwapCard(const XLCH_MSG_SC_SwapCard& record) {
    phase = HandPhase::kSwap;
    swapSeconds = record.seconds;
    suggestedSwap = record.suggested;
}

void XLCHGameLogicData::gamePlayStartDQ(const XLCH_MSG_SC_UserCallCard& record) {
    for (std::uint8_t tile : record.given) deleteHandCardByData(0, tile);
    sortHandCardData(0);
    for (std::uint8_t tile : record.received) addHandCardData(0, tile);
    tilesGiven = record.given;
    tilesReceived = record.received;
    swapDirection = record.direction;
    suggestedSuit = record.suggestedSuit;
    missingSeconds = record.missingSeconds;
    // The choice of the missing suit begins with this record, whenever its show runs.
    phase = HandPhase::kMissingSuit;
}

void XLCHGameLogicData::gameDingQueResult(const XLCH_MSG_SC_ReturnCallCard& record) {
    for (int chair = 0; chair < kSeats; ++chair) missingSuit[getViewIdByChairId(chair)] = record.suits[chair];
}

void XLCHGameLogicData::gamePlayStart(const XLCH_MSG_SC_GameStart& record) {
    phase = HandPhase::kPlay;
    currentView = getViewIdByChairId(record.chair);
    actionMask = record.mask;
    turnTime = record.turnSeconds;
    mayDiscard = true;
    if (currentView == 0) {
        kongChoices = record.kongs;
        tingTable = record.tingTable;
        currentTile = drawnTile;
        providerView = 0;
    }
}

void XLCHGameLogicData::gamePlaySendCard(const XLCH_MSG_SC_SendCard& record) {
    const int view = getViewIdByChairId(record.chair);
    currentView = providerView = view;
    drawnTile = currentTile = record.tile;
    actionMask = record.mask;
    mayDiscard = true;
    addHandCardData(view, record.tile);
    if (view == 0) {
        const std::size_t count = std::min<std::size_t>(waitingTiles.count, kMaxWinningTiles);
        for (std::size_t i = 0; i < count; ++i)
            if (waitingTiles.tiles[i] == record.tile && waitingTiles.unseen[i] > 0) {
                --waitingTiles.unseen[i];
                break;
            }
        kongChoices = record.kongs;
        tingTable = record.tingTable;
    }
    if (wallCount > 0) --wallCount;
}

void XLCHGameLogicData::gamePlayOutCardResult(const XLCH_MSG_SC_OutCardResult& record) {
    const int view = getViewIdByChairId(record.chair);
    currentTile = record.tile;
    mayDiscard = false;
    providerView = view;
    deleteHandCardByData(view, record.tile);
    sortHandCardData(view);
    addDiscardOnDesk(view, record.tile);
    actionMask = record.mask;
    if (record.mask & Op::kKongs) {
        kongChoices = XLCH_KongChoices{};
        kongChoices.count = 1;
        kongChoices.kinds[0] = static_cast<std::uint8_t>(record.mask & 0xFF);
        kongChoices.tiles[0] = record.tile;
    }
    if (view != 0) {
        changeTingOverHuCardByOutCard(record.tile);
    } else {
        if (!won[0]) waitingTiles = XLCH_tagTingHuCard{};
        takeWaitingOf(tingTable, record.tile);
    }
}

void XLCHGameLogicData::gamePlayOperateResult(const XLCH_MSG_SC_OperateResult& record) {
    providerView = getViewIdByChairId(record.provider);
    const bool win = (record.operation & Op::kWins) != 0;
    int winners = 0;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (!record.acting[chair]) continue;
        const int view = getViewIdByChairId(chair);
        deleteHandCardByOPResult(view, record.operation, record.tile);
        sortHandCardData(view);
        setDiscardBeOperate(providerView, record.operation, record.tile);
        addWeaveItemToViewId(view, record.operation, record.tile);
        currentView = view;
        mayDiscard = record.mayDiscard;
        if (view == 0) {
            if (record.operation == Op::kPeng) tingTable = record.tingTables[chair];
            actionMask = record.operation;
        }
        if (win) {
            ++winners;
            won[view] = 1;
            if (viewMode[view] != ViewMode::kSeenThrough) viewMode[view] = ViewMode::kLaidDown;
            const XLCH_tagTingCard& after = record.tingTables[chair];
            if (view == 0 && after.entries[0].count != 0) {
                waitingTiles = after.entries[0];
                waitingTiles.count = std::min<std::uint8_t>(waitingTiles.count, kMaxWinningTiles);
            }
        }
    }
    // A discard or a robbed kong won by several players is one tile in several won rows. A self-drawn win is always
    // one player's.
    if (winners > 1 && record.operation != Op::kSelfDrawn) sharedWins += winners - 1;
}

void XLCHGameLogicData::gameQiangGang(const XLCH_MSG_SCS_QiangGang& record) {
    robTile = record.tile;
    robChair = record.chair;
    robValue = record.value;
}

void XLCHGameLogicData::gameChangeGold(const XLCH_MSG_SC_ChangeGold& record) {
    if (!GoldKind::isOne(record.kind)) return;
    int row = 0;
    while ((1u << row) != record.kind) ++row;
    goldTable[row] = {};
    for (int chair = 0; chair < kSeats; ++chair) goldTable[row][getViewIdByChairId(chair)] = record.amounts[chair];
}

void XLCHGameLogicData::gamePlayDJTouShi(const XLCH_MSG_SC_LookCard& record) {
    // Only my own prop shows the opponents' tiles; only mine schedules the return to backs.
    if (record.chair != myChair_) return;
    for (int v = 1; v < kViews; ++v) {
        viewMode[v] = ViewMode::kSeenThrough;
        sortHandCardData(v);
    }
}

void XLCHGameLogicData::seeThroughEnd(int view) {
    if (view < 1 || view >= kViews || viewMode[view] != ViewMode::kSeenThrough) return;
    viewMode[view] = won[view] != 0 ? ViewMode::kLaidDown : ViewMode::kHidden;
}

void XLCHGameLogicData::gamePlayEndMsg(const XLCH_MSG_SC_GameEnd& record) {
    endRecord = record;
    phase = HandPhase::kNone;
    handCount = {};
    hand = {};
    weaveCount = {};
    weaves = {};
    wonCount = {};
    wonTiles = {};
    sharedWins = 0;
    for (int chair = 0; chair < kSeats; ++chair) {
        const int view = getViewIdByChairId(chair);
        handCount[view] = clampCount<kHandSlots>(record.counts[chair] & 0xFF);
        hand[view] = record.hands[chair];
        compactAndSort(hand[view]);
    }
}

void XLCHGameLogicData::gameScenePlayingMsg(const XLCH_MSG_GS_PLAY& record) {
    initGameStartData();
    phase = static_cast<std::uint8_t>(std::clamp(record.phase, 0, 255));
    bankerView = getViewIdByChairId(record.banker);
    turnTime = record.turnSeconds;
    swapSeconds = record.swapSeconds;
    missingSeconds = static_cast<std::uint8_t>(record.phaseSeconds & 0xFF);
    wallCount = clampCount<Tile::kCount>(record.wallCount);
    for (int chair = 0; chair < kSeats; ++chair) {
        const int view = getViewIdByChairId(chair);
        handCount[view] = clampCount<kHandSlots>(record.handCount[chair]);
        discardCount[view] = clampCount<kMaxDiscards>(record.discardCount[chair]);
        for (std::size_t i = 0; i < discardCount[view]; ++i) discards[view][i] = {record.discards[chair][i], 0};
        weaveCount[view] = clampCount<kMaxWeaves>(record.weaveCount[chair]);
        weaves[view] = record.weaves[chair];
        wonCount[view] = clampCount<kMaxWonTiles>(record.wonCount[chair]);
        won[view] = wonCount[view] != 0 ? 1 : 0;
        viewMode[view] = wonCount[view] != 0 && view != 0 ? ViewMode::kLaidDown : ViewMode::kHidden;
        for (std::size_t i = 0; i < wonCount[view]; ++i) wonTiles[view][i] = {0, record.wonTiles[chair][i], 0};
        missingSuit[view] = record.missingSuit[chair];
    }
    suggestedSwap = record.swapTiles;
    setHandCardData(0, record.hand);
    sortHandCardData(0);
    currentView = getViewIdByChairId(record.currentChair);
    actionMask = record.mask;
    mayDiscard = record.mayDiscard;
    currentTile = record.currentTile;
    kongChoices = record.kongs;
    tingTable = record.tingTable;
}

} // namespace hall::sichuan
