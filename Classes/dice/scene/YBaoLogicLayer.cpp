// The dice table's working layers: the cup and the dealers, the tray, seats and cloth, the phase layers and the
// reveal, and the betting clock and reveal that follow their banners.
#include "dice/scene/YBaoLogicLayer.h"

#include <eng/scene/Director.h>

#include "dice/scene/YBaoLayer.h"
#include "table/bets/widgets/TableRandom.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

template <class E>
constexpr int n(E value) {
    return static_cast<int>(value);
}

void play(const std::string& sound) { Audio::getInstance()->playEffect(sound, false); }

// Betting runs six seconds shorter on the clock than the server's stage: the roll and the banner take them.
constexpr int kBettingShownLess = 6;
constexpr int kRevealShownLess = 2;

// The dealer's reaction to the round: her laugh when the banker takes all, and the house banker's sigh at a loss.
constexpr std::int32_t kBankerTakesAll = 1;
constexpr const char* kLaughVoice = "ybao/laugh%d";
constexpr int kLaughVoices = 3;
constexpr const char* kLossVoice = "ybao/lose%d";
constexpr int kLossVoices = 2;
constexpr int kDraws = 100;
// The house's bankers whose losses are sighed over; 100 is the house's too but has no voice.
constexpr std::int64_t kLastSighingBankerId = 99;

} // namespace

bool YBaoLogicLayer::init(YBaoLayer& layer) {
    if (!eng::Layer::init()) return false;
    layer_ = &layer;
    addDealers();
    bets::ClothHost& host = layer;
    eng::RefPtr<YBaoChipLayer> chips = YBaoChipLayer::create(host);
    eng::RefPtr<YBaoChipXZLayer> cloth =
        YBaoChipXZLayer::create(host, eng::Director::instance().getVisibleSize().height);
    if (chips && cloth) {
        chips->setCloth(cloth.get());
        cloth->setTray(chips.get());
        cloth->setOnChipsHome([this] {
            if (YBaoLogic* logic = layer_->getLogic()) logic->sendHistoryMsg();
        });
    }
    addChild(chips, 0, n(Tag::Chips));
    addChild(YBaoPlayerLayer::create(layer.seatHooks()), 0, n(Tag::Seats));
    addChild(cloth, 0, n(Tag::Cloth));
    addChild(YBaoWaitTipLayer::create(), 0, n(Tag::WaitTip));
    if (eng::RefPtr<YBaoTipLayer> tip = YBaoTipLayer::create()) {
        tip->setClosed([this](bets::PhaseKind kind) { tipClosed(kind); });
        addChild(tip, 0, n(Tag::Tip));
    }
    addChild(YBaoTimeLayer::create(), 0, n(Tag::Time));
    addChild(YBaoResultLayer::create({
                 .blink =
                     [this](int resultArea, int totalArea) {
                         YBaoLogic* logic = layer_->getLogic();
                         if (!logic) return;
                         dealerReaction(logic->getKPData(), logic->getGameRoomConfig());
                         if (YBaoChipXZLayer* table = getYBaoChipXZLayer())
                             table->kpTipBlink(resultArea, totalArea, logic->getKPData());
                     },
                 .sound = play,
                 .random = [] { return static_cast<unsigned>(bets::tableRandom()()); },
             }),
             0, n(Tag::Result));
    return true;
}

// The cup stands on the table in front of the dealers and under every working layer added after them (the result's
// banner covers it); the big dealer hides the seats while she shakes it and opens the betting banner when she is done.
void YBaoLogicLayer::addDealers() {
    const float middle = eng::Director::instance().getVisibleSize().height / 2;
    eng::RefPtr<eng::Sprite> cup =
        MyPixoUtils::addImageWithFrameName(this, kCup, {kDealerX, middle + kCupLift}, anchor::kMiddle, 0, n(Tag::Cup));
    DealerStage stage{
        .cup = cup,
        .seatsVisible =
            [this](bool visible) {
                if (YBaoPlayerLayer* seats = getYBaoPlayerLayer()) seats->setChairPlayerVisible(visible);
            },
        .bettingTip =
            [this] {
                if (YBaoTipLayer* tip = getYBaoTipLayer()) tip->showXZTip();
            },
        .sound = play,
    };
    eng::RefPtr<YBaoHuman> small = YBaoHuman::create(stage);
    if (!small) return;
    small->setPosition(kDealerX, middle + kDealerLift);
    addChild(small, kDealersZ, n(Tag::Human));
    if (eng::RefPtr<YBaoHumanBig> big = YBaoHumanBig::create(*small, stage)) {
        big->setPosition(kDealerX, middle + kDealerLift);
        addChild(big, kDealersZ, n(Tag::HumanBig));
    }
}

// The dice have landed: the small dealer laughs when the banker takes everything, and waits otherwise; a house
// banker who lost the round may sigh, as often as the room's chance has it.
void YBaoLogicLayer::dealerReaction(const MSG_SC_YBao_KPData& reveal, const MSG_GC_YBao_GameRoomOtherCfg& config) {
    YBaoHuman* dealer = getYBaoHuman();
    if (reveal.bankerTakesAll == kBankerTakesAll) {
        if (dealer) dealer->laughAnimation();
        play(printed(kLaughVoice, bets::tableRandomBetween(1, kLaughVoices)));
        return;
    }
    if (dealer) dealer->waitAnimation();
    const bool houseBanker = reveal.banker.userId <= kLastSighingBankerId;
    if (!houseBanker || reveal.bankerResult >= 0) return;
    if (!voicePlays(static_cast<std::uint32_t>(bets::tableRandomBetween(0, kDraws - 1)), config.bankerLossVoiceChance))
        return;
    play(printed(kLossVoice, bets::tableRandomBetween(1, kLossVoices)));
}

void YBaoLogicLayer::tipClosed(bets::PhaseKind kind) {
    const YBaoLogic* logic = layer_->getLogic();
    if (!logic) return;
    if (kind == bets::PhaseKind::Betting) startXZ(logic->getXZData().totalSeconds - kBettingShownLess);
    if (kind == bets::PhaseKind::Reveal) startKP(logic->getKPData().leftSeconds - kRevealShownLess);
}

void YBaoLogicLayer::startXZ(int seconds) {
    const YBaoLogic* logic = layer_->getLogic();
    if (!logic) return;
    if (YBaoChipLayer* chips = getYBaoChipLayer()) chips->setChipsEnable(!logic->isMeZJ());
    if (YBaoTimeLayer* clock = getYBaoTimeLayer()) clock->showXZTime(seconds);
    if (YBaoChipXZLayer* table = getYBaoChipXZLayer()) table->xzTipBlink();
}

void YBaoLogicLayer::startKP(int seconds) {
    const YBaoLogic* logic = layer_->getLogic();
    if (!logic) return;
    if (YBaoTimeLayer* clock = getYBaoTimeLayer()) clock->showKPTime(seconds - kRevealShownLess);
    if (YBaoHuman* dealer = getYBaoHuman()) dealer->openAnimation();
    if (YBaoResultLayer* result = getYBaoResultLayer()) result->showResult(logic->getKPData().dice);
}

} // namespace hall::dice
