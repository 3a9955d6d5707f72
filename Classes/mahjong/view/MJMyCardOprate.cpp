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
#include "mahjong/logic/HandHost.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/props/MJGamePlayDJManage.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
// Turns an offer mask into buttons and a press into a request to the hand model. A win offer
// builds its own buttons here, while other masks go to the base panel's row. The base reaches this
// code through its overrides: onOffered tidies the table, mayAct decides whether a press counts
// and act carries it out. When several chi variants or gang tiles are possible, act opens the
// chooser instead of sending, and sendChoice sends the one picked.
constexpr float kToastFont = 22;
const char* const kTrustToast = "游戏托管中，请先取消托管";
constexpr eng::Vec2 kWinNumberAt{116, 17};
constexpr float kDoubleNumberY = 110, kDoubleTilt = -15;
} // namespace

// --- a button ---

const char* MJMyCardOpItem::pictureOf(int operation, bool enabled) {
    // Only the win and double buttons have a second picture for the disabled state. An unknown
    // code falls back to the pass picture.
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
    // The button is set up first because addNumber reads its code, number and size back through
    // the getters.
    if (!initButton(pictureOf(operation, enabled), operation, enabled, number)) return false;
    if (number >= 1) addNumber();
    return true;
}

void MJMyCardOpItem::addNumber() {
    const std::string digits = std::to_string(getNumber());
    if (getOpCode() == Op::kChiHu || getOpCode() == Op::kZiMo) {
        MyPixoUtils::addLabelAtlas(this, digits, "fonts/game_op_husz.png", 26, 26, U'0', kWinNumberAt, {0.5f, 0.5f}, 1,
                                   1);
        return;
    }
    // Buttons other than win and double draw no digits, even when they were given a number.
    if (getOpCode() != kDouble) return;
    eng::RefPtr<eng::Node> group = eng::Node::create();
    eng::RefPtr<eng::Sprite> times =
        MyPixoUtils::addImageWithFrameName(group.get(), "game_op_jiabei6.png", {0, 0}, {0, 0}, 0, 0);
    // A picture that fails to load counts as zero width, so the digits then start at the group's
    // left edge.
    const float timesWidth = times ? times->getContentSize().width : 0;
    eng::RefPtr<eng::AtlasLabel> label = MyPixoUtils::addLabelAtlas(group.get(), digits, "fonts/game_op_jiabei_num.png",
                                                                    32, 36, U'0', {timesWidth, 0}, {0, 0}, 0, 1);
    const float width = timesWidth + (label ? label->getContentSize().width : 0);
    // The group gets the summed width so that the centre anchor puts sign and digits in the middle
    // together and the tilt turns them as one. A sign 30 wide and digits 64 wide make a group of
    // 94.
    group->setContentSize({width, 36});
    group->setAnchorPoint({0.5f, 0.5f});
    group->setPosition(getContentSize().width / 2, kDoubleNumberY);
    group->setRotation(kDoubleTilt);
    addChild(group, 1, 2);
}

// --- the panel ---

namespace {
// The three chi codes form a single kind, so a press on chi may stand for several variants; act
// counts them before it sends.
constexpr mjtable::ClaimKind kKinds[] = {
    {{Op::kTing}}, {{Op::kGang}}, {{Op::kPeng}}, {{Op::kLeftChi, Op::kMiddleChi, Op::kRightChi}}};
// Both rows are centred on 290, half of kWidth: 170 and 410 lie 120 to either side of it, and 90
// and 490 lie 200 away.
constexpr mjtable::ChooserPlaces kChooser[] = {
    {.count = 2, .centres = {170, 410}, .halfWidth = 50},
    {.count = 3, .centres = {90, 290, 490}, .halfWidth = 50},
};
const mjtable::ClaimPanelLook kLook{
    .size = {MJMyCardOprate::kWidth, MJMyCardOprate::kHeight}, .kinds = kKinds, .chooser = kChooser};
} // namespace

MJMyCardOprate::MJMyCardOprate() : mjtable::ClaimPanel(kLook) {}

// Centres the panel across the screen: a visible width of 1280 gives x = (1280 - 580) / 2 = 350.
eng::Vec2 MJMyCardOprate::placeOn(eng::Size visible) const { return {(visible.width - kWidth) / 2, kBottom}; }

