// The claim panel: the buttons of an offer, their presses, the chi and gang choices and the requests.
#include "mahjong/view/MJMyCardOprate.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <string>

#include "app/data/GameData.h"
#include "dialogs/shared/ComToastText.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameLayer.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
constexpr float kPressSwell = 1.3f, kPressRest = 1.1f, kPressStep = 0.1f, kGlowSeconds = 0.2f;
constexpr std::uint8_t kGlowOpacity = 100;
constexpr float kChoiceHalfWidth = 50, kChoiceSwell = 1.3f, kChoiceBack = 0.2f;
constexpr float kChoiceGroundWidth = 800, kChoiceGroundHeight = 120;
constexpr eng::Vec2 kChoiceGroundAt{290, 55};
constexpr float kChoiceFade = 0.1f;
constexpr float kToastFont = 22;
const char* const kTrustToast = "游戏托管中，请先取消托管";
constexpr eng::Vec2 kWinNumberAt{116, 17};
constexpr float kDoubleNumberY = 110, kDoubleTilt = -15;
} // namespace

// --- a button ---

const char* MJMyCardOpItem::pictureOf(int operation, bool enabled) {
    switch (operation) {
    case Op::kPass:
        return "game_op_guo1.png";
    case Op::kLeftChi:
    case Op::kMiddleChi:
    case Op::kRightChi:
        return "game_op_chi1.png";
    case Op::kPeng:
        return "game_op_peng1.png";
    case Op::kGang:
        return "game_op_gang1.png";
    case Op::kTing:
        return "game_op_ting1.png";
    case Op::kChiHu:
    case Op::kZiMo:
        return enabled ? "game_op_hu1.png" : "game_op_hu5.png";
    case kDouble:
        return enabled ? "game_op_jiabei1.png" : "game_op_jiabei5.png";
    default:
        return "game_op_guo1.png";
    }
}

bool MJMyCardOpItem::init(int operation, bool enabled, int number) {
    if (!initWithSpriteFrameName(pictureOf(operation, enabled))) return false;
    operation_ = operation;
    enabled_ = enabled;
    number_ = number;
    setAnchorPoint({0.5f, 0.5f});
    if (number_ >= 1) addNumber();
    return true;
}

void MJMyCardOpItem::addNumber() {
    const std::string digits = std::to_string(number_);
    if (operation_ == Op::kChiHu || operation_ == Op::kZiMo) {
        MyPixoUtils::addLabelAtlas(this, digits, "fonts/game_op_husz.png", 26, 26, U'0', kWinNumberAt, {0.5f, 0.5f}, 1,
                                   1);
        return;
    }
    if (operation_ != kDouble) return;
    eng::RefPtr<eng::Node> group = eng::Node::create();
    eng::RefPtr<eng::Sprite> times =
        MyPixoUtils::addImageWithFrameName(group.get(), "game_op_jiabei6.png", {0, 0}, {0, 0}, 0, 0);
    const float timesWidth = times ? times->getContentSize().width : 0;
    eng::RefPtr<eng::AtlasLabel> label = MyPixoUtils::addLabelAtlas(group.get(), digits, "fonts/game_op_jiabei_num.png",
                                                                    32, 36, U'0', {timesWidth, 0}, {0, 0}, 0, 1);
    const float width = timesWidth + (label ? label->getContentSize().width : 0);
    group->setContentSize({width, 36});
    group->setAnchorPoint({0.5f, 0.5f});
    group->setPosition(getContentSize().width / 2, kDoubleNumberY);
    group->setRotation(kDoubleTilt);
    addChild(group, 1, 2);
}

// --- the panel ---

bool MJMyCardOprate::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    setContentSize({kWidth, kHeight});
    setPosition((visible.width - kWidth) / 2, kBottom);
    clear();
    return true;
}

void MJMyCardOprate::clear() {
    active_ = false;
    used_ = 0;
    claims_ = 0;
    codes_ = {};
    mask_ = 0;
    count_ = 0;
    pressed_ = -1;
    choiceOps_ = {};
    choiceTiles_ = {};
    choiceCount_ = 0;
    choosing_ = false;
    pressedChoice_ = -1;
    removeAllChildren();
}

void MJMyCardOprate::clearOperate() {
    for (int i = 0; i < kMaxButtons; ++i) removeChildByTag(static_cast<int>(Tag::FirstButton) + i);
}

