// The rankings panel: its tabs, its list, the kept answer and the slide in and out.
#include "rewards/rank/LobbyRankLayer.h"

#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "table/TableDialogHooks.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// Shows two player rankings in a sliding side panel, one list at a time. init builds the panel
// hidden, from the answer kept in Settings; entering the scene asks for a new one, which
// rankRspNotify stores, decodes and draws. Tab buttons and answers both go through setCurType,
// which sets curType_ and reloads the table. The table then calls back for row count, rows and
// touches, and these read the list that curType_ selects. beginMoveIn and beginMoveOut move and
// fade the panel without touching its data.
constexpr eng::Vec2 kGoldTabAt{8, 267}, kFeeTabAt{108, 267}, kListAt{10, 6};
constexpr eng::Size kRowGround{193, 54};
constexpr float kHeadWidth = 42;
constexpr int kLastRankPicture = 3, kMaxHeadLevel = 4, kMaxVipBadge = 10;
// The head frames of the gold levels 1 to kMaxHeadLevel.
constexpr const char* kHeadBoxes[kMaxHeadLevel] = {"game_user_head_box_1.png", "game_user_head_box_2.png",
                                                   "game_user_head_box_3.png", "game_user_head_box_4.png"};

eng::RefPtr<eng::FiniteTimeAction> eased(eng::RefPtr<eng::ActionInterval> action) {
    return eng::EaseKind<eng::EaseCurve::SineInOut>::create(std::move(action));
}

} // namespace

eng::RefPtr<LobbyRankLayer> LobbyRankLayer::create() { return eng::make<LobbyRankLayer>(); }

// Leaves the panel transparent and at x -260, so it stays out of view until beginMoveIn runs. The
// sprite sheets come first because the pictures below are looked up by frame name.
bool LobbyRankLayer::init() {
    if (!Layer::init()) return false;
    for (const char* sheet : {"reward_new_texture.plist", "com_res.plist"})
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    const eng::Size win = eng::Director::instance().getVisibleSize();
    listenToTouches(false);
    // Without the cascade, the fades would change only this layer's own opacity and not the frame,
    // tabs and rows.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setOpacity(0);
    setPositionX(kHiddenX);
    curType_ = kGoldList;
    // Decoded before the table exists, so the first reload already has the last stored rows to
    // draw.
    decodeAnswerText(lists_, Settings::getInstance()->getLobbyRankData());
    auto frame =
        MyPixoUtils::addImageWithFrameName(this, "lob_db_btn_1.png", {40, win.height / 2}, kMiddleLeft, 1, kFrame);
    if (!frame) return true;
    auto menu = eng::Menu::create();
    menu->setPosition(0, 0);
    frame->addChild(menu, 2);
    struct Tab {
        const char *normal, *pressed, *disabled;
        eng::Vec2 at;
        int tag;
    };
    for (const Tab& tab : {Tab{"lob_cfb_btn_2.png", "lob_cfb_btn_3.png", "lob_cfb_btn_1.png", kGoldTabAt, kGoldTab},
                           Tab{"lob_czb_btn_2.png", "lob_czb_btn_3.png", "lob_czb_btn_1.png", kFeeTabAt, kFeeTab}}) {
        // The tag is copied into the callback because the Tab is a temporary of this loop. Tab
        // tags and list types are numbered differently (fee is tag 0 but type 2), hence the
        // mapping.
        auto item = MyPixoUtils::addMenuItemSprite(
            tab.normal, tab.pressed, tab.disabled, kBottomLeft, tab.at,
            [this, tag = tab.tag](eng::MenuItem*) { setCurType(tag == kGoldTab ? kGoldList : kFeeList); });
        if (item) menu->addChild(item, 1, tab.tag);
    }
    auto list = eng::TableView::create(this, kListSize);
    list->setDirection(eng::ScrollView::Direction::Vertical);
    list->setFillOrder(eng::TableView::FillOrder::TopDown);
    list->setTableDelegate(this);
    list->setPosition(kListAt);
    frame->addChild(list, 1, kList);
    setCurType(kGoldList);
    return true;
}

// Asks again on each entry; onExit cancels with the same object and method, so a late answer does
// not reach a panel that has left the scene.
void LobbyRankLayer::onEnter() {
    Layer::onEnter();
    MsgControl::getInstance()->getAllTopList(this, &LobbyRankLayer::rankRspNotify);
}

void LobbyRankLayer::onExit() {
    MsgControl::getInstance()->cancelGetAllTopList(this, &LobbyRankLayer::rankRspNotify);
    Layer::onExit();
}

