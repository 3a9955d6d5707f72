// The help's frame, hand pictures, multiples and rules.
#include "banker/view/dialogs/TTHelpLayer.h"

#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/Label.h>

#include "app/data/GameData.h"
#include "table/shop/ShopRow.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

namespace {
// Building happens once, in init: the frame goes in first, then the hand pictures, one row per
// multiple and the two rule lines, all placed in the frame's own coordinates. The multiples are
// read from the banker room's info at that moment, so a help left open keeps the numbers it opened
// with. Without the frame picture nothing else is added, yet create still returns the layer.
constexpr const char* kFramePicture = "game_talk_bg2.png";
constexpr const char* kHands = "ttz_help_01.png";
constexpr const char* kMoreHands = "ttz_help_02.png";
constexpr const char* kTimes = "ttz_help_txt_1.png";
const table::DigitFont kMultipleFont{"lobFont/ttz_help_txt_2.png", 12, 11, U'0'};
const eng::Rect kFrameInsets{42, 42, 1, 1};
constexpr float kHandsY = 134, kMoreHandsY = 92, kRuleX = 38, kRuleSize = 20;
constexpr eng::Color3B kCaptionColor{152, 202, 162};
constexpr eng::Color3B kRuleColor{255, 255, 255};
} // namespace

eng::RefPtr<TTHelpLayer> TTHelpLayer::create(TTZGameLayer* layer) {
    eng::RefPtr<TTHelpLayer> help(new TTHelpLayer(layer), eng::adopt);
    return help->init() ? help : nullptr;
}

bool TTHelpLayer::init() {
    if (!TapAwayLayer::init()) return false;
    initLayer();
    return true;
}

void TTHelpLayer::initLayer() {
    eng::RefPtr<eng::Scale9Sprite> frame =
        MyPixoUtils::add9ImageWithFrameName(this, kFramePicture, {visible_.width / 2, visible_.height / 2}, kFrameSize,
                                            kFrameInsets, anchor::kMiddle, 0, TapAwayLayer::kFrame);
    if (!frame) return;
    const float middle = kFrameSize.width / 2;
    MyPixoUtils::addImageWithFrameName(frame.get(), kHands, {middle, kHandsY}, anchor::kMiddleBottom, 1, -1);
    MyPixoUtils::addImageWithFrameName(frame.get(), kMoreHands, {middle, kMoreHandsY}, anchor::kMiddleBottom, 1, -1);
    const BetRoomInfo room = GameData::getInstance()->getTTZRoomInfo();
    for (std::size_t k = 0; k < kMultiples; ++k) {
        // The chip list must reach at least index 11, since the first row reads place 11 and the
        // last reads place 0.
        const int multiple = room.chips[kMultipleSlots[k]];
        eng::RefPtr<eng::Node> row =
            table::makeRow({{table::digits(std::to_string(multiple), kMultipleFont)}, {table::picture(kTimes)}});
        row->setAnchorPoint(anchor::kBottomLeft);
        // The rows stand 96 apart from x 50, so the fifth starts at 50 + 4 × 96 = 434 inside the
        // 516 wide frame, with tag 114.
        row->setPosition(kMultipleX + kMultipleStep * static_cast<float>(k), kMultipleY);
        frame->addChild(row, 2, kFirstMultiple + static_cast<int>(k));
    }
    addRuleLine(*frame, 60, "大小比较：", "豹子 > 点数 > 没点");
    addRuleLine(*frame, 30, "平       局：", "闲家和庄家牌型相同时，庄家赢");
}

void TTHelpLayer::addRuleLine(eng::Node& frame, float y, const char* caption, const char* rule) {
    eng::RefPtr<eng::Label> head =
        MyPixoUtils::addLabel(&frame, {kRuleX, y}, caption, kRuleSize, kCaptionColor, anchor::kBottomLeft, -1, 2);
    // The rule starts where the caption's measured width ends, so captions of different length
    // need no positions of their own. If the caption could not be made, the rule takes its place
    // at x 38.
    const float x = kRuleX + (head ? head->getContentSize().width : 0);
    MyPixoUtils::addLabel(&frame, {x, y}, rule, kRuleSize, kRuleColor, anchor::kBottomLeft, -1, 2);
}

} // namespace hall::banker
