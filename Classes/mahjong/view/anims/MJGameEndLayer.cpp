// The end-of-hand result panel: built step by step from the kept end record, then its count-up, its countdown and
// its buttons.
#include "mahjong/view/anims/MJGameEndLayer.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include <cstdlib>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJCardStand.h"
#include "mahjong/view/MJGameLayer.h"
#include "mahjong/view/MJTileArt.h"
#include "mahjong/view/seats/MJGameUserManage.h"
#include "mahjong/view/shop/MJAddCSNum.h"
#include "table/EndPanelParts.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
const char* const kGround = "game_end_bg2.png";
const char* const kMusic = "gamebg.mp3";
const char* const kWonLight = "cq_dh_05.png";
const char* const kFanMark = "game_end_txt_01.png";
const char* const kBand = "game_end_js_yl01.png";
const char* const kRowPlate = "game_end_bg1.png";
const char* const kFanName = "game_end_fx_%02d.png";
const char* const kTileLight = "game_end_light.png";
const char* const kTip = "game_end_lhf_tip.png";
const char* const kBlink = "game_end_bt_02a.png";
const char* const kClose = "game_end_off.png";

struct Font {
    const char* file;
    int width, height;
};
// Width and height are the cell of one digit in the strip; digits() cuts the strip by them,
// starting at the character 0.
constexpr Font kTotalFont{"fonts/game_end_txt_05.png", 34, 39};
constexpr Font kSmallFont{"fonts/game_end_txt_06.png", 14, 23};
constexpr Font kWonFont{"fonts/game_end_txt_07.png", 32, 39};
constexpr Font kLostFont{"fonts/game_end_txt_10.png", 32, 39};
constexpr Font kCountUpFont{"fonts/game_end_txt_07_1.png", 32, 57};
constexpr Font kCountdownOnline{"fonts/game_end_txt_08.png", 16, 24};
constexpr Font kCountdownOffline{"fonts/game_end_txt_11.png", 16, 24};

enum Z : int { GroundZ = 0, EffectZ = 6, BandZ = 7, InfoZ = 8, BlinkZ = 9 };

// Names ending in Lift are added to the middle height of the screen. Those ending in Drop are
// subtracted, kGoldDrop from the gold line and the others from the middle height, so the panel
// stays centred on any screen height.
constexpr float kFormulaLeft = 274, kFormulaLift = 90, kTotalWidth = 90, kBeforeBei = 2, kAfterBei = 3;
constexpr float kGoldLift = 92, kGoldLeft = 526, kGoldRight = 734, kGoldWidth = 200, kGoldDrop = 15, kCoinGap = 2;
constexpr float kTilesLift = 16, kMeldStep = 94, kWinTileGap = 20;
constexpr float kRowNameX = 20, kRowValueX = 144;
constexpr float kScrollLeft = 258, kScrollDrop = 115;
constexpr float kFigureStart = -200, kFigureRest = 10, kFigureOver = 28;
constexpr float kStampX = 440, kStampLift = 186;
constexpr float kBankruptInset = 80;
constexpr float kButtonDrop = 142, kBlinkDrop = 132, kLeftX = 350, kRightX = 578, kCountdownY = 38;
constexpr float kTipX = 620, kTipDrop = 136;
constexpr float kCloseInset = 8, kCloseTop = 6;
constexpr int kWealthFull = 100;

eng::RefPtr<eng::Sprite> frame(const char* name) { return eng::Sprite::createWithSpriteFrameName(name); }

eng::RefPtr<eng::AtlasLabel> digits(const Font& font, int value) {
    return eng::AtlasLabel::create(std::to_string(value), font.file, font.width, font.height, U'0');
}

// The content size does not include the node's scale, so anything placed after a shrunk node has
// to go by this width.
float widthOf(const eng::Node& node) { return node.getContentSize().width * node.getScaleX(); }