eng::RefPtr<mjtable::ClaimButton> MJMyCardOprate::makeButton(int operation, bool enabled, int number) {
    return MJMyCardOpItem::create(operation, enabled, number);
}

void MJMyCardOprate::addWinButtons(std::uint32_t mask) {
    const HandGame* logic = hand_ ? hand_->getGameLogic() : nullptr;
    const MJGameLogicData* data = logic ? &logic->getGameLogicData() : nullptr;
    // If both win bits are set, the button carries kZiMo.
    const int win = (mask & Op::kZiMo) ? Op::kZiMo : Op::kChiHu;
    if (!rules_.doubleBesideWin) {
        addOpItem(win, true, 0);
        return;
    }
    // The multiplier counts as at least 1, so a table factor of 2 shows 2 while the multiplier is
    // 0, and 8 once it is 4.
    const std::int32_t factor = data ? data->config().doubleFactor * std::max(1, data->doubleMultiplier[0]) : 0;
    const std::int32_t minFans = data ? data->config().minFans : 0;
    // Too few fans for a win: the win button is shown disabled with the least fans as its number.
    // With a minimum of 8 and a preview of 6 it reads 8, and the double stays open.
    if (data && data->previewFans < minFans) {
        addOpItem(MJMyCardOpItem::kDouble, true, factor);
        addOpItem(win, false, minFans);
    } else {
        const HandHost* table = hand_ ? hand_->getParentLayer() : nullptr;
        const std::int64_t otherGold = table ? table->getSeatGold(1) : 0;
        // The other seat must hold strictly more gold than the preview; 5000 against 5000 disables
        // the double. Its number is then 0, which init leaves undrawn.
        const bool canDouble = data && otherGold > data->previewGold;
        addOpItem(MJMyCardOpItem::kDouble, canDouble, canDouble ? factor : 0);
        addOpItem(win, true, 0);
    }
}

void MJMyCardOprate::fillButtons(std::uint32_t mask) {
    // A win offer shows only the win (with the double beside it where the table has one); pass and the other
    // claims wait for the next offer.
    if (mask & (Op::kChiHu | Op::kZiMo))
        addWinButtons(mask);
    else
        mjtable::ClaimPanel::fillButtons(mask);
}

void MJMyCardOprate::onOffered(std::uint32_t mask) {
    HandHost* table = hand_ ? hand_->getParentLayer() : nullptr;
    if (!table) return;
    if (mask & (Op::kChiHu | Op::kZiMo)) table->opTipDisplayYan1();
    // The offer takes the place of my ting badge and of the card-counting prop's result.
    table->tingHideMine(true);
    if (MJGamePlayDJManage* bar = table->getMJGamePlayDJManage()) bar->clearSuanPaiResult();
}

bool MJMyCardOprate::mayAct() {
    HandGame* logic = hand_ ? hand_->getGameLogic() : nullptr;
    // A press is refused with the toast only if the rule is on, the room is private and auto-play
    // is running.
    if (rules_.refuseUnderTrust && GameData::getInstance()->getIsSiRenRoom() && logic && logic->getTrustStatus()) {
        ComToastText::getInstance()->display(kTrustToast, static_cast<int>(kToastFont));
        return false;
    }
    // Without a hand or its model the press is refused silently. act uses both unchecked, so it
    // may run only after this has returned true.
    return logic != nullptr;
}

bool MJMyCardOprate::act(int operation) {
    HandGame* logic = hand_->getGameLogic();
    const MJGameLogicData& data = logic->getGameLogicData();
    switch (operation) {
    case Op::kPass:
        // Once ting is declared, a pass goes on to the hand's automatic discard, and no pass
        // request is sent from here.
        if (logic->isMeTingStatus())
            hand_->autoThrowOutCardFinal();
        else
            logic->sendOperate(Op::kPass, 0);
        break;
    case Op::kLeftChi:
    case Op::kMiddleChi:
    case Op::kRightChi:
        // One variant is sent at once with the button's own code. Two or three open the chooser,
        // and false tells the caller that nothing was sent yet.
        if (getCGChooseNum(0) > 1) {
            initCGChooseMode(0);
            return false;
        }
        logic->sendOperate(operation, data.currentTile);
        break;
    case Op::kPeng:
    case Op::kChiHu:
    case Op::kZiMo:
        logic->sendOperate(operation, data.currentTile);
        break;
    case Op::kGang:
        if (data.gangOptions.count > 1) {
            initCGChooseMode(1);
            return false;
        }
        // A single option names its own tile, which may differ from the current one; with no
        // options listed the current tile is used.
        logic->sendOperate(Op::kGang, data.gangOptions.count > 0 ? data.gangOptions.tiles[0] : data.currentTile);
        break;
    case Op::kTing:
        // Sends nothing yet: the hand first lets me choose a tile in the ting mode.
        hand_->changeToTingSelectMode();
        break;
    case MJMyCardOpItem::kDouble:
        logic->sendDouble();
        break;
    default:
        break;
    }
    return true;
}