void MJMyCardOprate::addOpItem(int operation, bool enabled, int number) {
    if (count_ >= kMaxButtons) return;
    eng::RefPtr<MJMyCardOpItem> item = MJMyCardOpItem::create(operation, enabled, number);
    if (!item) return;
    const float w = item->getContentSize().width;
    const float x = kWidth - used_ - w / 2;
    item->setPosition(x, kHeight / 2);
    addChild(item, Z::Button, static_cast<int>(Tag::FirstButton) + count_);
    codes_[count_] = operation;
    rects_[count_] = eng::Rect(x - w / 2, 0, w, kHeight);
    used_ += w;
    ++count_;
}

void MJMyCardOprate::addWinButtons(int mask) {
    const MJGameLogic* logic = hand_ ? hand_->getGameLogic() : nullptr;
    const MJGameLogicData* data = logic ? &logic->getGameLogicData() : nullptr;
    const int win = (mask & Op::kZiMo) ? Op::kZiMo : Op::kChiHu;
    const std::int32_t factor = data ? data->config().doubleFactor * std::max(1, data->doubleMultiplier[0]) : 0;
    const std::int32_t minFans = data ? data->config().minFans : 0;
    if (data && data->previewFans < minFans) {
        addOpItem(MJMyCardOpItem::kDouble, true, factor);
        addOpItem(win, false, minFans);
    } else {
        const MJGameLayer* table = hand_ ? hand_->getParentLayer() : nullptr;
        const std::int64_t otherGold = table ? table->getSeatGold(1) : 0;
        const bool canDouble = data && otherGold > data->previewGold;
        addOpItem(MJMyCardOpItem::kDouble, canDouble, canDouble ? factor : 0);
        addOpItem(win, true, 0);
    }
}

void MJMyCardOprate::setOpAction(int mask) {
    clear();
    mask_ = mask;
    MJGameLayer* table = hand_ ? hand_->getParentLayer() : nullptr;
    if (mask & (Op::kChiHu | Op::kZiMo)) {
        addWinButtons(mask);
        if (table) table->opTipDisplayYan1();
    } else {
        if (mask > 0) addOpItem(Op::kPass, true, 0);
        for (int code : {Op::kTing, Op::kGang, Op::kPeng})
            if (mask & code) {
                addOpItem(code, true, 0);
                ++claims_;
            }
        for (int code : {Op::kLeftChi, Op::kMiddleChi, Op::kRightChi})
            if (mask & code) ++claims_;
        for (int code : {Op::kLeftChi, Op::kMiddleChi, Op::kRightChi})
            if (mask & code) {
                addOpItem(code, true, 0);
                break;
            }
    }
    if (mask >= 1) {
        active_ = true;
        if (!table) return;
        // The offer takes the place of my ting badge and of the card-counting prop's result.
        table->tingHideMine(true);
        if (MJGamePlayDJManage* bar = table->getMJGamePlayDJManage()) bar->clearSuanPaiResult();
    }
}

// --- touches ---

int MJMyCardOprate::buttonAt(eng::Vec2 local) const {
    for (int i = 0; i < count_; ++i)
        if (rects_[i].contains(local) && getChildByTag(static_cast<int>(Tag::FirstButton) + i)) return i;
    return -1;
}

int MJMyCardOprate::choiceAt(eng::Vec2 local) const {
    for (int i = 0; i < choiceCount_; ++i)
        if (choiceRects_[i].contains(local)) return i;
    return -1;
}

bool MJMyCardOprate::onTouchBegan(eng::Touch& touch) {
    if (!active_) return false;
    const eng::Vec2 local = convertTouchToNodeSpace(touch);
    if (choosing_) {
        const int choice = choiceAt(local);
        if (choice < 0) return false;
        pressCGOn(choice);
        return true;
    }
    const int button = buttonAt(local);
    if (button < 0) return false;
    pressOpOn(button);
    return true;
}

void MJMyCardOprate::onTouchMoved(eng::Touch& touch) {
    const eng::Vec2 local = convertTouchToNodeSpace(touch);
    if (choosing_) {
        if (pressedChoice_ >= 0 && !choiceRects_[pressedChoice_].contains(local)) pressCGOff(pressedChoice_);
    } else if (pressed_ >= 0 && !rects_[pressed_].contains(local)) {
        pressOpOff(pressed_);
    }
}