// Shrinks the node to the width when it is wider.
void fitWidth(eng::Node& node, float width) {
    // Both axes shrink alike and a narrower node is never enlarged. A width of zero or less leaves
    // the node as it is, which covers a formula that has used up the space for the gold.
    if (node.getContentSize().width > width && width > 0) node.setScale(width / node.getContentSize().width);
}
} // namespace

bool MJGameEndLayer::init(MJGameLogic* logic, MJGameLayer* table) {
    // The logic is required because the record, the chair and the messages come through it. The
    // table may be null, and its uses in the panel check for that.
    if (!eng::Layer::init() || !logic) return false;
    logic_ = logic;
    table_ = table;
    listenToTouches(true);
    // The visible size must be known before initBackground, since the build steps place their
    // pieces from it.
    visible_ = eng::Director::instance().getVisibleSize();
    initBackground();
    setGameEndInfo();
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(kMusic, true);
    return true;
}

// The record is read from the logic on each call and not copied into the panel, so a replaced
// lastEnd would show up in later reads.
const HandEnd& MJGameEndLayer::record() const { return logic_->getGameLogicData().lastEnd; }
bool MJGameEndLayer::offline() const { return GameData::getInstance()->getOffLine(); }
bool MJGameEndLayer::privateRoom() const { return GameData::getInstance()->getIsSiRenRoom(); }

eng::AtlasLabel* MJGameEndLayer::getGoldLabel() const { return getChildByTag<eng::AtlasLabel>(Tag::Gold); }
eng::AtlasLabel* MJGameEndLayer::getCountUpLabel() const { return getChildByTag<eng::AtlasLabel>(Tag::CountUp); }

void MJGameEndLayer::setGameEndInfo() {
    // The chair and the result come first because the steps below pick their pictures, fonts and
    // buttons by them. A winner other than my chair is shown as a loss.
    myChair_ = logic_->getMyChairID();
    won_ = record().winner == myChair_;
    table::EndPanelParts::playResult(won_);
    initEffect();
    initTitle();
    initBaseInfoBg();
    // The gold is placed after the formula because it starts where the formula ends when that runs
    // long.
    initMyGold(initWinnerBeiShu());
    initWinnerCard();
    initWinnerFan();
    initPoChanTag();
    initMenu();
    // The countdown hangs on the left button, so the menu has to exist by now.
    initCountdown();
}

void MJGameEndLayer::initBackground() {
    if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(kGround)) {
        ground->setPosition(visible_.width / 2, visible_.height / 2);
        addChild(ground, Z::GroundZ);
    }
}

void MJGameEndLayer::initEffect() {
    const float h2 = visible_.height / 2;
    if (won_) {
        if (eng::RefPtr<eng::Sprite> light = frame(kWonLight)) {
            light->setPosition(visible_.width / 2, h2 + kStampLift);
            light->setScale(1.45f);
            addChild(light, Z::EffectZ);
            // Half a turn in 4 seconds, repeated without end, gives a full turn every 8 seconds.
            light->runAction(eng::RepeatForever::create(eng::RotateBy::create(4, 180)));
        }
        return;
    }
    struct Cloud {
        const char* name;
        float x, lift, dx1, t1, dx2, t2;
    };
    // Each cloud drifts one way, then back past or short of its start, and stays there: the first
    // goes from x 270 to 320 and rests at 250.
    for (const Cloud& c :
         {Cloud{"game_end_yun01.png", 270, 162, 50, 0.5f, -70, 1}, Cloud{"game_end_yun02.png", 368, 155, -60, 1, 30, 1},
          Cloud{"game_end_yun03.png", 486, 145, -36, 0.8f, 80, 1.2f}})
        if (eng::RefPtr<eng::Sprite> cloud = frame(c.name)) {
            cloud->setAnchorPoint({0, 0});
            cloud->setPosition(c.x, h2 + c.lift);
            addChild(cloud, Z::EffectZ + 1);
            cloud->runAction(
                eng::Sequence::create(eng::MoveBy::create(c.t1, {c.dx1, 0}), eng::MoveBy::create(c.t2, {c.dx2, 0})));
        }
    for (auto [x, lift, first] : {std::tuple{300.0f, 140.0f, true}, std::tuple{360.0f, 122.0f, false}})
        if (eng::RefPtr<eng::Sprite> rain = frame("game_end_yu01.png")) {
            rain->setAnchorPoint({0, 1});
            rain->setPosition(x, h2 + lift);
            addChild(rain, Z::EffectZ);
            // The jump back undoes the fall exactly, so the endless repeat does not creep down the
            // screen. Both sheets have the same 0.41 second cycle, but the first begins with the
            // wait and so falls 0.1 seconds behind the second.
            eng::RefPtr<eng::FiniteTimeAction> fall = eng::MoveBy::create(0.3f, {0, -232});
            eng::RefPtr<eng::FiniteTimeAction> back = eng::MoveBy::create(0.01f, {0, 232});
            eng::RefPtr<eng::FiniteTimeAction> wait = eng::DelayTime::create(0.1f);
            rain->runAction(eng::RepeatForever::create(first ? eng::Sequence::create(wait, fall, back)
                                                             : eng::Sequence::create(fall, back, wait)));
        }
}

