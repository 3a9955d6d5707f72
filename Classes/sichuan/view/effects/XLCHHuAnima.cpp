// The Sichuan win show's queue of steps and the parts of it shown so far: the banners at the seats and the
// lightning over my screen.
#include "sichuan/view/effects/XLCHHuAnima.h"

#include <eng/action/Actions.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using namespace XLCHHuProcess;
// The length of each step, 1 to 14.
constexpr float kStepSeconds[14] = {0.3f, 0.35f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                                    0.3f, 0.05f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::uint32_t kBannerOnDiscard = 8, kBannerSelfDrawn = 16, kBannerAfterKong = 4096, kBannerSeveral = 2048,
                        kBannerTransfer = 1024;
constexpr float kLightLayerZ = 1;
} // namespace

bool XLCHHuAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    banner_ = [this](int view, std::uint32_t kind) {
        if (!parent_) return;
        if (auto* tips = parent_->child<XLCHGamePlayOpTipManage>(TableTag::OpTipManage)) tips->startHuTip(view, kind);
    };
    return true;
}

float XLCHHuAnima::getProcessTime(int step) { return step >= 1 && step <= 14 ? kStepSeconds[step - 1] : 0; }

bool XLCHHuAnima::isHuType(std::uint32_t action) {
    return action == Op::kWinOnDiscard || action == Op::kSelfDrawn || action == Op::kRobKong;
}

std::uint32_t XLCHHuAnima::goldKindOf(std::uint32_t flags) {
    for (std::uint32_t bit : {kAfterKong, kKongFlower, kRobKong, kSelfDrawn, kOnDiscard})
        if ((flags & bit) != 0) return bit;
    return 0;
}

void XLCHHuAnima::clear() {
    stopAllActions();
    removeAllChildren();
    action_ = flags_ = goldKind_ = 0;
    const int winner = seats_.winner; // kept across a clear
    seats_ = {};
    seats_.winner = winner;
    total_ = 0;
    CurHuMode_ = XLCHHuMode::kNone;
    CurProcess_ = kNone;
    queue_.clear();
}

void XLCHHuAnima::start(const XLCH_MSG_SC_OperateResult& record) {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic || !isHuType(record.operation)) return;
    Seats seats;
    seats.provider = logic->getGameLogicData().providerView;
    for (int chair = 0; chair < kSeats; ++chair) {
        if (record.acting[static_cast<std::size_t>(chair)] == 0) continue;
        const int view = logic->getGameLogicData().getViewIdByChairId(chair);
        seats.winner = view;
        if (seats.winnerCount < kSeats) seats.winners[static_cast<std::size_t>(seats.winnerCount++)] = view;
    }
    start(record, seats);
}

void XLCHHuAnima::start(const XLCH_MSG_SC_OperateResult& record, const Seats& seats) {
    if (!isHuType(record.operation)) return;
    clear();
    action_ = record.operation;
    flags_ = record.goldKinds;
    seats_ = seats;
    seats_.winnerCount = std::clamp(seats.winnerCount, 0, kSeats);
    if ((flags_ & kSeveral) != 0)
        manyPlayerHuStart();
    else if (seats_.winner == 0)
        onePlayerHuStart_me();
    else
        onePlayerHuStart_other();
    if (CurProcess_ == kNone) nextProcess();
}

void XLCHHuAnima::addProcess(int step) {
    queue_.push_back(step);
    total_ += getProcessTime(step);
}

void XLCHHuAnima::addTransferAndPause() {
    addProcess(kGold);
    if ((flags_ & kTransfer) != 0) {
        addProcess(kTransferTip);
        addProcess(kTransferGold);
    }
    addProcess(kPause);
}

void XLCHHuAnima::onePlayerHuStart_me() {
    CurHuMode_ = XLCHHuMode::kMine;
    goldKind_ = goldKindOf(flags_);
    for (int step : {kCardDown, kMyLight, kHandDown}) addProcess(step);
    addTransferAndPause();
}

void XLCHHuAnima::onePlayerHuStart_other() {
    CurHuMode_ = XLCHHuMode::kOther;
    goldKind_ = goldKindOf(flags_);
    if ((flags_ & kAfterKong) != 0) addProcess(kAfterKongTip);
    addProcess(action_ == Op::kWinOnDiscard ? kDiscardLight : kWinnerTip);
    for (int step : {kOtherCardDown, kOtherCardLight, kOtherHandDown}) addProcess(step);
    addTransferAndPause();
}

