// The dice logic: its making on the hall's services, the stages, the history of rolls and the red-packet voices.
#include "dice/logic/YBaoLogic.h"

#include "app/StartSettings.h"
#include "app/data/GameData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "mahjong/rules/RandomSource.h"
#include "table/bets/logic/AreaRoomLogicImpl.h"
#include "utils/text/Printed.h"

namespace hall::bets {
// Fits the shared many-area table logic to the dice game and instantiates its two templates for
// it. create wires the hall's setup to the dice connection, login slot and room id. After login
// the history is requested; from then on each stage record is first stored in the logic and then
// shown through the view, which reads some of it back. The stage and history handlers do nothing
// when inTurn gives no view.
template class AreaMsgNode<dice::DiceGame>;
template class AreaRoomLogic<dice::DiceGame>;
} // namespace hall::bets

namespace hall::dice {

namespace {
// The betting clock of a player who joined mid-stage, and the reveal's, start this much short of the record's
// seconds: the server's clock runs ahead of the animations.
constexpr std::int32_t kClockLead = 2;
constexpr std::int32_t kPercent = 100;
constexpr std::uint32_t kPlayerRedPacketVoices = 2;
constexpr const char* kBankerRedPacketVoice = "ybao/laugh_hongbao";
constexpr const char* kPlayerRedPacketVoice = "ybao/player_hongbao%d";
// The sender ids of the system that laugh at a red packet; 100 is the system's too but has no voice.
constexpr std::int32_t kLastLaughingSystemId = 99;
} // namespace

std::unique_ptr<bets::GameTransport> diceSocketTransport() {
    return mjtable::socketGameTransport([] { EventController::getInstance()->YBaoGameConnect(); });
}

std::unique_ptr<YBaoLogic> YBaoLogic::create(DiceTableView& view) {
    Setup setup = bets::hallRoomSetup();
    setup.transport = diceSocketTransport();
    setup.loginSlot = &seams().gameLogins[kConnectDice];
    setup.roomId = [] { return GameData::getInstance()->getYBaoRoomInfo().gameId; };
    // The closure below shares ownership of the source, so the source lives as long as the logic
    // keeps its random function.
    auto source = std::make_shared<mahjong::RandomSource>(mahjong::RandomSource::fromSeed(startSettings().seed));
    return std::make_unique<YBaoLogic>(view, std::move(setup),
                                       [source](std::uint32_t below) { return source->below(below); });
}

YBaoLogic::YBaoLogic(DiceTableView& view, Setup setup, Random random)
    : AreaRoomLogic(view, setup), random_(std::move(random)) {
    takeMultipliers(parseMultipliers(kDefaultMultipliers));
}

YBaoLogic::~YBaoLogic() = default;

// What the banker's gold still covers: with 1,000,000 gold, a divisor of 10 and 30,000 bet in
// total, 70,000 is left. The result is negative once the bets exceed the cover; a divisor of zero
// or less gives no limit instead of a division.
std::optional<std::int64_t> YBaoLogic::getBankerCoverRoom() const {
    const std::int32_t divisor = getGameCf1().coverDivisor;
    if (divisor <= 0) return std::nullopt;
    return getCurZJData().gold / divisor - getXZTotalGold();
}

void YBaoLogic::afterLoginSuccess() { sendHistoryMsg(); }

// --- the stages ---

void YBaoLogic::bettingMsg(const MSG_SC_YBao_XZData& record) {
    DiceTableView* view = inTurn();
    if (!view) return;
    // The record and the banker are taken whatever the stage; just a betting-stage record goes on
    // to reset the round.
    takeBetting(record);
    takeBanker(record.banker);
    if (record.stage != MSG_SC_YBao_XZData::kBettingStage) return;
    takeTotals(record.areaTotals);
    clearMyBets();
    myResult_ = 0;
    view->ownRoundStarts();
    view->initXZRound();
    view->removeWaitTip();
    view->showZJPlayer(false);
    // All seconds left means the stage has just begun, so the cup is rolled first. Otherwise the
    // roll is skipped and the clock starts at once: 12 seconds left start it at 10.
    if (record.leftSeconds == record.totalSeconds) {
        view->rollDice();
    } else {
        view->humanWait();
        view->startXZ(record.leftSeconds - kClockLead);
    }
}

void YBaoLogic::revealMsg(const MSG_SC_YBao_KPData& record) {
    DiceTableView* view = inTurn();
    if (!view) return;
    takeReveal(record);
    if (record.stage != MSG_SC_YBao_KPData::kRevealStage) return;
    takeBigWinner(record.bigWinner);
    takeTotals(record.areaTotals);
    view->setAreaTotalGold();
    myResult_ = record.myTotal;
    clearMyBets();
    view->ownRoundSettles(record.myTotal);
    view->chipsEnable(false);
    // Comes last because the tip leads on to the reveal, which needs the totals and my result in
    // place and the chips already disabled.
    view->showStopXZTip();
}

void YBaoLogic::waitingMsg(const MSG_SC_YBao_WaitData& record) {
    DiceTableView* view = inTurn();
    if (!view) return;
    takeBanker(record.banker);
    view->showWaitTip(record.seconds);
    view->showZJPlayer(true);
    view->humanWait();
}

void YBaoLogic::historyMsg(const std::vector<Roll>& record) {
    DiceTableView* view = inTurn();
    if (!view) return;
    // The record replaces the whole history, and must be stored before the view redraws from it.
    history_ = record;
    view->showHistory();
}

// --- red packets ---

void YBaoLogic::afterRedPacket(const MSG_SC_YBao_FHBSucc& record) {
    DiceTableView* view = getParentLayer();
    if (!view) return;
    // Ids 1 to 99 end here with or without a sound: the laugh plays only when the current reveal
    // record says the banker takes all.
    if (record.userId > 0 && record.userId <= kLastLaughingSystemId) {
        if (getKPData().bankerTakesAll == 1) view->playEffect(kBankerRedPacketVoice);
        return;
    }
    // Without a random function the player voices stay silent, as both the chance and the choice
    // of voice are drawn from it.
    if (!bets::isPlayerUser(record.userId) || !random_) return;
    if (!voicePlays(random_(kPercent), getGameRoomConfig().redPacketVoiceChance)) return;
    // The draw is 0 or 1, and adding 1 gives the voice names ending in 1 and 2.
    view->playEffect(printed(kPlayerRedPacketVoice, static_cast<int>(random_(kPlayerRedPacketVoices) + 1)));
}

} // namespace hall::dice
