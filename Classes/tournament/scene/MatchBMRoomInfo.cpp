// The registration hall's grade panel.
#include "tournament/scene/MatchBMRoomInfo.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/render/ClippingNode.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include <string>

#include "app/data/GameData.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchBMLayer.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {

using eng::DelayTime;
using eng::Ease;
using eng::EaseCurve;
using eng::MoveBy;
using eng::RepeatForever;
using eng::ScaleTo;
using eng::Sequence;

constexpr float kNumberGap = 4;
// Offsets inside the entry gold line, which is 16 high. Both pieces are anchored at their middle,
// so 7 and 8 put the two within a unit of its centre.
constexpr float kNumberY = 7, kCaptionY = 8, kLineHeight = 16;
// The crest stands this far above the middle; its wings slide out from behind it and settle back a little.
constexpr float kTitleRise = 70, kWingInset = 139, kWingFoot = -4, kWingSlide = 65, kWingSettle = 5;
// Every slide in this panel is eased out for 0.25 s and then settles back for 0.1 s.
constexpr float kSlideSeconds = 0.25f, kSettleSeconds = 0.1f, kEaseRate = 2;
// The panel's ground drops into place below the crest.
constexpr float kBackgroundTop = 123, kBackgroundDrop = 13, kBackgroundSettle = 3, kBackgroundFade = 0.05f;
constexpr eng::Size kBackgroundSize{432, 330};
constexpr eng::Rect kBackgroundInsets{56, 25, 10, 10};
constexpr std::uint8_t kBackgroundOpacity = 155;
// The prize: the light turns a quarter a second behind the icon, whose three stars twinkle in turn.
constexpr float kPrizeRise = 2, kLightScale = 0.7f, kLightTurn = 90, kIconScale = 0.5f;
constexpr float kPrizeLineDrop = 68, kCaptionRight = 30, kNumberLeft = 26, kPrizeNumberScale = 0.66f;
constexpr float kStarScale = 2, kStarGrow = 0.3f, kStarShrink = 0.7f;
// The star positions are those of an icon 256 units wide; they are carried onto the icon's own size.
constexpr float kStarIconWidth = 256;
// One twinkling star: its place on the icon and the waits before and after its second of growing
// and shrinking. The two waits of each star must add up to the same total, or the stars drift out
// of step.
struct Star {
    eng::Vec2 at;
    float before, after;
};
// The periods agree: 0 + 1 + 1.2, 0.6 + 1 + 0.6 and 0.9 + 1 + 0.3 are all 2.2 s, where the 1 is
// kStarGrow plus kStarShrink.
constexpr Star kStars[] = {{{60, 150}, 0, 1.2f}, {{225, 52}, 0.6f, 0.6f}, {{128, 178}, 0.9f, 0.3f}};
// The shine sweeps over the button every 1.5 s.
constexpr float kShineY = 16, kShineWait = 1.5f, kShineSweep = 0.8f, kShineBlink = 0.1f;
constexpr float kClipThreshold = 0.05f;
// A board's digit, and a board coming in: down most of the step, then a last bit.
constexpr float kBoardDigitY = 38, kBoardDigitScale = 0.78f;
// These belong with kBoardRollTop and kBoardTop: 55 - 31 + 3 = 27, so a board that rolls in rests
// where a still one hangs. The move must also fit in a step: 0.75 * 0.5 + 0.05 = 0.425 s, and at
// the fast step 0.75 * 0.35 + 0.05 = 0.3125 s.
constexpr float kRollDrop = 31, kRollSettle = 3, kRollSettleSeconds = 0.05f, kRollDropShare = 0.75f;

} // namespace

// Returns null when init fails. The hall is kept as a bare pointer and may be null; its users here
// test it first.
eng::RefPtr<MatchBMRoomInfo> MatchBMRoomInfo::create(MatchBMLayer* hall) {
    eng::RefPtr<MatchBMRoomInfo> panel(new MatchBMRoomInfo(), eng::adopt);
    panel->setParentLayer(hall);
    return panel->init() ? panel : nullptr;
}