void MJGameEndLayer::initTitle() {
    const float h2 = visible_.height / 2;
    if (eng::RefPtr<eng::Sprite> figure = frame(won_ ? "game_common_girl.png" : "game_end_ch1.png")) {
        figure->setAnchorPoint({0, 0.5f});
        figure->setPosition(kFigureStart, h2);
        addChild(figure, Z::InfoZ, Tag::Figure);
        // The figure slides in from beyond the left edge, overshoots to x 28 and settles at 10.
        figure->runAction(eng::Sequence::create(eng::EaseOut::create(eng::MoveTo::create(0.4f, {kFigureOver, h2}), 2),
                                                eng::MoveTo::create(0.2f, {kFigureRest, h2})));
    }
    if (eng::RefPtr<eng::Sprite> stamp = frame(won_ ? "game_end_js_yl14.png" : "game_end_lost.png")) {
        stamp->setPosition(kStampX, h2 + kStampLift);
        stamp->setScale(1.3f);
        addChild(stamp, Z::InfoZ, Tag::Stamp);
        stamp->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3f, 1), eng::ScaleTo::create(0.1f, 1.1f),
                                               eng::ScaleTo::create(0.1f, 1)));
    }
}

void MJGameEndLayer::initBaseInfoBg() {
    eng::RefPtr<eng::Scale9Sprite> band = eng::Scale9Sprite::createWithSpriteFrameName(kBand, {0, 8, 32, 16});
    if (!band) return;
    band->setPreferredSize({800, 258});
    band->setPosition(visible_.width / 2, visible_.height / 2);
    // The band starts as a flat strip a fifth of its height and opens vertically to full size; the
    // width stays at full scale throughout.
    band->setScale(1, 0.2f);
    addChild(band, Z::BandZ);
    band->runAction(eng::ScaleTo::create(0.3f, 1));
}

eng::RefPtr<eng::AtlasLabel> MJGameEndLayer::getFanShuNum(int value) const { return digits(kSmallFont, value); }