void XLCHHuAnima::manyPlayerHuStart() {
    CurHuMode_ = XLCHHuMode::kSeveral;
    goldKind_ = kSeveral;
    for (int step : {kSeveralTip, kDiscardLight, kOtherCardDown, kOtherCardLight, kOtherHandDown}) addProcess(step);
    addTransferAndPause();
}

void XLCHHuAnima::nextProcess() {
    CurProcess_ = kNone;
    if (queue_.empty()) return clear();
    const int step = queue_.front();
    queue_.pop_front();
    if (getProcessTime(step) <= 0) return; // a step outside the table ends the chain
    CurProcess_ = step;
    runStep(step);
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(getProcessTime(step)),
                                    eng::CallFunc::create(this, [this] { nextProcess(); })));
}

void XLCHHuAnima::runStep(int step) {
    switch (step) {
    case kMyLight:
        myScreenLight();
        huPlayerTip();
        if (parent_) parent_->screenShakeOne();
        break;
    case kAfterKongTip:
        banner(seats_.provider, kBannerAfterKong);
        break;
    case kSeveralTip:
        banner(seats_.provider, kBannerSeveral);
        break;
    case kWinnerTip:
    case kDiscardLight:
        huPlayerTip();
        break;
    case kTransferTip:
        banner(seats_.provider, kBannerTransfer);
        break;
    default:
        break; // the won tiles, hands and gold changes are shown by the seats' own views
    }
}

void XLCHHuAnima::banner(int view, std::uint32_t kind) {
    if (banner_ && view >= 0 && view < kSeats) banner_(view, kind);
}

void XLCHHuAnima::huPlayerTip() {
    if (CurHuMode_ == XLCHHuMode::kSeveral) {
        for (int i = 0; i < seats_.winnerCount; ++i)
            banner(seats_.winners[static_cast<std::size_t>(i)], kBannerOnDiscard);
        return;
    }
    const std::uint32_t kind = goldKind_ == kBannerAfterKong ? kBannerOnDiscard : goldKind_;
    if (kind == kBannerSelfDrawn && seats_.winner != 0) Audio::getInstance()->playEffect(kOtherSelfDrawnSound, false);
    banner(seats_.winner, kind);
}

void XLCHHuAnima::myScreenLight() {
    const float w = visible_.width;
    if (eng::RefPtr<eng::Sprite> bolt = MyPixoUtils::addImageWithFrameName(this, "shandians_00000.png", {w / 2, 0},
                                                                           anchor::kMiddleBottom, kLightLayerZ, -1)) {
        bolt->setBlendFunc(eng::blend::kAddAll);
        bolt->setScale(2);
        eng::Sequence::Steps steps;
        if (eng::RefPtr<eng::Animate> flash = AnimatePacker::getInstance()->getAnimate("my_hu_screen_shandian"))
            steps.push_back(flash);
        steps.push_back(eng::RemoveSelf::create());
        if (steps.size() == 1) steps.insert(steps.begin(), eng::DelayTime::create(getProcessTime(kMyLight)));
        bolt->runAction(eng::Sequence::create(std::move(steps)));
    }
    if (eng::RefPtr<eng::Sprite> flash = MyPixoUtils::addImageWithFrameName(this, "xlch_CrowFlashe.png", {w / 2, -180},
                                                                            anchor::kMiddle, kLightLayerZ, -1)) {
        flash->setBlendFunc(eng::blend::kAddAll);
        flash->setScale(18);
        flash->setOpacity(0);
        flash->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 255), eng::FadeTo::create(0.1f, 0),
                                               eng::RemoveSelf::create()));
    }
    for (bool right : {false, true}) {
        eng::RefPtr<eng::Sprite> edge =
            MyPixoUtils::addImageWithFrameName(this, "xlch_ScreenLight01.png", {right ? w : 0, 0},
                                               right ? anchor::kBottomRight : anchor::kBottomLeft, kLightLayerZ, -1);
        if (!edge) continue;
        edge->setBlendFunc(eng::blend::kAddAll);
        edge->setFlippedX(right);
        edge->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 2.5f), eng::ScaleTo::create(0.1f, 1),
                                              eng::RemoveSelf::create()));
    }
    Audio::getInstance()->playEffect(kLightningSound, false);
}

} // namespace hall::sichuan
