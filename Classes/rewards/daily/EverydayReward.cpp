// The daily login reward's layout and its two answers.
#include "rewards/daily/EverydayReward.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComGetProp.h"
#include "lobby/extras/GoldFallLayer.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/text/Printed.h"

#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <iterator>

namespace hall::rewards {

namespace {

// Draws the login dialog from the daily push held in UserData, sends its two requests through the
// message hub and takes both answers in msgNotice. initBg lays the ground that initContent then
// fills with day cells, so the two run in that order. A collect answer sets the user's balances,
// shows the award and ends in dismiss; a card answer is handed to the lobby without a call to
// dismiss. collected_ records that the collect request was sent, not that it succeeded, and the
// destructor sends the request if that has not happened yet.
constexpr const char* kSheets[] = {"login_reward.plist", "store_goods.plist", "BCS_Layer.plist"};
constexpr eng::Vec2 kStripAt{108, 26};
constexpr float kCollectY = 66, kCardButtonX = 434;
// The stride is a 106-point cell plus a 6-point gap, the same figures as behind 424 + 18 and 318 +
// 12 in initContent (4 x 106 with three gaps, 3 x 106 with two). They have to change together, or
// the rows are no longer centred.
constexpr float kRowOneY = 260, kRowTwoY = 146, kCellStride = 112;
constexpr eng::Color3B kNoticeColor{235, 230, 214};
// The amount hangs this far below a cell's middle; the picture keeps a little gap above it and inside the cell's rim.
constexpr float kAmountDrop = 10, kPictureGap = 2, kCellRim = 8;
// The notice keeps this margin on each side inside its strip, shrinking when the server's text is longer.
constexpr float kNoticeMargin = 10;
constexpr int kTitleZ = 3;
// The title's ribbon hangs from above the ground's top rim, which it straddles, so that the first row of cells
// stands clear under it.
constexpr float kTitleRise = 16;

// kTs to kHp must stay consecutive and in this order, since popupKind computes its result from
// their distance to kTs.
enum Award : int { kGold = 1, kTickets = 3, kTs = 41, kSp = 42, kQt = 43, kZd = 44, kHp = 45 };

// The prop-received popup's kind of an award type; -1 for a type it does not show.
int popupKind(int awardType) {
    switch (awardType) {
    case kTickets:
        return 1;
    case kTs:
    case kSp:
    case kQt:
    case kZd:
    case kHp:
        // Follows on from the 1 of tickets: kTs gives 2, kQt gives 43 - 41 + 2 = 4 and kHp gives
        // 6.
        return awardType - kTs + 2;
    default:
        // Gold ends here as well, but getEveryDayReward has dealt with gold before it asks.
        return -1;
    }
}

// An award type's icon and the unit after its amount, each bright and grey; gold and any other type share the last.
struct AwardPictures {
    int type;
    const char *icon, *greyIcon, *unit, *greyUnit;
};
// picturesOf falls back to the last row, so a row for a new type belongs above it.
constexpr AwardPictures kAwardPictures[] = {
    {kTickets, "com_icon_hf.png", "com_icon_hf_e.png", "mrdl_dd_tsq_a.png", "mrdl_dd_tsq_b.png"},
    {kTs, "com_icon_tsk.png", "com_icon_tsk_e.png", "mrdl_dd_tsk_a.png", "mrdl_dd_tsk_b.png"},
    {kSp, "com_icon_spk.png", "com_icon_spk_e.png", "mrdl_dd_spk_a.png", "mrdl_dd_spk_b.png"},
    {kQt, "com_icon_qtk.png", "com_icon_qtk_e.png", "mrdl_dd_qtq_a.png", "mrdl_dd_qtq_b.png"},
    {kZd, "com_icon_zdk.png", "com_icon_zdk_e.png", "mrdl_dd_zdk_a.png", "mrdl_dd_zdk_b.png"},
    {kHp, "com_icon_hpk.png", "com_icon_hpk_e.png", "mrdl_dd_hpk_a.png", "mrdl_dd_hpk_b.png"},
    {0, "com_icon_box.png", "com_icon_box_e.png", "mrdl_dd_jb_a.png", "mrdl_dd_jb_b.png"},
};

const AwardPictures& picturesOf(int awardType) {
    for (const AwardPictures& pictures : kAwardPictures)
        if (pictures.type == awardType) return pictures;
    // Index -1 from the end is the last row. kGold has no row of its own and arrives here.
    return std::end(kAwardPictures)[-1];
}

// The reward's picture in the cell's upper part: between the amount, which hangs from just below the cell's middle,
// and the cell's rim, shrunk when it is taller than that room, so that the amount never lies over its foot.
void addCellPicture(eng::Node& cell, const std::string& picture, int tag) {
    const eng::Size size = cell.getContentSize();
    // The room between the two edges comes to exactly half the cell. In a cell 130 high, bottom is
    // 65 - 10 + 2 = 57 and top is 122, so the picture is centred at 89.5 in 65 points; one 80 high
    // is scaled by 65 / 80, about 0.81. A smaller picture keeps its size.
    const float bottom = size.height / 2 - kAmountDrop + kPictureGap, top = size.height - kCellRim;
    auto sprite =
        MyPixoUtils::addImageWithFrameName(&cell, picture, {size.width / 2, (bottom + top) / 2}, kMiddle, 1, tag);
    if (!sprite) return;
    const float height = sprite->getContentSize().height;
    if (height > top - bottom) sprite->setScale((top - bottom) / height);
}

} // namespace

eng::RefPtr<EverydayReward> EverydayReward::create(LobbyLayer* lobby) {
    eng::RefPtr<EverydayReward> layer(new EverydayReward(), eng::adopt);
    layer->lobby_ = lobby;
    // A failed init gives the caller null instead of a half-built dialog.
    return layer->init() ? layer : nullptr;
}

EverydayReward::~EverydayReward() {
    // Going without having collected still collects; the answer is no longer shown here.
    if (!collected_) getDailyReward();
    // The cancels have to follow the request above, which names this object as receiver again;
    // otherwise its answer could be delivered to a destroyed layer.
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelReceiveDailyAward(this, &EverydayReward::msgNotice);
    hub->cancelGetVipCardInfo(this, &EverydayReward::msgNotice);
}

bool EverydayReward::init() {
    if (!Layer::init()) return false;
    collected_ = false;
    // The pictures below are asked for by frame name, so their sheets must be in the cache before
    // initBg and initContent run.
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    coverWithBacking(*this, kBoxBackingAlpha);
    initBg();
    initContent();
    return true;
}

void EverydayReward::initBg() {
    const eng::Size win = eng::Director::instance().getVisibleSize();
    auto bg = addHalfGround(this, "mrdl_db.png", {win.width / 2, win.height / 2}, kBackground, 0);
    // Without its ground the dialog has no buttons or cells: initContent looks for the same node
    // by tag and gives up too, while init still succeeds.
    if (!bg) return;
    const eng::Size size = bg->getContentSize();
    MyPixoUtils::addImageWithFrameName(bg.get(), "mrdl_tt.png", {size.width / 2, size.height + kTitleRise}, kMiddleTop,
                                       kTitleZ, kTitle);
    auto strip = MyPixoUtils::addImageWithFrameName(bg.get(), "mrdl_dbht.png", kStripAt, kBottomLeft, 1, kStrip);
    // Height of the card button when the strip's picture is missing. With the strip there it is
    // the strip's middle: one 40 high gives 26 + 20 = 46.
    float stripMiddle = kStripAt.y;
    if (strip) {
        const eng::Size s = strip->getContentSize();
        stripMiddle = kStripAt.y + s.height / 2;
        auto notice = MyPixoUtils::addLabel(strip.get(), {s.width / 2, s.height / 2},
                                            UserData::getInstance()->dailyAwardPush.NoticText, 18, kNoticeColor,
                                            kMiddle, kNotice, 1);
        if (notice) fitWidth(*notice, s.width - 2 * kNoticeMargin);
    }
    // Both buttons share this handler; menuCallback tells them apart by the tags given below.
    auto pressed = [this](eng::MenuItem* item) { menuCallback(item); };
    MyPixoUtils::addMenu(bg.get(), {size.width / 2, kCollectY}, "mrdl_dd_bt_2a.png", "mrdl_dd_bt_2b.png", pressed,
                         kCollect, kMiddleBottom, 2);
    MyPixoUtils::addMenu(bg.get(), {kCardButtonX, stripMiddle}, "mrdl_dd_bt_1a.png", "mrdl_dd_bt_1b.png", pressed,
                         kCardPackage, kMiddleLeft, 2);
}

std::string EverydayReward::itemPicture(bool grey, int awardType) {
    const AwardPictures& pictures = picturesOf(awardType);
    return grey ? pictures.greyIcon : pictures.icon;
}

std::string EverydayReward::unitPicture(bool grey, int awardType) {
    const AwardPictures& pictures = picturesOf(awardType);
    return grey ? pictures.greyUnit : pictures.unit;
}

std::string EverydayReward::amountText(int awardType, int awardNum) {
    return awardType == kTickets ? ticketYuan(awardNum) : std::to_string(awardNum);
}

// Puts number and unit side by side in one node, with the unit starting at the number's right edge
// and centred on its height. If the number's label is missing its size counts as zero, and the
// unit moves to the left edge.
eng::RefPtr<eng::Node> EverydayReward::getRewardName(bool grey, int awardType, int awardNum) {
    auto node = eng::Node::create();
    auto number = MyPixoUtils::addLabelBMFont(node.get(), amountText(awardType, awardNum),
                                              grey ? "lobFont/sc_zk_num2.fnt" : "lobFont/sc_zk_num.fnt", {0, 0},
                                              kBottomLeft, 0, eng::kInvalidTag);
    const eng::Size numberSize = number ? number->getContentSize() : eng::Size();
    auto unit = MyPixoUtils::addImageWithFrameName(node.get(), unitPicture(grey, awardType),
                                                   {numberSize.width, numberSize.height / 2}, kMiddleLeft, 0, kUnit);
    const eng::Size unitSize = unit ? unit->getContentSize() : eng::Size();
    // initContent centres the node by this size and hangs the day's picture from its foot, so it
    // must cover both parts: a 60 x 30 number with a 24 x 36 unit gives 84 x 36.
    node->setContentSize({numberSize.width + unitSize.width, std::max(numberSize.height, unitSize.height)});
    return node;
}

void EverydayReward::initContent() {
    eng::Node* bg = getChildByTag(kBackground);
    if (!bg) return;
    const DailyAwardPush& push = UserData::getInstance()->dailyAwardPush;
    const float width = bg->getContentSize().width;
    // Only the days the push lists are shown.
    const std::size_t days = std::min<std::size_t>(push.dailyRewards.size(), kDays);
    for (std::size_t i = 0; i < days; ++i) {
        const AwardsItem& item = push.dailyRewards[i];
        const DailyCell state = dailyCell(item.Continuous, push.DayNum, push.IsReceived == 1);
        // Four cells go in the upper row, the rest in the lower, each row centred on the ground.
        // With a ground 800 wide the upper row starts at (800 - 442) / 2 = 179 and goes on at 291,
        // 403 and 515; the lower one starts at 235, then 347 and 459.
        const eng::Vec2 at = i < 4 ? eng::Vec2((width - 424 - 18) / 2 + kCellStride * float(i), kRowOneY)
                                   : eng::Vec2((width - 318 - 12) / 2 + kCellStride * float(i - 4), kRowTwoY);
        const int index = int(i);
        auto cell = MyPixoUtils::addImageWithFrameName(bg, state.grey ? "mrdl_dd_d_b.png" : "mrdl_dd_d_a.png", at,
                                                       kBottomLeft, 1, kCell + index);
        // A cell without a picture leaves a gap; the others keep their places, which depend on the
        // index alone.
        if (!cell) continue;
        const eng::Size size = cell->getContentSize();
        auto amount = getRewardName(state.grey, item.AwardType, item.AwardNum);
        amount->setAnchorPoint(kMiddleTop);
        amount->setPosition(size.width / 2, size.height / 2 - kAmountDrop);
        cell->addChild(amount, 2, kAmount + index);
        addCellPicture(*cell, itemPicture(state.grey, item.AwardType), kPicture + index);
        // The picture follows the day number in the push, not the place in the row: a grey item
        // with Continuous 3 takes "mrdl_dd_t_3b.png".
        const std::string day = printed("mrdl_dd_t_%d%s.png", item.Continuous, state.grey ? "b" : "a");
        // The day hangs from the amount's foot. In a cell 130 high the amount starts at 55, and if
        // it is 36 high the day's top is at 19.
        auto dayPicture = MyPixoUtils::addImageWithFrameName(
            cell.get(), day, {amount->getPositionX(), amount->getPositionY() - amount->getContentSize().height},
            kMiddleTop, 2, kDay + index);
        // Today's mark is a child of the day's picture and sits at its lower right corner, so it
        // is left out when that picture is missing.
        if (dayPicture && state.today)
            MyPixoUtils::addImageWithFrameName(dayPicture.get(), "mrdl_dh.png", {dayPicture->getContentSize().width, 0},
                                               kBottomLeft, 1, eng::kInvalidTag);
    }
}

void EverydayReward::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == kCollect) getDailyReward();
    if (button->getTag() == kCardPackage) getMonthVip();
}