// The formula: [sum 番 × multiplier 倍 =] total 番, left to right; the row's end.
float MJGameEndLayer::initWinnerBeiShu() {
    const HandEnd& end = record();
    const float y = visible_.height / 2 + kFormulaLift;
    float x = kFormulaLeft;
    // x is the running left edge for the next piece. A picture that is missing is skipped together
    // with its gap, so the rest closes up. Pieces need their final scale before they come here,
    // because x advances by the scaled width.
    auto put = [&](const eng::RefPtr<eng::Node>& piece, float gapBefore) {
        if (!piece) return;
        x += gapBefore;
        piece->setAnchorPoint({0, 0.5f});
        piece->setPosition(x, y);
        x += widthOf(*piece);
        addChild(piece, Z::InfoZ, Tag::Formula);
    };
    // The product is taken in 64 bits, which is why its label is built below directly and not
    // through getFanShuNum, whose parameter is an int.
    const std::int64_t multiplier = std::int64_t{end.factor1} * end.factor2;
    // With a multiplier of 1 the sum and the product would say the same thing twice, so just the
    // total is shown.
    if (multiplier > 1) {
        put(getFanShuNum(end.fanSum), 0);
        put(frame(kFanMark), 0);
        put(frame("game_end_txt_04.png"), 0);
        put(eng::AtlasLabel::create(std::to_string(multiplier), kSmallFont.file, kSmallFont.width, kSmallFont.height,
                                    U'0'),
            0);
        put(frame("game_end_bt_bei.png"), kBeforeBei);
        put(frame("game_end_txt_03.png"), kAfterBei);
    }
    if (eng::RefPtr<eng::AtlasLabel> total = digits(kTotalFont, end.fanTotal)) {
        // The total is shrunk before put() measures it: three digits of 34 make 102, which is
        // scaled by 90 / 102 to fit.
        fitWidth(*total, kTotalWidth);
        put(total, 0);
    }
    put(frame(kFanMark), 0);
    return x;
}

void MJGameEndLayer::initMyGold(float formulaEnd) {
    const HandEnd& end = record();
    const float y = visible_.height / 2 + kGoldLift;
    // A formula ending at 480 leaves the gold at 526 with up to 200 for the digits; one ending at
    // 560 pushes it to 560 and leaves 734 - 560 = 174.
    const bool pastLeft = formulaEnd > kGoldLeft;
    const float x = pastLeft ? formulaEnd : kGoldLeft;
    const float maxWidth = pastLeft ? kGoldRight - x : kGoldWidth;
    // The mask keeps the index at 0 or 1, the two chairs of this table.
    const std::int64_t change = end.goldChange[static_cast<std::size_t>(myChair_ & 1)];
    // The amount is shown without a sign, as the caption and font already tell a win from a loss.
    // It is held to the int range because amount_ and the count-up work in int.
    amount_ = static_cast<int>(std::min<std::int64_t>(change < 0 ? -change : change, INT32_MAX));
    float left = x;
    if (eng::RefPtr<eng::Sprite> caption = frame(won_ ? "game_end_txt_02.png" : "game_end_txt_09.png")) {
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(x, y);
        addChild(caption, Z::InfoZ);
        left += widthOf(*caption);
    }
    eng::RefPtr<eng::AtlasLabel> gold = digits(won_ ? kWonFont : kLostFont, amount_);
    if (!gold) return;
    gold->setAnchorPoint({0, 0});
    gold->setPosition(left, y - kGoldDrop);
    // The number is fitted before the coin is placed, since the coin stands right after its scaled
    // width.
    fitWidth(*gold, maxWidth);
    addChild(gold, Z::InfoZ, Tag::Gold);
    if (eng::RefPtr<eng::Sprite> coin = frame(won_ ? "game_end_bt_cion.png" : "game_end_bt_cion1.png")) {
        coin->setAnchorPoint({0, 0});
        coin->setPosition(left + widthOf(*gold) + kCoinGap, y - kGoldDrop);
        addChild(coin, Z::InfoZ);
    }
    // A loss shows its amount at once; the count-up below is for wins.
    if (!won_) return;
    countStep_ = end::countUpStep(amount_);
    countValue_ = countStep_;
    eng::RefPtr<eng::AtlasLabel> running = digits(kCountUpFont, countValue_);
    // Leaving here, before the static label is hidden, keeps the amount visible when the running
    // label cannot be made.
    if (!running) return;
    running->setScale(gold->getScale());
    running->setAnchorPoint({0, 0.5f});
    // The running digits are taller than the static ones, 57 against 39, so they are centred on
    // the static label's height and share its scale.
    running->setPosition(left, y - kGoldDrop + gold->getContentSize().height * gold->getScaleY() / 2);
    addChild(running, Z::InfoZ, Tag::CountUp);
    gold->setVisible(false);
    schedule([this](float) { countUpTick(); }, kTick, "count-up");
}

