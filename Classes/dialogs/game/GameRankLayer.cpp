// The rank panel's frame, list and rows, its slide in and out, and its leaving by timer, touch or dismissal.
#include "dialogs/game/GameRankLayer.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include <algorithm>
#include <cstdio>

namespace hall {

namespace {

// Shows a copy of the last top list in a panel that slides in from the right, with the player's
// own entry under a scrolling list. The layer takes the list and its kind at init, builds the
// panel beyond the right edge and starts the slide and a short timer. The kind picks the title and
// the value, icon and font of the rows. The timer and an outside touch both leave through
// slideOut, which removes the layer after its move; dismiss removes it without one.
constexpr long long kWan = 10000;
constexpr long long kYi = 100000000;
// Well above kWan, so the shortest "w" text is "10w"; 10000 itself is still written "10,000".
constexpr long long kFullBelow = 100000;

using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;

// The timer is started and cancelled under this one key, so both places must use the same
// constant.
constexpr const char* kShortTimeKey = "GameRankLayer.shortTime";

// The panel.
constexpr const char* kPanelFrame = "game_phb_10.png";
constexpr eng::Rect kPanelInsets{22, 22, 1, 1};
constexpr const char* kListGround = "ttz_talk_bg_3.png";
constexpr eng::Rect kListGroundInsets{16, 16, 1, 1};
constexpr int kListZ = 1;

// Inside a row: the rank mark, the head, and the nickname above the value.
constexpr const char* kRowGround = "game_phb_4.png";
constexpr const char* kRankNumberGround = "game_phb_6.png";
constexpr const char* kOwnRankNumberGround = "game_phb_7.png";
constexpr const char* kUnranked = "game_phb_8.png";
constexpr const char* kRankDigits = "fonts/game_phb_11.png";
constexpr int kRankDigitWidth = 16, kRankDigitHeight = 20;
// The medal pictures are game_phb_1 to game_phb_3, named by the rank itself. The next number,
// game_phb_4, is the row's ground, so raising this alone would show that ground as a medal.
constexpr int kMedals = 3;
constexpr eng::Vec2 kRankAt{26, 30};
constexpr float kUnrankedScale = 0.8f;
constexpr float kRankNumberScale = 0.8f;

constexpr const char* kHeadMask = "game_user_head_zz.png";
constexpr int kStockFaces = 3; // lob_men_0..2 and lob_women_0..2
constexpr int kTopFrameLevel = 4;
constexpr int kTopVipLevel = 11; // badges 0..10 stand for the levels 1..11
constexpr eng::Vec2 kHeadAt{72, 30};
constexpr float kHeadScale = 0.4f;            // the 106-unit frame comes out about 42 units wide
constexpr eng::Vec2 kVipBadgeOffset{38, -34}; // from the head's centre, before the head's scale
enum class HeadZ : int { Picture = 1, Frame = 2, Badge = 3 };

constexpr float kTextLeft = 98;
constexpr float kNicknameY = 41, kValueY = 18;
constexpr float kNicknameSize = 16;
constexpr eng::Color3B kNicknameColor{110, 52, 20};
constexpr eng::Color3B kOwnNicknameColor{178, 34, 24};
constexpr const char* kGoldIcon = "game_icon_gold.png";
constexpr float kGoldIconScale = 0.7f;
constexpr float kGoldIconGap = 2;
constexpr float kValueRightMargin = 12; // the ground's rim and trim on the right
constexpr const char* kGoldFont = "fonts/game_phb_font_1.fnt";
constexpr const char* kCountFont = "fonts/game_phb_font_2.fnt";

// One source serves all panels and is held outside any of them, so it can be set before a panel
// exists. It starts empty, which callers must check before calling it.
std::function<int()>& statusSource() {
    static std::function<int()> source;
    return source;
}

// The panel's move by `distance` along x, eased in and out on a sine.
eng::RefPtr<eng::ActionInterval> slide(float distance) {
    return eng::EaseSineInOut::create(eng::MoveBy::create(GameRankLayer::kSlideSeconds, eng::Vec2(distance, 0)));
}

const char* titleOf(RankKind kind) {
    switch (kind) {
    case RankKind::Wins:
        return "game_phb_9.png";
    case RankKind::TopUps:
        return "game_phb_13.png";
    default:
        return "game_phb_12.png";
    }
}

} // namespace

RankKind rankKindOf(int topId) {
    if (topId == 1) return RankKind::Wins;
    if (topId == 2) return RankKind::TopUps;
    return RankKind::WinningHands;
}

// The division drops the remainder, so amounts are rounded down: 99999 gives "99,999", 123456
// gives "12w", 99999999 gives "9999w" and 250000000 gives "2y". Negative amounts take the first
// branch, whatever their size.
std::string rankAmountText(long long amount) {
    if (amount < kFullBelow) return StringFormat::intsert(amount, 3, ",");
    if (amount < kYi) return printed("%lldw", amount / kWan);
    return printed("%lldy", amount / kYi);
}

// --- a row ---

eng::RefPtr<GameRankRow> GameRankRow::create(const RankItem& item, RankKind kind, bool own) {
    return eng::make<GameRankRow>(item, kind, own);
}

// The kind and the own flag are stored before the parts are added, because addRank, addNickname
// and addValue choose their pictures, colours and fonts by them.
bool GameRankRow::init(const RankItem& item, RankKind kind, bool own) {
    if (!Node::init()) return false;
    kind_ = kind;
    own_ = own;
    setContentSize(kSize);
    MyPixoUtils::addImageWithFrameName(this, kRowGround, eng::Vec2(kSize.width / 2, kSize.height / 2), kMiddle, 0,
                                       int(Tag::Ground));
    addRank(item.Index);
    addHead(item);
    addNickname(item.NickName);
    addValue(item);
    return true;
}

// A face outside 0 to 2 falls back to face 0, so the name always belongs to a stock picture:
// gender 1 with face 5 gives lob_women_0.jpg.
std::string GameRankRow::headPicture(int gender, int faceId) {
    const int face = faceId >= 0 && faceId < kStockFaces ? faceId : 0;
    return printed(gender != 0 ? "lob_women_%d.jpg" : "lob_men_%d.jpg", face);
}

// The kind decides first, and the level counts only for kinds outside 1 to 5. There, levels below
// 1 share the frame of level 1 and levels above 4 that of level 4: level 7 gives
// game_user_head_box_4.png.
std::string GameRankRow::headFrame(int vipKind, int vipLevel) {
    switch (vipKind) {
    case 2:
    case 4:
        return "game_user_head_box_a.png";
    case 1:
    case 3:
        return "game_user_head_box_b.png";
    case 5:
        return "game_user_head_box_c.png";
    default:
        break;
    }
    if (vipLevel < 1) return "game_user_head_box_1.png";
    return printed("game_user_head_box_%d.png", std::min(vipLevel, kTopFrameLevel));
}

// Badge numbers run one behind the levels: level 1 gives lob_vip_v0.png, and level 15 is capped at
// 11 and gives lob_vip_v10.png.
std::string GameRankRow::vipBadge(int vipLevel) {
    if (vipLevel < 1) return {};
    return printed("lob_vip_v%d.png", std::min(vipLevel, kTopVipLevel) - 1);
}

// Only wins read Gold and are shortened; the other kinds write Num as it is. The "y" of a top-up
// therefore follows the plain number and not, as in rankAmountText, units of 10^8.
std::string GameRankRow::valueText(const RankItem& item, RankKind kind) {
    switch (kind) {
    case RankKind::Wins:
        return rankAmountText(item.Gold);
    case RankKind::TopUps:
        return printed("%dy", item.Num);
    default:
        return printed("%df", item.Num);
    }
}

// Ranks 1 to 3 have their medal, other ranks their number on a round ground, the unranked (index -1 or below) a
// plate that says so.
void GameRankRow::addRank(int index) {
    // Index 0 counts as unranked too.
    if (index < 1) {
        auto plate = MyPixoUtils::addImageWithFrameName(this, kUnranked, kRankAt, kMiddle, 1, int(Tag::Rank));
        if (plate) plate->setScale(kUnrankedScale);
        return;
    }
    if (index <= kMedals) {
        MyPixoUtils::addImageWithFrameName(this, printed("game_phb_%d.png", index), kRankAt, kMiddle, 1,
                                           int(Tag::Rank));
        return;
    }
    auto ground = MyPixoUtils::addImageWithFrameName(this, own_ ? kOwnRankNumberGround : kRankNumberGround, kRankAt,
                                                     kMiddle, 1, int(Tag::Rank));
    auto number = MyPixoUtils::addLabelAtlas(this, std::to_string(index), kRankDigits, kRankDigitWidth,
                                             kRankDigitHeight, U'0', kRankAt, kMiddle, 2, int(Tag::RankNumber));
    if (!number || !ground) return;
    // A long number shrinks to stay on its ground.
    const float fit = ground->getContentSize().width / std::max(1.0f, number->getContentSize().width);
    number->setScale(std::min(kRankNumberScale, fit));
}

void GameRankRow::addHead(const RankItem& item) {
    // Picture, frame and badge hang on one scaled node and are placed in its unscaled units. The
    // badge offset (38, -34) thus comes out as (15.2, -13.6) on the row.
    auto head = eng::Node::create();
    head->setPosition(kHeadAt);
    head->setScale(kHeadScale);
    addChild(head, 1, Tag::Head);
    auto picture = eng::Sprite::createWithSpriteFrameName(headPicture(item.Gender, item.FaceID));
    auto mask = eng::Sprite::createWithSpriteFrameName(kHeadMask);
    // If the picture or the mask cannot be had, the head is left out but its frame and badge are
    // still drawn.
    if (picture && mask) {
        // Scaled by width alone, so the picture keeps its proportions under the mask.
        picture->setScale(mask->getContentSize().width / std::max(1.0f, picture->getContentSize().width));
        MyPixoUtils::addCliperSprite(head.get(), picture, mask, eng::Vec2(0, 0), kMiddle, 0, int(HeadZ::Picture));
    }
    MyPixoUtils::addImageWithFrameName(head.get(), headFrame(item.VipType, item.VipLv), eng::Vec2(0, 0), kMiddle,
                                       int(HeadZ::Frame), int(Tag::HeadFrame));
    const std::string badge = vipBadge(item.VipLv);
    if (!badge.empty())
        MyPixoUtils::addImageWithFrameName(head.get(), badge, kVipBadgeOffset, kMiddle, int(HeadZ::Badge),
                                           int(Tag::VipBadge));
}

void GameRankRow::addNickname(const std::string& nickname) {
    std::string shown;
    MyPixoUtils::getStringByLength(shown, nickname, kNicknameChars);
    MyPixoUtils::addLabel(this, eng::Vec2(kTextLeft, kNicknameY), shown, kNicknameSize,
                          own_ ? kOwnNicknameColor : kNicknameColor, kMiddleLeft, int(Tag::Nickname), 1);
}

void GameRankRow::addValue(const RankItem& item) {
    float left = kTextLeft;
    if (kind_ == RankKind::Wins) {
        auto icon = MyPixoUtils::addImageWithFrameName(this, kGoldIcon, eng::Vec2(left, kValueY), kMiddleLeft, 1,
                                                       int(Tag::GoldIcon));
        // The value moves right only by an icon that is really there. An icon 30 wide puts it at
        // 98 + 21 + 2 = 121, which leaves 193 - 12 - 121 = 60 units of room; without an icon the
        // room is 83.
        if (icon) {
            icon->setScale(kGoldIconScale);
            left += icon->getContentSize().width * kGoldIconScale + kGoldIconGap;
        }
    }
    auto value =
        MyPixoUtils::addLabelBMFont(this, valueText(item, kind_), kind_ == RankKind::Wins ? kGoldFont : kCountFont,
                                    eng::Vec2(left, kValueY), kMiddleLeft, 1, int(Tag::Value));
    // A long value shrinks to stay on the row's ground.
    const float room = kSize.width - kValueRightMargin - left;
    if (value && value->getContentSize().width > room) value->setScale(room / value->getContentSize().width);
}

// --- the panel ---

void GameRankLayer::setGameStatusSource(std::function<int()> source) { statusSource() = std::move(source); }

eng::RefPtr<GameRankRow> GameRankLayer::typeWinItem(const RankItem& item, bool own) {
    return GameRankRow::create(item, RankKind::Wins, own);
}

eng::RefPtr<GameRankRow> GameRankLayer::typeChargeItem(const RankItem& item, bool own) {
    return GameRankRow::create(item, RankKind::TopUps, own);
}

eng::RefPtr<GameRankRow> GameRankLayer::typeHuItem(const RankItem& item, bool own) {
    return GameRankRow::create(item, RankKind::WinningHands, own);
}

eng::RefPtr<GameRankRow> GameRankLayer::rowFor(const RankItem& item, bool own) const {
    switch (kind_) {
    case RankKind::Wins:
        return typeWinItem(item, own);
    case RankKind::TopUps:
        return typeChargeItem(item, own);
    default:
        return typeHuItem(item, own);
    }
}

bool GameRankLayer::init() {
    if (!Layer::init()) return false;
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    // The list comes first: the kind is derived from it, and the title and rows built by
    // initRankLayer need both.
    list_ = UserData::getInstance()->topListRsp;
    kind_ = rankKindOf(list_.TopId);
    loadDialogSheets();
    listenToTouches(true);
    initRankLayer();
    setDisplayShortTime(true);
    // The timer starts together with the slide in, so the 3 seconds include its 0.3.
    scheduleOnce([this](float dt) { displayShortTimeEnd(dt); }, kShortDisplaySeconds, kShortTimeKey);
    return true;
}

void GameRankLayer::initRankLayer() {
    // The panel is anchored at its right edge, so one panel width beyond the visible area its left
    // edge just touches the border. With a visible width of 1000 the right edge moves from 1218 to
    // 1000.
    const eng::Vec2 outside =
        visibleOrigin_ + eng::Vec2(visibleSize_.width + kPanelWidth, visibleSize_.height / 2 - kPanelDrop);
    auto panel = MyPixoUtils::add9ImageWithFrameName(this, kPanelFrame, outside, {kPanelWidth, kPanelHeight},
                                                     kPanelInsets, kMiddleRight, int(Z::Panel), int(Tag::Panel));
    if (!panel) return;
    auto listGround =
        MyPixoUtils::add9ImageWithFrameName(panel.get(), kListGround, kListGroundAt, kListGroundSize, kListGroundInsets,
                                            kMiddleBottom, kListZ, int(Tag::ListGround));
    MyPixoUtils::addImageWithFrameName(panel.get(), titleOf(kind_), kTitleAt, kMiddleBottom, kListZ, int(Tag::Title));
    if (listGround) initRankView(*listGround);
    panel->runAction(slide(-kPanelWidth))->setTag(ActionTag::Slide);
}

void GameRankLayer::initRankView(eng::Node& listGround) {
    auto own = rowFor(list_.myInfo, true);
    own->setAnchorPoint(kMiddleBottom);
    // The own entry is 60 high and stands at 6, so it ends at 66, where the list begins. The
    // list's 290 units then reach 356, the height of the ground; a change to one of these sizes
    // has to be carried through the others.
    own->setPosition(kOwnEntryAt);
    listGround.addChild(own, 1, Tag::OwnEntry);

    auto table = eng::TableView::create(this, kListSize);
    table->setDirection(eng::ScrollView::Direction::Vertical);
    table->setFillOrder(eng::TableView::FillOrder::TopDown);
    table->setTableDelegate(this);
    table->setPosition(kListAt);
    listGround.addChild(table, 1, Tag::List);
    // Comes after the data source, delegate, direction and fill order are set, so that the cells
    // are built with all of them in place.
    table->reloadData();
}

// Five cells of 58 fill the 290-unit list exactly; further rows are reached by scrolling.
eng::Size GameRankLayer::cellSizeForTable(eng::TableView&) { return kCellSize; }

std::size_t GameRankLayer::numberOfCellsInTableView(eng::TableView&) { return list_.rankList.size(); }

eng::RefPtr<eng::TableViewCell> GameRankLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    // An index past the end gives a cell without a row rather than a read beyond the list.
    if (index >= list_.rankList.size()) return cell;
    auto row = rowFor(list_.rankList[index], false);
    // The 60-unit row overhangs its 58-unit cell by one unit above and below; its ground leaves the gap.
    row->setPosition(0, (kCellSize.height - GameRankRow::kSize.height) / 2);
    cell->addChild(row);
    return cell;
}