void MJMyCardOprate::onTouchEnded(eng::Touch& touch) {
    const eng::Vec2 local = convertTouchToNodeSpace(touch);
    if (choosing_) {
        if (pressedChoice_ >= 0 && choiceRects_[pressedChoice_].contains(local)) pressCGCB(pressedChoice_);
    } else if (pressed_ >= 0 && rects_[pressed_].contains(local)) {
        pressOPCB(pressed_);
    } else if (pressed_ >= 0) {
        pressOpOff(pressed_);
    }
}

void MJMyCardOprate::pressOpOn(int index) {
    pressed_ = index;
    auto* item = getChildByTag<MJMyCardOpItem>(static_cast<int>(Tag::FirstButton) + index);
    if (!item || !item->isOpVisable()) return;
    item->stopAllActions();
    item->setScale(1);
    item->runAction(eng::Sequence::create(eng::ScaleTo::create(kPressStep, kPressSwell),
                                          eng::ScaleTo::create(kPressStep, kPressRest)));
    auto* glow = item->getChildByTag<eng::Sprite>(MJMyCardOpItem::kGlowTag);
    if (!glow) {
        eng::RefPtr<eng::Sprite> made =
            MyPixoUtils::addImageWithFrameName(item, MJMyCardOpItem::pictureOf(item->getOpCode(), true),
                                               {item->getContentSize().width / 2, item->getContentSize().height / 2},
                                               {0.5f, 0.5f}, 6, MJMyCardOpItem::kGlowTag);
        glow = made.get();
    }
    if (!glow) return;
    glow->stopAllActions();
    glow->setScale(1);
    glow->setOpacity(kGlowOpacity);
    glow->runAction(eng::Sequence::create(eng::ScaleTo::create(kGlowSeconds, kPressSwell), eng::RemoveSelf::create()));
}

void MJMyCardOprate::pressOpOff(int index) {
    if (auto* item = getChildByTag<MJMyCardOpItem>(static_cast<int>(Tag::FirstButton) + index);
        item && item->isOpVisable())
        item->runAction(eng::ScaleTo::create(kPressStep, 1));
    pressed_ = -1;
}

void MJMyCardOprate::pressCGOn(int index) {
    pressedChoice_ = index;
    if (eng::Node* choice = getChildByTag(static_cast<int>(Tag::FirstChoice) + index)) {
        choice->setScale(1);
        choice->runAction(eng::ScaleTo::create(kPressStep, kChoiceSwell));
    }
}

void MJMyCardOprate::pressCGOff(int index) {
    if (eng::Node* choice = getChildByTag(static_cast<int>(Tag::FirstChoice) + index))
        choice->runAction(eng::ScaleTo::create(kChoiceBack, 1));
    pressedChoice_ = -1;
}

void MJMyCardOprate::pressOPCB(int index) {
    pressOpOff(index);
    MJGameLogic* logic = hand_ ? hand_->getGameLogic() : nullptr;
    if (GameData::getInstance()->getIsSiRenRoom() && logic && logic->getTrustStatus()) {
        ComToastText::getInstance()->display(kTrustToast, static_cast<int>(kToastFont));
        return;
    }
    if (index >= count_) return;
    auto* item = getChildByTag<MJMyCardOpItem>(static_cast<int>(Tag::FirstButton) + index);
    if (!item || !item->isOpVisable() || !logic) return;
    const int code = codes_[index];
    const MJGameLogicData& data = logic->getGameLogicData();
    MJGameMsg* msg = logic->getGameMsg();
    clearOperate();
    switch (code) {
    case Op::kPass:
        if (logic->isMeTingStatus())
            hand_->autoThrowOutCardFinal();
        else
            msg->sendOperateMsg(Op::kPass, 0);
        break;
    case Op::kLeftChi:
    case Op::kMiddleChi:
    case Op::kRightChi:
        if (getCGChooseNum(0) > 1) {
            initCGChooseMode(0);
            return;
        }
        msg->sendOperateMsg(code, data.currentTile);
        break;
    case Op::kPeng:
    case Op::kChiHu:
    case Op::kZiMo:
        msg->sendOperateMsg(code, data.currentTile);
        break;
    case Op::kGang:
        if (data.gangOptions.count > 1) {
            initCGChooseMode(1);
            return;
        }
        msg->sendOperateMsg(Op::kGang, data.gangOptions.count > 0 ? data.gangOptions.tiles[0] : data.currentTile);
        break;
    case Op::kTing:
        hand_->changeToTingSelectMode();
        break;
    case MJMyCardOpItem::kDouble:
        msg->sendDoubleMsg();
        break;
    default:
        break;
    }
    clear();
}

