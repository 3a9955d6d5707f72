// The registration hall's grade panel.
#include "tournament/scene/MatchBMRoomInfo.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include <string>

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchBMLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
constexpr float kNumberGap = 4;
constexpr float kNumberY = 7, kCaptionY = 8, kLineHeight = 16;
} // namespace

eng::RefPtr<MatchBMRoomInfo> MatchBMRoomInfo::create(MatchBMLayer* hall) {
    eng::RefPtr<MatchBMRoomInfo> panel(new MatchBMRoomInfo(), eng::adopt);
    panel->setParentLayer(hall);
    return panel->init() ? panel : nullptr;
}

bool MatchBMRoomInfo::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    addSignUpButton();
    return true;
}

void MatchBMRoomInfo::addSignUpButton() {
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kButton);
    if (eng::RefPtr<eng::MenuItem> button = MyPixoUtils::addMenuItemSprite(
            kButtonPicture, anchor::kMiddleTop, {visible_.width / 2, visible_.height / 2 - kButtonDrop},
            [this](eng::MenuItem*) { menuBM(); })) {
        button->setTag(kSignUp);
        menu->addItem(button);
    }
}

// Without my grade's record there is no entry gold to show: the line stays away, and the logic has said why.
void MatchBMRoomInfo::displayRoomNum() {
    removeChildByTag(kEntryGold);
    MatchGameLogic* logic = hall_ ? hall_->logic() : nullptr;
    const MatchGradeInfo* grade = logic ? logic->getBMData().getNextGradeInfo() : nullptr;
    if (!grade) return;
    eng::RefPtr<eng::Node> line = eng::Node::create();
    eng::RefPtr<eng::AtlasLabel> number =
        MyPixoUtils::addLabelAtlas(line.get(), std::to_string(grade->getEntryGold()), kEntryGoldFont, kEntryGoldGlyphW,
                                   kEntryGoldGlyphH, U'0', {0, kNumberY}, anchor::kMiddleLeft, 0, -1);
    const float numberWidth = number ? number->getContentSize().width : 0;
    eng::RefPtr<eng::Sprite> caption = MyPixoUtils::addImageWithFrameName(
        line.get(), kEntryGoldCaption, {numberWidth + kNumberGap, kCaptionY}, anchor::kMiddleLeft, 0, -1);
    const float captionWidth = caption ? caption->getContentSize().width : 0;
    line->setContentSize({numberWidth + kNumberGap + captionWidth, kLineHeight});
    line->setAnchorPoint(anchor::kMiddle);
    line->setPosition(visible_.width / 2, visible_.height / 2 - kEntryGoldDrop);
    addChild(line, kEntryGoldLine, kEntryGold);
}

void MatchBMRoomInfo::menuBM() {
    if (hall_) hall_->signUp();
}

} // namespace hall::tournament