// Builds only the parts that do not depend on my grade. The entry gold and the boards come later
// through displayRoomNum, which needs the crest's holder made here.
bool MatchBMRoomInfo::init() {
    if (!eng::Node::init()) return false;
    // Read before the parts are added, since each of them places itself from the middle of this
    // size.
    visible_ = eng::Director::instance().getVisibleSize();
    addTitle();
    addBackground();
    addPrize();
    addSignUpButton();
    return true;
}

// Builds the holder that carries crest, wings and boards. Without the crest picture there is no
// holder, titleHolder() gives null and showBoards draws nothing.
void MatchBMRoomInfo::addTitle() {
    eng::RefPtr<eng::Sprite> crest = eng::Sprite::createWithSpriteFrameName(kCrestPicture);
    if (!crest) return;
    const eng::Size size = crest->getContentSize();
    eng::RefPtr<eng::Node> holder = eng::Node::create();
    holder->setContentSize(size);
    holder->setAnchorPoint(anchor::kMiddleBottom);
    holder->setPosition(visible_.width / 2, visible_.height / 2 + kTitleRise);
    // The tag is what titleHolder() looks up.
    addChild(holder, kTitleZ, kTitle);
    crest->setPosition(size.width / 2, size.height / 2);
    // Inside the holder the crest lies at 2, above the boards at 1 and the wings at 0, so both
    // come out from behind it.
    holder->addChild(crest, kCrest);
    // The left wing is the right one mirrored; each slides out to its side.
    for (const int side : {-1, 1}) {
        const bool left = side < 0;
        eng::RefPtr<eng::Sprite> wing = MyPixoUtils::addImageWithFrameName(
            holder.get(), kWingPicture, {left ? size.width - kWingInset : kWingInset, kWingFoot},
            left ? anchor::kBottomRight : anchor::kBottomLeft, kWing, -1);
        if (!wing) continue;
        wing->setFlippedX(left);
        // Each wing moves 65 outwards and 5 back, a net 60: the right one's left edge goes from
        // 139 to 199, the left one's right edge from width - 139 to width - 199.
        wing->runAction(Sequence::create(
            Ease::create(MoveBy::create(kSlideSeconds, {side * kWingSlide, 0}), EaseCurve::Out, kEaseRate),
            MoveBy::create(kSettleSeconds, {-side * kWingSettle, 0})));
    }
}

void MatchBMRoomInfo::addBackground() {
    eng::RefPtr<eng::Scale9Sprite> ground = MyPixoUtils::add9ImageWithFrameName(
        this, kBackgroundPicture, {visible_.width / 2, visible_.height / 2 + kBackgroundTop}, kBackgroundSize,
        kBackgroundInsets, anchor::kMiddleTop, kBackgroundZ, kBackground);
    if (!ground) return;
    // Starts invisible at 123 above the middle, fades in within 0.05 s, drops 13 and rises 3, so
    // its top comes to rest 113 above the middle.
    ground->setOpacity(0);
    ground->runAction(
        Sequence::create(eng::FadeTo::create(kBackgroundFade, kBackgroundOpacity),
                         Ease::create(MoveBy::create(kSlideSeconds, {0, -kBackgroundDrop}), EaseCurve::Out, kEaseRate),
                         MoveBy::create(kSettleSeconds, {0, kBackgroundSettle})));
}