void MJGameEndLayer::countUpTick() {
    // The running label already shows the first step, so the first tick moves to the second. For
    // 95 it shows 9, then 18 up to 90, and the tick that reaches 99 ends the count.
    countValue_ += countStep_;
    eng::AtlasLabel* running = getCountUpLabel();
    if (countValue_ < amount_ && running) {
        running->setText(std::to_string(countValue_));
        return;
    }
    // This point is also reached when the running label is gone, so the timer cannot go on without
    // a label and the real amount still appears.
    unschedule("count-up");
    removeChildByTag(Tag::CountUp);
    if (eng::AtlasLabel* gold = getGoldLabel()) gold->setVisible(true);
}

void MJGameEndLayer::initWinnerCard() {
    const EndHand& hand = record().winnerHand;
    const float y = visible_.height / 2 + kTilesLift;
    float x = kFormulaLeft;
    auto put = [&](const eng::RefPtr<eng::Node>& piece) -> eng::Node* {
        if (!piece) return nullptr;
        piece->setAnchorPoint({0, 0});
        piece->setPosition(x, y);
        addChild(piece, Z::InfoZ, Tag::WinnerTiles);
        return piece.get();
    };
    for (int m = 0; m < end::meldCount(hand); ++m) {
        put(MJCardStand::create(hand.melds[static_cast<std::size_t>(m)], true, false));
        // A meld takes a fixed step even if its node could not be made, while a loose tile
        // advances x by its own width and only when it exists. With two melds the loose tiles
        // start at 274 + 2 * 94 = 462.
        x += kMeldStep;
    }
    for (int i = 0; i < end::tileCount(hand); ++i)
        if (eng::Node* tile = put(tileNode(TileFamily::Stand, hand.tiles[static_cast<std::size_t>(i)])))
            x += tile->getContentSize().width;
    // The gap sets the winning tile apart from the hand.
    x += kWinTileGap;
    if (eng::Node* winning = put(tileNode(TileFamily::Stand, record().winningTile)))
        if (eng::RefPtr<eng::Sprite> light = frame(kTileLight)) {
            // The light is a child of the tile, so its position is in the tile's own coordinates
            // and it follows the tile.
            light->setPosition(winning->getContentSize().width / 2, winning->getContentSize().height / 2);
            winning->addChild(light, 2);
        }
}

int MJGameEndLayer::getBeiShuByFanType(int index) const {
    // Rows 1 and 59 are the ones fanRows adds itself; their values stand in the record and not in
    // the logic's table. For 59 the low byte of streakFan counts, so 259 would show as 3.
    if (index == 1) return record().winnerFlowers;
    if (index == end::kStreakRow) return static_cast<std::uint8_t>(record().streakFan & 0xff);
    return logic_->getBeiShuByFanType(index);
}

eng::RefPtr<eng::Node> MJGameEndLayer::getWinnerFanItem(int index) const {
    eng::RefPtr<eng::Sprite> plate = frame(kRowPlate);
    // Without the plate there is no row, and callers skip the null. A missing title, number or
    // mark just leaves its spot on the plate empty.
    if (!plate) return nullptr;
    const float mid = plate->getContentSize().height / 2;
    // The name is a picture chosen by the index in two digits: 7 gives game_end_fx_07.png.
    if (eng::RefPtr<eng::Sprite> title = frame(printed(kFanName, index).c_str())) {
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(kRowNameX, mid);
        plate->addChild(title);
    }
    float x = kRowValueX;
    if (eng::RefPtr<eng::AtlasLabel> value = getFanShuNum(getBeiShuByFanType(index))) {
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(x, mid);
        x += widthOf(*value);
        plate->addChild(value);
    }
    if (eng::RefPtr<eng::Sprite> mark = frame(kFanMark)) {
        mark->setAnchorPoint({0, 0.5f});
        mark->setPosition(x, mid);
        plate->addChild(mark);
    }
    return plate;
}