// Also serves to redraw the current list when given the type already set. The chosen tab's item is
// disabled, which shows its third picture and stops further taps, and the other is enabled.
void LobbyRankLayer::setCurType(int type) {
    curType_ = type;
    eng::Node* frame = getChildByTag(kFrame);
    if (!frame) return;
    for (eng::Node* child : frame->getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child)) {
            if (auto* gold = menu->getChildByTag<eng::MenuItem>(kGoldTab)) gold->setEnabled(type != kGoldList);
            if (auto* fee = menu->getChildByTag<eng::MenuItem>(kFeeTab)) fee->setEnabled(type != kFeeList);
        }
    if (auto* list = frame->getChildByTag<eng::TableView>(kList)) list->reloadData();
}

void LobbyRankLayer::rankRspNotify(CCProtocol* message) {
    if (!message || !message->data()) return;
    // Kept as raw text, the form that init decodes when a panel is next built.
    Settings::getInstance()->setLobbyRankData(message->data());
    json::Owned json = parseAnswer(message);
    if (!json) return;
    lists_.decode(json.get());
    setCurType(curType_);
}

// The larger limit is tested first, since a value past it also passes the smaller. Division drops
// the remainder: 250,000,000 gives "2y" and 123,456 gives "12w", while 99,999 keeps all its
// digits.
std::string LobbyRankLayer::getFormatDisplayByWanOrYi(long long value) {
    constexpr long long kWanFrom = 100000, kYi = 100000000;
    if (value >= kYi) return std::to_string(value / kYi) + "y";
    if (value >= kWanFrom) return std::to_string(value / 10000) + "w";
    return StringFormat::intsert(value, 3, ",");
}

std::size_t LobbyRankLayer::numberOfCellsInTableView(eng::TableView&) { return shown().size(); }

eng::RefPtr<eng::Node> LobbyRankLayer::headOf(const RankItem& item) const {
    const std::string file = MyGameConfig::getLocalUserImage(item.UserID);
    // Dropping the cached texture makes the file be read again, so a picture replaced on disk
    // under the same name shows up.
    eng::TextureCache::instance().removeTexture(file);
    eng::RefPtr<eng::Sprite> face;
    if (eng::FileUtils::instance().isFileExist(file)) face = eng::Sprite::create(file);
    if (!face) {
        // Default faces are numbered 0 to 2 and other ids fall back to 0: FaceID 7 with Gender 0
        // gives lob_men_0.jpg.
        const int number = item.FaceID >= 0 && item.FaceID <= 2 ? item.FaceID : 0;
        face = eng::Sprite::createWithSpriteFrameName(
            printed(item.Gender != 0 ? "lob_women_%d.jpg" : "lob_men_%d.jpg", number));
    }
    std::string box = "game_user_head_box_1.png";
    // Without gold the first box stays, whatever the VipType. With gold, VipType 1 to 3 picks a
    // lettered box; other types go by gold level, clamped to 1 to 4 and lowered by one as array
    // index, so level 6 takes entry 3, the fourth box.
    if (item.Gold > 0) {
        if (item.VipType == 2)
            box = "game_user_head_box_a.png";
        else if (item.VipType == 1)
            box = "game_user_head_box_b.png";
        else if (item.VipType == 3)
            box = "game_user_head_box_c.png";
        else
            box = kHeadBoxes[std::clamp(UserData::getInstance()->getPlayerHeadLvlByGold(item.Gold), 1, kMaxHeadLevel) -
                             1];
    }
    auto frame = eng::Sprite::createWithSpriteFrameName(box);
    auto head = eng::Node::create();
    const eng::Size size = frame ? frame->getContentSize() : eng::Size(106, 106);
    head->setContentSize(size);
    head->setAnchorPoint(kMiddle);
    // Children are placed in the box's own size and the whole node is scaled to 42 wide: a box 106
    // wide gives 42 / 106, about 0.4.
    head->setScale(kHeadWidth / size.width);
    if (face) {
        face->setScale(size.width / std::max(1.f, face->getContentSize().width));
        MyPixoUtils::addCliperSprite(head.get(), face, eng::Sprite::createWithSpriteFrameName("game_user_head_zz.png"),
                                     {size.width / 2, size.height / 2}, kMiddle, eng::kInvalidTag, 1);
    }
    if (frame) {
        frame->setPosition(size.width / 2, size.height / 2);
        head->addChild(frame, 2);
    }
    // Badge numbers start one below the level and stop at 10: VipLv 1 shows lob_vip_v0.png, VipLv
    // 15 shows lob_vip_v10.png.
    if (item.VipLv >= 1)
        MyPixoUtils::addImageWithFrameName(head.get(),
                                           printed("lob_vip_v%d.png", std::min(item.VipLv - 1, kMaxVipBadge)),
                                           {size.width / 2, 4}, kMiddle, 3, eng::kInvalidTag);
    return head;
}

