// The grade panel and the prize tip.
#include "tournament/view/info/MatchDeskInfo.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <string>

#include "tournament/logic/MatchGameLogic.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
using anchor::kMiddle;
using anchor::kMiddleRight;
constexpr float kBadgeX = 85, kBadgeY = 88, kGradeY = 89;
constexpr float kFiguresY = 22, kGradesLeftX = 57, kPrizeRight = 110;
constexpr int kPrizeDivisor = 100; // the prize is kept in hundredths
} // namespace

bool MatchDeskInfo::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// The y follows the stake label: the panel's bottom edge plus kStakeY, so on a view 640 high it is
// 320 + 30 + 48 = 398. The x is a constant of its own, 30 left of the label's right edge at 42 +
// 126 = 168. A change to the panel's place must be carried into both.
eng::Vec2 MatchDeskInfo::getMatchInfoGoldPoint() const {
    return {kGoldPointX, visible_.height / 2 + kPanelLift + kStakeY};
}

// Rebuilds from nothing, so it can be called again for a new grade. The stake label goes with the
// old panel, and displayWinGold has to run afterwards to bring it back.
void MatchDeskInfo::displayMatchInfo() {
    removeAllChildren();
    eng::RefPtr<eng::Sprite> panel = MyPixoUtils::addImageWithFrameName(
        this, kPanelPicture, {kPanelX, visible_.height / 2 + kPanelLift}, anchor::kBottomLeft, kPanelZ, kPanel);
    if (panel) {
        MyPixoUtils::addImageWithFrameName(panel.get(), kGradeBadge, {kBadgeX, kBadgeY}, kMiddle, 0, -1);
        const int grade = logic_ ? gradeDigit(logic_->getBMData().getNextGrade()) : 0;
        if (eng::RefPtr<eng::AtlasLabel> digit =
                MyPixoUtils::addLabelAtlas(panel.get(), std::to_string(grade), kGradeFont, kGradeCellW, kGradeCellH,
                                           U'0', {kBadgeX, kGradeY}, kMiddle, 1, kGrade)) {
            digit->setScale(kGradeScale);
            // Both steps end on absolute scales: 0.78 up to 1.7, then back to 0.78, so the digit
            // settles at its resting size.
            digit->runAction(eng::Sequence::create(eng::ScaleTo::create(kGradePopSeconds, kGradePop),
                                                   eng::ScaleTo::create(kGradeSettle, kGradeScale)));
        }
        // The grades still to play, this one with them; a grade past the ladder's top has none left after it.
        const int gradesLeft = logic_ ? std::max(0, logic_->getBMData().getRemainGrade()) + 1 : 1;
        MyPixoUtils::addLabelAtlas(panel.get(), std::to_string(gradesLeft), kSmallFont, kSmallCellW, kSmallCellH, U'0',
                                   {kGradesLeftX, kFiguresY}, kMiddle, 1, kGradesLeft);
        // The clamp comes first, so a negative value shows 0 and no minus sign reaches the digit
        // font. The division drops the remainder: 1250 shows as 12.
        const int prize = logic_ ? std::max(0, logic_->getBMData().getFinalAwardHuaFeiValue()) / kPrizeDivisor : 0;
        MyPixoUtils::addLabelAtlas(panel.get(), std::to_string(prize), kSmallFont, kSmallCellW, kSmallCellH, U'0',
                                   {kPrizeRight, kFiguresY}, kMiddleRight, 1, kPrize);
    }
    // The tip hangs on this node and not on the panel, so it is added even when the panel picture
    // could not be made.
    addTip();
}

void MatchDeskInfo::addTip() {
    MyPixoUtils::addImageWithFrameName(this, kTipGround, {kTipX, kTipY}, kMiddle, 0, -1);
    if (eng::RefPtr<eng::Sprite> light =
            MyPixoUtils::addImageWithFrameName(this, kTipLight, {kTipX, kTipY}, kMiddle, 1, -1)) {
        // Starting dark lets the first fade-in match the later ones. One blink takes 0.15 + 0.3 +
        // 0.55 = 1 s and repeats until the children are removed.
        light->setOpacity(0);
        light->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::FadeTo::create(kBlinkIn, 255),
                                                                          eng::DelayTime::create(kBlinkHold),
                                                                          eng::FadeTo::create(kBlinkOut, 0))));
    }
}

// Needs the panel from displayMatchInfo and does nothing without it. The first call makes the
// label and later calls only change its text, so repeated calls do not stack labels.
void MatchDeskInfo::displayWinGold() {
    eng::Node* panel = getChildByTag(kPanel);
    if (!panel) return;
    const std::string stake = std::to_string(logic_ ? logic_->getMatchStartWinGold() : 0);
    if (auto* label = panel->getChildByTag<eng::AtlasLabel>(kStake)) return label->setText(stake);
    MyPixoUtils::addLabelAtlas(panel, stake, kSmallFont, kSmallCellW, kSmallCellH, U'0', {kStakeX, kStakeY},
                               kMiddleRight, 0, kStake);
}

// The order matters: displayMatchInfo clears all children and makes the panel that displayWinGold
// then looks up.
void MatchDeskInfo::gamePlayingScene() {
    displayMatchInfo();
    displayWinGold();
}

} // namespace hall::tournament