void MJGameEndLayer::initWinnerFan() {
    const std::vector<int> rows = end::fanRows(record());
    const int n = static_cast<int>(rows.size());
    const float h = visible_.height;
    auto grow = [](eng::Node& row, const end::RowPlace& at) {
        // A grow time of 0 marks a row to show at once, so it must not be narrowed first: no
        // action would widen it again.
        if (at.grow <= 0) return;
        row.setScale(0.3f, 1);
        row.runAction(eng::Sequence::create(eng::DelayTime::create(at.delay), eng::ScaleTo::create(at.grow, 1)));
    };
    if (n <= end::kDirectRows) {
        for (int j = 0; j < n; ++j)
            if (eng::RefPtr<eng::Node> row = getWinnerFanItem(rows[static_cast<std::size_t>(j)])) {
                const end::RowPlace at = end::rowPlace(j, n, h);
                // In the direct layout y is the row's top edge, hence the upper left anchor; in
                // the scroll content y is the bottom edge and the anchor is the lower left.
                row->setAnchorPoint({0, 1});
                row->setPosition(at.x, at.y);
                grow(*row, at);
                addChild(row, Z::InfoZ, Tag::Rows);
            }
        return;
    }
    eng::RefPtr<eng::Node> content = eng::Node::create();
    content->setAnchorPoint({0, 0});
    content->setContentSize({end::kScrollWidth, end::contentHeight(n)});
    for (int j = n - 1; j >= 0; --j)
        if (eng::RefPtr<eng::Node> row = getWinnerFanItem(rows[static_cast<std::size_t>(j)])) {
            // The place depends on j and not on the order of adding, so a row that could not be
            // made leaves its place empty and moves no other.
            const end::RowPlace at = end::rowPlace(j, n, h);
            row->setAnchorPoint({0, 0});
            row->setPosition(at.x, at.y);
            grow(*row, at);
            content->addChild(row, 0, Tag::Rows);
        }
    eng::RefPtr<eng::ScrollView> scroll = eng::ScrollView::create({end::kScrollWidth, end::kScrollHeight}, content);
    if (!scroll) return;
    scroll->setDirection(eng::ScrollView::Direction::Vertical);
    scroll->setAnchorPoint({0, 0});
    scroll->setPosition(kScrollLeft, h / 2 - kScrollDrop);
    // Content is measured from the bottom, so the offset is negative to bring its top into view: 7
    // rows are 160 high and give 120 - 160 = -40.
    scroll->setContentOffset({0, end::kScrollHeight - end::contentHeight(n)});
    addChild(scroll, Z::InfoZ, Tag::Scroll);
}

void MJGameEndLayer::initPoChanTag() {
    if (!record().paidOut) return;
    eng::RefPtr<eng::Sprite> stamp = frame(won_ ? "game_end_2.png" : "game_end_1.png");
    if (!stamp) return;
    stamp->setPosition(visible_.width - kBankruptInset, visible_.height / 2 - kScrollDrop);
    // The stamp waits unseen at double size, fades in after half a second and then shrinks onto
    // the panel.
    stamp->setOpacity(0);
    stamp->setScale(2);
    addChild(stamp, Z::InfoZ, Tag::Bankrupt);
    stamp->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.5f), eng::FadeIn::create(0.1f), eng::ScaleTo::create(0.12f, 1)));
}