// Each picture here is optional: a missing one is left out and the rest still appear. The stars
// are the exception, as they hang on the icon and go with it.
void MatchBMRoomInfo::addPrize() {
    const eng::Vec2 at{visible_.width / 2, visible_.height / 2 + kPrizeRise};
    if (eng::RefPtr<eng::Sprite> light =
            MyPixoUtils::addImageWithFrameName(this, kLightPicture, at, anchor::kMiddle, kLight, -1)) {
        light->setScale(kLightScale);
        light->runAction(RepeatForever::create(eng::RotateBy::create(1, kLightTurn)));
    }
    if (eng::RefPtr<eng::Sprite> icon =
            MyPixoUtils::addImageWithFrameName(this, kPrizeIcon, at, anchor::kMiddle, kPrizeZ, -1)) {
        // The stars are children of the icon and take on its scale, so their peak of kStarScale 2
        // shows as 2 * 0.5 = 1 on the screen.
        icon->setScale(kIconScale);
        // On an icon 128 wide the factor is 0.5 and the star at {60, 150} lands at {30, 75}. The
        // height uses the same factor.
        const float toIcon = icon->getContentSize().width / kStarIconWidth;
        for (const Star& star : kStars) {
            eng::RefPtr<eng::Sprite> twinkle = MyPixoUtils::addImageWithFrameName(
                icon.get(), kStarPicture, {star.at.x * toIcon, star.at.y * toIcon}, anchor::kMiddle, 0, -1);
            if (!twinkle) continue;
            twinkle->setScale(0);
            std::vector<eng::RefPtr<eng::FiniteTimeAction>> steps;
            // The first star has no wait before it, so it gets three steps where the others get
            // four.
            if (star.before > 0) steps.emplace_back(DelayTime::create(star.before));
            steps.emplace_back(ScaleTo::create(kStarGrow, kStarScale));
            steps.emplace_back(ScaleTo::create(kStarShrink, 0));
            steps.emplace_back(DelayTime::create(star.after));
            twinkle->runAction(RepeatForever::create(Sequence::create(std::move(steps))));
        }
    }
    const float lineY = visible_.height / 2 - kPrizeLineDrop;
    MyPixoUtils::addImageWithFrameName(this, kPrizeCaption, {visible_.width / 2 - kCaptionRight, lineY},
                                       anchor::kMiddleRight, kPrizeZ, -1);
    // Whole units only: an award of 5050 shows as 50.
    const int prize = GameData::getInstance()->getMatchFinalAward() / kPhoneCreditUnit;
    eng::RefPtr<eng::AtlasLabel> number =
        MyPixoUtils::addLabelAtlas(this, std::to_string(prize), kPrizeFont, kPrizeGlyphW, kPrizeGlyphH, U'0',
                                   {visible_.width / 2 - kNumberLeft, lineY}, anchor::kMiddleLeft, kPrizeZ, -1);
    // The width is taken before scaling, so it is multiplied by the label's scale here; the unit
    // then starts right where the digits end. Without a label the width is 0 and the unit moves to
    // the number's place.
    const float numberWidth = number ? number->getContentSize().width * kPrizeNumberScale : 0;
    if (number) number->setScale(kPrizeNumberScale);
    if (eng::RefPtr<eng::Sprite> unit = MyPixoUtils::addImageWithFrameName(
            this, kPrizeUnit, {visible_.width / 2 - kNumberLeft + numberWidth, lineY}, anchor::kMiddleLeft, kPrizeZ,
            -1))
        unit->setScale(kPrizeNumberScale);
}

void MatchBMRoomInfo::addSignUpButton() {
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    // With the menu at the origin the button's position can be given in the panel's own
    // coordinates.
    menu->setPosition(0, 0);
    addChild(menu, kButton);
    eng::RefPtr<eng::MenuItem> button = MyPixoUtils::addMenuItemSprite(
        kButtonPicture, anchor::kMiddleTop, {visible_.width / 2, visible_.height / 2 - kButtonDrop},
        [this](eng::MenuItem*) { menuBM(); });
    if (!button) return;
    button->setTag(kSignUp);
    menu->addItem(button);
    // The shine runs inside the button's own shape.
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(kButtonPicture);
    eng::RefPtr<eng::Sprite> shine = eng::Sprite::createWithSpriteFrameName(kShinePicture);
    // The button is already in the menu at this point, so a missing picture costs only the shine.
    if (!stencil || !shine) return;
    stencil->setAnchorPoint(anchor::kBottomLeft);
    stencil->setPosition(0, 0);
    eng::RefPtr<eng::ClippingNode> clip = eng::ClippingNode::create(stencil);
    clip->setAlphaThreshold(kClipThreshold);
    clip->setContentSize(button->getContentSize());
    // Hung on the button, so the clipped shine goes wherever the button goes.
    button->addChild(clip, 1);
    const float shineWidth = shine->getContentSize().width;
    // One shine width left of the button, so it is wholly outside the clip while it waits.
    const eng::Vec2 start{-shineWidth, kShineY};
    shine->setAnchorPoint(anchor::kBottomLeft);
    shine->setPosition(start);
    clip->addChild(shine);
    // One round takes 1.5 + 0.8 + 3 * 0.1 = 2.6 s. The sweep covers the button's width plus the
    // shine's own, which carries it out at the right. It goes back while faded out, and to the
    // absolute start, so the relative sweep does not add up from round to round.
    shine->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kShineWait), MoveBy::create(kShineSweep, {button->getContentSize().width + shineWidth, 0}),
        eng::FadeOut::create(kShineBlink), eng::MoveTo::create(kShineBlink, start), eng::FadeIn::create(kShineBlink))));
}