// --- the chi and gang choices ---

int MJMyCardOprate::getCGChooseNum(int kind) const {
    const std::uint32_t mask = getOpActionCode();
    // Each test yields 0 or 1, so left and right chi offered together count as 2.
    if (kind == 0) return ((mask & Op::kLeftChi) != 0) + ((mask & Op::kMiddleChi) != 0) + ((mask & Op::kRightChi) != 0);
    const HandGame* logic = hand_ ? hand_->getGameLogic() : nullptr;
    return logic ? logic->getGameLogicData().gangOptions.count : 0;
}

void MJMyCardOprate::initCGChooseMode(int kind) {
    clearCGChoose();
    chooseKind_ = kind;
    bgDisplay(true);
    const HandGame* logic = hand_ ? hand_->getGameLogic() : nullptr;
    if (!logic) return;
    const MJGameLogicData& data = logic->getGameLogicData();
    std::array<mjtable::ClaimChoice, mjtable::kClaimChoices> choices{};
    std::size_t n = 0;
    if (kind == 0) {
        // Right chi first (the meld shown from c - 2), then middle (from c - 1), then left (from c).
        const std::uint32_t mask = getOpActionCode();
        const std::uint8_t c = data.currentTile;
        // For tile 5 the choices show 3-4-5, 4-5-6 and 5-6-7 in this order, while the tile sent
        // with each stays 5.
        if (mask & Op::kRightChi) choices[n++] = {Op::kRightChi, c, static_cast<std::uint8_t>(c - 2)};
        if (mask & Op::kMiddleChi) choices[n++] = {Op::kMiddleChi, c, static_cast<std::uint8_t>(c - 1)};
        if (mask & Op::kLeftChi) choices[n++] = {Op::kLeftChi, c, c};
    } else {
        // The count is held to the size of the tile array, and the loop also stops when the
        // choices array is full.
        const std::size_t count = std::min<std::size_t>(data.gangOptions.count, data.gangOptions.tiles.size());
        for (; n < count && n < choices.size(); ++n)
            choices[n] = {Op::kGang, data.gangOptions.tiles[n], data.gangOptions.tiles[n]};
    }
    openChooser(std::span(choices.data(), n));
}

eng::RefPtr<eng::Node> MJMyCardOprate::makeChoice(const mjtable::ClaimChoice& choice) {
    // Without a hand the two-player pictures are used. A missing frame gives no choice node, while
    // a missing meld leaves an empty frame.
    const TilePictureSet& tiles = hand_ ? hand_->tileSet() : kTwoPlayerTiles;
    eng::RefPtr<eng::Sprite> frame = eng::Sprite::createWithSpriteFrameName(tiles.choice);
    if (!frame) return nullptr;
    if (eng::RefPtr<MJCardStand> meld = MJCardStand::createFromOpType(static_cast<int>(choice.operation),
                                                                      choice.shownFrom, true, true, true, tiles)) {
        meld->setAnchorPoint({0.5f, 0});
        meld->setPosition(frame->getContentSize().width / 2, 2);
        frame->addChild(meld);
    }
    return frame;
}

void MJMyCardOprate::sendChoice(const mjtable::ClaimChoice& choice) {
    // Sends the picked variant's own code and tile, not those of the button that opened the
    // chooser.
    if (HandGame* logic = hand_ ? hand_->getGameLogic() : nullptr)
        logic->sendOperate(static_cast<int>(choice.operation), choice.tile);
}

} // namespace hall::mahjong