void MJGameEndLayer::initMenu() {
    const float h2 = visible_.height / 2;
    const bool owner = static_cast<std::int64_t>(UserData::getInstance()->getId()) ==
                       static_cast<std::int64_t>(logic_->getPrivateGameData().ownerId);
    // The choice is kept in a member because initCountdown needs the countdown's x for the left
    // button that was picked.
    buttons_ = end::endButtons(offline(), won_, privateRoom(), owner);
    const bool restricted = UserData::getInstance()->getisCheck();
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    auto item = [this](const char* picture, eng::Vec2 anchor, eng::Vec2 at, end::EndAction action) {
        // The action is captured by value, so each button keeps its own after this function has
        // returned.
        return MyPixoUtils::addMenuItemSprite(picture, anchor, at, [this, action](eng::MenuItem*) { press(action); });
    };
    if (eng::RefPtr<eng::MenuItem> close =
            MyPixoUtils::addMenuItemSprite(kClose, {1, 1}, {visible_.width - kCloseInset, visible_.height - kCloseTop},
                                           [this](eng::MenuItem*) { menuClose(); })) {
        close->setTag(Tag::CloseButton);
        menu->addItem(close);
    }
    if (eng::RefPtr<eng::MenuItem> left =
            item(buttons_.left, {0.5f, 1}, {kLeftX, h2 - kButtonDrop}, buttons_.leftAction)) {
        left->setTag(Tag::LeftButton);
        menu->addItem(left);
    }
    if (eng::RefPtr<eng::MenuItem> right =
            item(buttons_.right, {0.5f, 1}, {kRightX, h2 - kButtonDrop}, buttons_.rightAction)) {
        right->setTag(Tag::RightButton);
        // A restricted user still has the close and left buttons; the right one stays in the menu
        // but hidden, and its blinking frame is not made.
        right->setVisible(!restricted);
        menu->addItem(right);
    }
    addChild(menu, Z::InfoZ, Tag::Menu);
    if (buttons_.blink && !restricted)
        if (eng::RefPtr<eng::Sprite> blink = frame(kBlink)) {
            blink->setAnchorPoint({0.5f, 1});
            // The frame's top edge is 10 above the button's, as it runs round the button.
            blink->setPosition(kRightX, h2 - kBlinkDrop);
            addChild(blink, Z::BlinkZ, Tag::Blink);
            blink->runAction(eng::RepeatForever::create(eng::Sequence::create(
                eng::FadeTo::create(0.3f, 0), eng::DelayTime::create(0.1f), eng::FadeTo::create(0.3f, 255))));
        }
}

void MJGameEndLayer::initCountdown() {
    seconds_ = record().continueSeconds;
    auto* menu = getChildByTag<eng::Menu>(Tag::Menu);
    eng::Node* left = menu ? menu->getChildByTag(Tag::LeftButton) : nullptr;
    // Without a left button no timer starts, and the panel then waits for the close button or the
    // right one.
    if (!left) return;
    const Font& font = offline() ? kCountdownOffline : kCountdownOnline;
    if (eng::RefPtr<eng::AtlasLabel> label = digits(font, seconds_)) {
        label->setAnchorPoint({0.5f, 0.5f});
        // The label is the button's child, so these coordinates are inside the button.
        label->setPosition(buttons_.countdownX, kCountdownY);
        left->addChild(label, 1, Tag::Countdown);
    }
    schedule([this](float) { continueTimeRun(); }, kSecond, "countdown");
}

void MJGameEndLayer::continueTimeRun() {
    --seconds_;
    auto* menu = getChildByTag<eng::Menu>(Tag::Menu);
    eng::Node* left = menu ? menu->getChildByTag(Tag::LeftButton) : nullptr;
    auto* label = left ? left->getChildByTag<eng::AtlasLabel>(Tag::Countdown) : nullptr;
    // The label shows 0 at the end but no negative number, which a record with 0 seconds would
    // produce on the first tick.
    if (seconds_ >= 0 && label) label->setText(std::to_string(seconds_));
    if (seconds_ > 0) return;
    unschedule("countdown");
    // Online, the countdown presses continue by itself: from 3 the label shows 2, 1, 0 and the
    // third tick continues. Offline, the timer just stops and the panel stays until a button is
    // pressed.
    if (!offline()) menuContinue();
}