// Without my grade's record there is no entry gold to show: the line stays away, and the logic has said why.
void MatchBMRoomInfo::displayRoomNum() {
    // Taken away first, so a second call replaces the line, and a grade without a record leaves no
    // old amount standing.
    removeChildByTag(kEntryGold);
    MatchGameLogic* logic = hall_ ? hall_->logic() : nullptr;
    if (!logic) return;
    if (const MatchGradeInfo* grade = logic->getBMData().getNextGradeInfo()) showEntryGold(grade->getEntryGold());
    // The boards need only the grade numbers, so they are shown even when the record is missing.
    showBoards(logic->getBMData().getNextGrade(), logic->getEntryBMBeforeGrade());
}

// Lays number and caption side by side in a node of their own, whose width is known only once both
// are made. A missing piece counts as 0 wide.
void MatchBMRoomInfo::showEntryGold(std::int64_t entryGold) {
    eng::RefPtr<eng::Node> line = eng::Node::create();
    eng::RefPtr<eng::AtlasLabel> number =
        MyPixoUtils::addLabelAtlas(line.get(), std::to_string(entryGold), kEntryGoldFont, kEntryGoldGlyphW,
                                   kEntryGoldGlyphH, U'0', {0, kNumberY}, anchor::kMiddleLeft, 0, -1);
    const float numberWidth = number ? number->getContentSize().width : 0;
    eng::RefPtr<eng::Sprite> caption = MyPixoUtils::addImageWithFrameName(
        line.get(), kEntryGoldCaption, {numberWidth + kNumberGap, kCaptionY}, anchor::kMiddleLeft, 0, -1);
    const float captionWidth = caption ? caption->getContentSize().width : 0;
    // The size must span both pieces for the middle anchor to centre them: a number 60 wide and a
    // caption 80 wide give 60 + 4 + 80 = 144.
    line->setContentSize({numberWidth + kNumberGap + captionWidth, kLineHeight});
    line->setAnchorPoint(anchor::kMiddle);
    line->setPosition(visible_.width / 2, visible_.height / 2 - kEntryGoldDrop);
    addChild(line, kEntryGoldLine, kEntryGold);
}

// Coming down from a higher grade (a give-up) the boards of every grade between roll down to mine; a first entry
// at the first grade shows none; otherwise my grade's board hangs alone.
void MatchBMRoomInfo::showBoards(int current, int before) {
    eng::Node* holder = titleHolder();
    if (!holder) return;
    // Ends a roll still running, whose next tick would otherwise turn the new boards with the
    // counters reset below.
    holder->stopAllActions();
    // boards_ still holds the count of the last call here, so this has to come before it is set to
    // 0.
    for (int i = 0; i < boards_; ++i) holder->removeChildByTag(kFirstBoard + i);
    grade_ = current;
    gradeBefore_ = before;
    rollIndex_ = 0;
    boards_ = 0;
    const eng::Vec2 top{holder->getContentSize().width / 2, kBoardTop};
    if (before != 0 && current < before) {
        // Both ends count: from grade 5 down to 2 there are 5 - 2 + 1 = 4 boards, for 5, 4, 3 and
        // 2.
        boards_ = before - current + 1;
        // Five boards take 4 turns of 0.5 s, 2 s in all; seven take 6 turns of 0.35 s, 2.1 s.
        stepTime_ = boards_ > kFastRollBoards ? kFastStepSeconds : kStepSeconds;
        for (int i = 0; i < boards_; ++i) {
            eng::RefPtr<eng::Node> board = getRoomNumBoard(before - i);
            board->setPosition(top);
            // All boards of the roll wait in the same spot, and gradeRoll uncovers them one by one
            // by their tags.
            board->setVisible(i == 0);
            holder->addChild(board, kBoardZ, kFirstBoard + i);
        }
        // The action belongs to the holder, so the callback reaches the panel through a weak
        // reference and does nothing once the panel is gone.
        eng::WeakRef<MatchBMRoomInfo> self(this);
        holder->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(stepTime_), eng::CallFuncN::create([self](eng::Node* target) {
                                 if (MatchBMRoomInfo* panel = self.get()) panel->gradeRoll(target);
                             }))));
        return;
    }
    if (before == 0 && current == 1) return;
    boards_ = 1;
    eng::RefPtr<eng::Node> board = getRoomNumBoard(current);
    board->setPosition(top);
    holder->addChild(board, kBoardZ, kFirstBoard);
}