eng::RefPtr<eng::TableViewCell> LobbyRankLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    cell->setContentSize(kCell);
    // tableCellTouched reads the row's index back from this tag.
    cell->setTag(int(index));
    if (index >= shown().size()) return cell;
    const RankItem& item = shown()[index];
    auto ground = MyPixoUtils::add9ImageWithFrameName(cell.get(), "lob_phb_btn_1.png", {0, 2}, kRowGround,
                                                      {20, 20, 4, 4}, kBottomLeft, 0, eng::kInvalidTag);
    if (!ground) return cell;
    const float middle = kRowGround.height / 2;
    // The place shown is the record's own Index, not the row's position; outside 1 to 3 it is
    // written as digits on a badge.
    if (item.Index >= 1 && item.Index <= kLastRankPicture) {
        MyPixoUtils::addImageWithFrameName(ground.get(), printed("lobby_rank_num_%d.png", item.Index), {20, middle},
                                           kMiddle, 1, eng::kInvalidTag);
    } else if (auto badge = MyPixoUtils::addImageWithFrameName(ground.get(), "lobby_rank_badge.png", {20, middle},
                                                               kMiddle, 1, eng::kInvalidTag)) {
        MyPixoUtils::addLabelAtlas(badge.get(), std::to_string(item.Index), "fonts/game_phb_11.png", 16, 20, U'0',
                                   {badge->getContentSize().width / 2, badge->getContentSize().height / 2}, kMiddle, 1,
                                   eng::kInvalidTag);
    }
    auto head = headOf(item);
    head->setPosition(62, middle);
    ground->addChild(head, 1);
    MyPixoUtils::addLabel(ground.get(), {88, middle + 10}, item.NickName, 14, {255, 237, 138}, kMiddleLeft,
                          eng::kInvalidTag, 1);
    // Gold figures are shortened, while a fee row appends "y" to Num as it came, without dividing.
    if (curType_ == kGoldList) {
        MyPixoUtils::addImageWithFrameName(ground.get(), "game_icon_gold.png", {96, middle - 10}, kMiddle, 1,
                                           eng::kInvalidTag);
        MyPixoUtils::addLabelBMFont(ground.get(), getFormatDisplayByWanOrYi(item.Gold), "fonts/game_phb_font_1.fnt",
                                    {108, middle - 10}, kMiddleLeft, 1, eng::kInvalidTag);
    } else {
        MyPixoUtils::addLabelBMFont(ground.get(), std::to_string(item.Num) + "y", "fonts/game_phb_font_2.fnt",
                                    {88, middle - 10}, kMiddleLeft, 1, eng::kInvalidTag);
    }
    return cell;
}

void LobbyRankLayer::tableCellTouched(eng::TableView&, eng::TableViewCell& cell) {
    const std::size_t index = std::size_t(cell.getTag());
    LobbyLayer* lobby = runningLobby();
    const auto& make = table::tableDialogHooks().profile;
    if (index >= shown().size() || !lobby || !make) return;
    const int tag = tagOf(LobbyTag::OtherProfile);
    // The callback may run after the lobby is gone, so it holds a weak reference and checks it. It
    // undoes both steps below, the stack entry and the child, by the same tag.
    eng::RefPtr<eng::Node> card = make(shown()[index].UserID, [weak = eng::WeakRef<LobbyLayer>(lobby)] {
        if (LobbyLayer* live = weak.get()) {
            live->popLayerStack(tag);
            live->removeChildByTag(tag);
        }
    });
    if (!card) return;
    lobby->addChild(card, int(LobbyZ::Dialog), tag);
    lobby->pushLayerStack(tag);
}

// Show undoes the Hide that ends beginMoveOut. The slide overshoots to x 8 and settles at 0; both
// targets are absolute, so it lands there even after an interrupted slide.
void LobbyRankLayer::beginMoveIn() {
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::Show::create(),
                                    eased(eng::MoveTo::create(0.3f, {8, 0})), eng::MoveTo::create(0.2f, {0, 0})));
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeIn::create(0.3f)));
}

// The move is relative: from rest at x 0 it ends at kHiddenX. Hide comes last so that the slide
// out can be seen.
void LobbyRankLayer::beginMoveOut() {
    stopAllActions();
    runAction(eng::Sequence::create(eased(eng::MoveBy::create(0.3f, {kHiddenX, 0})), eng::Hide::create()));
    runAction(eng::FadeOut::create(0.3f));
}

// Removal comes last because it may destroy this panel.
void LobbyRankLayer::dismiss() {
    stopAllActions();
    unscheduleAllCallbacks();
    removeFromParent();
}

} // namespace hall::rewards