void MJGameEndLayer::press(end::EndAction action) {
    switch (action) {
    case end::EndAction::Continue:
        return menuContinue();
    case end::EndAction::GoOnline:
        return menuGoToOnline();
    case end::EndAction::Dissolve:
        return menuJieSanRoom();
    case end::EndAction::Wealth:
        return menuBaiCaiShen();
    case end::EndAction::WealthNone:
        return menuBaiCaiShenNone();
    }
}

// --- the buttons ---

bool MJGameEndLayer::bankruptCheck() { return table::EndPanelParts::bankruptShop(logic_->getBankruptInfo(), table_); }

void MJGameEndLayer::close() {
    if (closed_) return;
    // The flag is set before anything else, so a second press or a call back into the panel during
    // the removal ends at the check above.
    closed_ = true;
    unscheduleAllCallbacks();
    // This reference keeps the panel alive to the end of the function, even if cleanGameLayer
    // takes it off its parent and the parent held the last one.
    eng::RefPtr<eng::Node> keep(this);
    if (table_) table_->cleanGameLayer(static_cast<int>(TableTag::GameEnd));
    removeFromParent();
}

void MJGameEndLayer::menuClose() {
    if (closed_) return;
    // The result is not used: the panel closes either way, and in a private room the message goes
    // out as well.
    bankruptCheck();
    if (privateRoom()) logic_->getGameMsg()->sendZhunBeiMsg();
    close();
}

void MJGameEndLayer::closedByBackKey(MJGameLogic& logic) {
    // The private room message of menuClose for a panel closed by the back key. It works from the
    // logic passed in and uses no member of the panel.
    if (GameData::getInstance()->getIsSiRenRoom()) logic.getGameMsg()->sendZhunBeiMsg();
}

void MJGameEndLayer::menuContinue() {
    // Both the button and the countdown lead here, so this check keeps the message from being sent
    // twice.
    if (closed_) return;
    if (logic_->isMyGoldCanZhunBei()) {
        logic_->getGameMsg()->sendZhunBeiMsg();
        if (MJTableView* view = logic_->getView()) view->waitInitStatus(WaitState::kNone, false);
        if (table_) {
            if (MJGameUserManage* seats = table_->getMJGameUserManage()) seats->gameContinue();
            MJAddCSNum* wealth = table_->getAddCSNum();
            // The wealth counter's gold action runs only for a hand won online, and only while the
            // table has that counter.
            if (won_ && !logic_->getOfflineMode() && wealth) wealth->addUserGoldAction();
        }
    } else if (!bankruptCheck() && table_) {
        // The dialog is the last resort, shown when the gold is too low and bankruptCheck has
        // reported false.
        table_->displayGoldNotEnoughDialog(textFor("game_gold_not_enough"));
    }
    close();
}

void MJGameEndLayer::menuBaiCaiShen() {
    if (closed_) return;
    // Below 100 the press asks the server side for progress, with the counter's flag set before
    // the request goes out; from 100 on it opens the layer. Either way the panel closes and
    // sendZhunBeiMsg is not called.
    if (logic_->getCSNumProgress() < kWealthFull) {
        if (table_)
            if (MJAddCSNum* wealth = table_->getAddCSNum()) wealth->setisAddCSnum(true);
        logic_->getGameMsg()->reqAddCSNumMsg();
    } else if (table_)
        table_->displayBCSLayer();
    close();
}

void MJGameEndLayer::menuBaiCaiShenNone() {
    // In a private room this button does nothing. Elsewhere it flashes a tip, and the panel stays
    // open with its countdown still running.
    if (privateRoom()) return;
    table::EndPanelParts::flashTip(*this, kTip, {kTipX, visible_.height / 2 - kTipDrop}, {0.5f, 0}, Z::InfoZ, Tag::Tip);
}

void MJGameEndLayer::menuJieSanRoom() {
    // Only the request is sent here; the panel is not closed by this press.
    if (privateRoom()) logic_->getGameMsg()->sendDissolveRoomMsg();
}

void MJGameEndLayer::menuGoToOnline() { EventController::getInstance()->enterMJGameQuick(); }

} // namespace hall::mahjong