// --- the chi and gang choices ---

int MJMyCardOprate::getCGChooseNum(int kind) const {
    if (kind == 0)
        return ((mask_ & Op::kLeftChi) != 0) + ((mask_ & Op::kMiddleChi) != 0) + ((mask_ & Op::kRightChi) != 0);
    const MJGameLogic* logic = hand_ ? hand_->getGameLogic() : nullptr;
    return logic ? logic->getGameLogicData().gangOptions.count : 0;
}

void MJMyCardOprate::clearCGChoose() {
    for (int i = 0; i < 3; ++i) removeChildByTag(static_cast<int>(Tag::FirstChoice) + i);
    choiceCount_ = 0;
    choiceOps_ = {};
    choiceTiles_ = {};
}

void MJMyCardOprate::bgDisplay(bool shown) {
    removeChildByTag(Tag::ChoiceGround);
    if (!shown) return;
    eng::RefPtr<eng::Scale9Sprite> ground = MyPixoUtils::add9ImageWithFrameName(
        this, "game_bg_1.png", kChoiceGroundAt, {kChoiceGroundWidth, kChoiceGroundHeight}, eng::Rect(0, 0, 16, 16),
        {0.5f, 0.5f}, static_cast<int>(Z::ChoiceGround), static_cast<int>(Tag::ChoiceGround));
    if (!ground) return;
    ground->setOpacity(0);
    ground->runAction(eng::FadeTo::create(kChoiceFade, 255));
}

void MJMyCardOprate::addChoice(int operation, std::uint8_t tile, std::uint8_t shownFrom, float x) {
    const int j = choiceCount_;
    eng::RefPtr<eng::Sprite> frame = eng::Sprite::createWithSpriteFrameName("game_mjd_bg4.png");
    if (!frame) return;
    if (eng::RefPtr<MJCardStand> meld = MJCardStand::createFromOpType(operation, shownFrom, true, true, true,
                                                                      hand_ ? hand_->tileSet() : kTwoPlayerTiles)) {
        meld->setAnchorPoint({0.5f, 0});
        meld->setPosition(frame->getContentSize().width / 2, 2);
        frame->addChild(meld);
    }
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(x, kHeight / 2);
    addChild(frame, Z::Choice, static_cast<int>(Tag::FirstChoice) + j);
    choiceRects_[j] = eng::Rect(x - kChoiceHalfWidth, 0, 2 * kChoiceHalfWidth, kHeight);
    choiceOps_[j] = operation;
    choiceTiles_[j] = tile;
    ++choiceCount_;
}

void MJMyCardOprate::initCGChooseMode(int kind) {
    clearCGChoose();
    chooseKind_ = kind;
    bgDisplay(true);
    const int n = getCGChooseNum(kind);
    if (n <= 1) return;
    static constexpr std::array<float, 2> kTwo{170, 410};
    static constexpr std::array<float, 3> kThree{90, 290, 490};
    auto x = [&](int j) { return n == 2 ? kTwo[j] : kThree[j]; };
    const MJGameLogic* logic = hand_ ? hand_->getGameLogic() : nullptr;
    if (!logic) return;
    const MJGameLogicData& data = logic->getGameLogicData();
    if (kind == 0) {
        const std::uint8_t c = data.currentTile;
        if (mask_ & Op::kRightChi) addChoice(Op::kRightChi, c, static_cast<std::uint8_t>(c - 2), x(choiceCount_));
        if (mask_ & Op::kMiddleChi) addChoice(Op::kMiddleChi, c, static_cast<std::uint8_t>(c - 1), x(choiceCount_));
        if (mask_ & Op::kLeftChi) addChoice(Op::kLeftChi, c, c, x(choiceCount_));
    } else {
        for (int i = 0; i < n && i < 3; ++i)
            addChoice(Op::kGang, data.gangOptions.tiles[i], data.gangOptions.tiles[i], x(choiceCount_));
    }
    choosing_ = true;
}

void MJMyCardOprate::pressCGCB(int index) {
    pressCGOff(index);
    MJGameLogic* logic = hand_ ? hand_->getGameLogic() : nullptr;
    if (index < choiceCount_ && logic) logic->getGameMsg()->sendOperateMsg(choiceOps_[index], choiceTiles_[index]);
    clear();
}

} // namespace hall::mahjong