// Runs once per step with the crest's holder as its target, and moves rollIndex_ on by one board.
void MatchBMRoomInfo::gradeRoll(eng::Node* holder) {
    if (!holder) return;
    // With 4 boards the index ends at 3, and the tick after that stops the repeating action. The
    // last board stays hanging.
    if (rollIndex_ + 1 >= boards_) {
        holder->stopAllActions();
        return;
    }
    if (eng::Node* going = holder->getChildByTag(kFirstBoard + rollIndex_)) {
        going->stopAllActions();
        // The board only shrinks to nothing; it remains a child until the next showBoards removes
        // it by its tag.
        going->runAction(ScaleTo::create(stepTime_, 0));
    }
    if (eng::Node* coming = holder->getChildByTag(kFirstBoard + rollIndex_ + 1)) {
        // Lifted from its waiting place to 55 before it is shown, so the drop of 31 and the rise
        // of 3 bring it back to 27.
        coming->setPosition(holder->getContentSize().width / 2, kBoardRollTop);
        coming->setVisible(true);
        coming->runAction(Sequence::create(MoveBy::create(kRollDropShare * stepTime_, {0, -kRollDrop}),
                                           MoveBy::create(kRollSettleSeconds, {0, kRollSettle})));
    }
    ++rollIndex_;
    Audio::getInstance()->playEffect(kTurnSound);
}

// Takes the grade and the step time from the last showBoards. The board has no tag and is not
// counted in boards_, so gradeRoll does not touch it.
void MatchBMRoomInfo::gradeNew(eng::Node* holder) {
    if (!holder) return;
    eng::RefPtr<eng::Node> board = getRoomNumBoard(grade_);
    board->setPosition(holder->getContentSize().width / 2, kBoardRollTop);
    holder->addChild(board, kBoardZ);
    board->runAction(Sequence::create(MoveBy::create(kRollDropShare * stepTime_, {0, -kRollDrop}),
                                      MoveBy::create(kRollSettleSeconds, {0, kRollSettle})));
}

// Gives a node in every case: without the board's picture an empty one carries the digit. The
// callers use the result unchecked.
eng::RefPtr<eng::Node> MatchBMRoomInfo::getRoomNumBoard(int grade) const {
    eng::RefPtr<eng::Node> board = eng::Sprite::createWithSpriteFrameName(kBoardPicture);
    if (!board) board = eng::Node::create();
    board->setAnchorPoint(anchor::kMiddleTop);
    if (eng::RefPtr<eng::AtlasLabel> digit = MyPixoUtils::addLabelAtlas(
            board.get(), std::to_string(MatchDeskInfo::gradeDigit(grade)), kBoardFont, kBoardGlyphW, kBoardGlyphH, U'0',
            {board->getContentSize().width / 2, kBoardDigitY}, anchor::kMiddle, 0, -1))
        digit->setScale(kBoardDigitScale);
    return board;
}

void MatchBMRoomInfo::menuBM() {
    if (hall_) hall_->signUp();
}

} // namespace hall::tournament