void EverydayReward::getDailyReward() {
    // Set when the request goes out, not when the answer comes: a refused collection also closes
    // the dialog, and the destructor must not then send a second request.
    collected_ = true;
    MsgControl::getInstance()->receiveDailyAwardReq(this, &EverydayReward::msgNotice);
}

void EverydayReward::getMonthVip() { MsgControl::getInstance()->getVipCardInfo(this, &EverydayReward::msgNotice); }

void EverydayReward::msgNotice(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    // An answer that cannot be parsed changes nothing, and the dialog stays open.
    if (!json) return;
    if (message->type() == ReceiveDailyAwardReq::kAnswer) {
        ReceiveDailyAwardRsp answer;
        answer.decode(json.get());
        if (!answer.ok()) {
            const std::string error = answer.emsg;
            // dismiss may let go of the last reference to this layer once it returns, so no member
            // is used after it.
            dismiss();
            return toast(error);
        }
        UserData& user = *UserData::getInstance();
        // The answer carries complete balances, which replace the stored ones; the award's amount
        // is not added here as well.
        user.setGold(answer.Gold);
        user.setTicket(answer.Ticket);
        setPropCounts(answer.props);
        return getEveryDayReward(answer.AwardType, answer.AwardNum);
    }
    if (message->type() == GetVIPCardReq::kAnswer) {
        GetVIPCardRsp answer;
        answer.decode(json.get());
        if (!answer.ok()) return toast(answer.emsg);
        // The lobby is held weakly and may be gone by the time the answer comes; the answer is
        // then dropped.
        if (LobbyLayer* lobby = lobby_.get()) lobby->enterTypeVipLayer(answer);
    }
}

void EverydayReward::getEveryDayReward(int awardType, int awardNum) {
    if (awardType == kGold)
        GoldFallLayer::getInstance()->display(awardNum);
    else if (const int kind = popupKind(awardType); kind >= 0)
        ComGetProp::getInstance()->display(kind, awardNum);
    // An award of another type was collected all the same: the dialog has done its work.
    dismiss();
}

void EverydayReward::dismiss() {
    // Holds the layer until this method returns, since being taken out of the parent may drop the
    // last other reference while the code is still running.
    eng::RefPtr<EverydayReward> keep(this);
    // The lobby closes the dialog itself while it is the parent; under another parent, or with the
    // lobby gone, the layer just removes itself.
    if (LobbyLayer* lobby = lobby_.get(); lobby && getParent() == lobby) return lobby->closeEveryDayReward();
    removeFromParent();
}

} // namespace hall::rewards