// A touch on the panel stays with it (the list scrolls); one outside sends the panel away and is left to the
// table beneath, so that the tap the player meant for the table still counts.
bool GameRankLayer::onTouchBegan(eng::Touch& touch) {
    eng::Node* panel = getChildByTag(Tag::Panel);
    // The touch is converted to the layer's space because the panel's box is given there. The box
    // follows the slide, so the area that keeps touches moves with the panel.
    if (panel && panel->getBoundingBox().contains(convertToNodeSpace(touch.getLocation()))) return true;
    // With the timer cancelled, displayShortTimeEnd no longer runs by itself, so a touch in the
    // first seconds leaves getDisplayShortTime true while the panel goes. isLeaving tells that it
    // is on its way out.
    unschedule(kShortTimeKey);
    slideOut();
    return false;
}

void GameRankLayer::displayShortTimeEnd(float) {
    setDisplayShortTime(false);
    const auto& source = statusSource();
    // The status is asked once, at this moment. If it turns into the leaving status later, the
    // panel still stays until an outside touch or dismiss.
    if (source && source() == kLeavingStatus) slideOut();
}

void GameRankLayer::slideOut() {
    eng::Node* panel = getChildByTag(Tag::Panel);
    if (leaving_ || !panel) return;
    // Set before the move starts, so that a second touch cannot add another move and push the
    // panel further. It is not reset, as the layer is removed at the end of the slide.
    leaving_ = true;
    // A slide in still under way goes on: the two moves add up, so the panel ends where it started.
    panel
        ->runAction(
            eng::Sequence::create(slide(kPanelWidth), eng::CallFunc::create(this, [this] { removeFromParent(); })))
        ->setTag(ActionTag::Slide);
}

// Takes the whole layer away without the slide, whether or not the panel is already leaving.
void GameRankLayer::dismiss() {
    unscheduleAllCallbacks();
    removeFromParent(true);
}

} // namespace hall
