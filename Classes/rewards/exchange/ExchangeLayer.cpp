// The ticket exchange, its page on earning tickets, the phone-number dialog and the delivery form.
#include "rewards/exchange/ExchangeLayer.h"

#include "app/Texts.h"
#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "rewards/common/RewardFormats.h"
#include "rewards/common/RewardParts.h"
#include "utils/text/Printed.h"

#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::rewards {

namespace {

// The three dialogs below share these sheets, and each loads them in its own init, so none of them
// relies on another having been opened first.
constexpr const char* kSheets[] = {"exchange_new_texture.plist", "profile_new_texture.plist",
                                   "com_new_res_texture.plist", "reward_new_texture.plist", "shopAndVip.plist"};
constexpr eng::Size kBarSize{206, 30}, kFeedGround{174, 283}, kFeedView{164, 220}, kEarnPageSize{530, 294},
    kEarnGround{496, 250};
constexpr eng::Rect kBarInsets{30, 30, 15, 15}, kFeedInsets{20, 15, 5, 5}, kEarnInsets{20, 20, 5, 5};
constexpr float kBarX = 140, kBarBelowTop = 35, kCardGap = 6;
constexpr eng::Vec2 kStripAt{14, 10}, kFeedAt{530, 13};
constexpr eng::Color3B kCountColor{207, 144, 22}, kNickColor{255, 237, 138};
constexpr std::uint8_t kPressedOpacity = 155;
constexpr int kStripZ = 100, kEarnZ = 105;
constexpr float kHeadScale = 0.3f;
// The two timers have separate keys, so ending the climb of the count leaves the feed running, and
// the other way round.
constexpr const char* kClimbKey = "exchange_climb";
constexpr const char* kFeedKey = "exchange_feed";

} // namespace

// --- ExchangeLayer ---

LobbyLayer* ExchangeLayer::getParentLayer() const { return lobby_.get(); }

// The count on the first card starts from the number kept in Settings, which the destructor writes
// back. Opening the dialog again therefore goes on from the last count shown instead of starting
// over.
ExchangeLayer::ExchangeLayer() : comSubLayer(ViewType::Framed, kFrame) {
    shownCount_ = Settings::getInstance()->getExchageGetNum();
}

eng::RefPtr<ExchangeLayer> ExchangeLayer::create(LobbyLayer* lobby) {
    // The lobby is set before init runs, and a failed init gives the caller a null pointer instead
    // of a half-built layer.
    eng::RefPtr<ExchangeLayer> layer(new ExchangeLayer(), eng::adopt);
    layer->lobby_ = lobby;
    return layer->init() ? layer : nullptr;
}

// Both requests were registered with a pointer to this layer. They have to be cancelled here, or
// an answer that comes after the dialog has closed would be delivered to a destroyed object.
ExchangeLayer::~ExchangeLayer() {
    Settings::getInstance()->setExchageGetNum(shownCount_);
    MsgControl* hub = MsgControl::getInstance();
    hub->cancelExchangeGoods(this, &ExchangeLayer::exchangeRspNotify);
    hub->cancelGetGoodsInfo(this, &ExchangeLayer::exchangeRspNotify);
}

bool ExchangeLayer::init() {
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    if (!comSubLayer::init()) return false;
    setTitleSpriteName("dt_dhhf_dhhf.png");
    // No answer has come yet, so goods_ is still at its defaults and the first build has a strip
    // without cards and a feed without rows. exchangeRspNotify builds them again from the real
    // list.
    initExchangeItem();
    // The waiting layer goes up before the request is sent. exchangeRspNotify takes it down once
    // it has handled a goods or order answer.
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->getGoodsInfo(this, &ExchangeLayer::exchangeRspNotify);
    return true;
}

// Runs from init and again for a good goods answer. Bar and strip remove their earlier nodes by
// tag and the feed reuses its panel, so a second run replaces the content instead of stacking it.
void ExchangeLayer::initExchangeItem() {
    addTicketBar();
    addGoodsStrip();
    addGetscrollView();
}

void ExchangeLayer::addTicketBar() {
    // The bar hangs on the layer itself, not on the dialog's frame, which is why reNewTictNum
    // looks it up with getChildByTag on this.
    removeChildByTag(kTicketBar);
    const eng::Size win = getWinSize();
    auto bar = MyPixoUtils::add9ImageWithFrameName(this, "lob_vip_jbd.png", {kBarX, win.height - kBarBelowTop},
                                                   kBarSize, kBarInsets, kMiddle, 100, kTicketBar);
    if (!bar) return;
    auto icon = MyPixoUtils::addImageWithFrameName(bar.get(), "com_icon_s_hf.png", {6, kBarSize.height / 2},
                                                   kMiddleLeft, 1, kTicketIcon);
    if (icon) {
        // The caption is placed from the icon's real right edge, so it stays beside the icon
        // whatever the width of the picture.
        const eng::Rect box = icon->getBoundingBox();
        MyPixoUtils::addImageWithFrameName(bar.get(), "dt_dhhf_z2.png", {box.maxX() + 1, icon->getPositionY() - 2},
                                           kMiddleLeft, 1, eng::kInvalidTag);
    }
    // Tickets are held in hundredths and the integer division drops the rest: a balance of 1250 is
    // shown as "12Y".
    MyPixoUtils::addLabelBMFont(bar.get(), std::to_string(goods_.tikt / 100) + "Y", "lobFont/lob_vip_font_8.fnt",
                                {80, 14}, kMiddleLeft, 1, kTicketAmount);
    MyPixoUtils::addMenu(
        bar.get(), {kBarSize.width + 3, kBarSize.height / 2 - 2}, "dt_dhhf_bt_1a.png", "dt_dhhf_bt_1b.png",
        [this](eng::MenuItem* item) { menuCallback(item); }, kEarnPage, kMiddleRight, 1);
}

// Builds one card for each good, up to kCards, so a longer list is cut off. The limit also keeps
// the button tags within the range that menuCallback tests.
void ExchangeLayer::addGoodsStrip() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    // The count labels are children of the cards and go with the old strip, so setCountText makes
    // new ones for the new cards.
    frame->removeChildByTag(kStrip);
    auto strip = eng::Node::create();
    strip->setAnchorPoint(kBottomLeft);
    strip->setPosition(kStripAt);
    frame->addChild(strip, kStripZ, kStrip);
    const std::size_t cards = std::min<std::size_t>(goods_.goods.size(), kCards);
    for (std::size_t i = 0; i < cards; ++i) {
        auto card = eng::Sprite::createWithSpriteFrameName("dt_dhhf_ka.png");
        // A missing card frame ends the loop; the cards placed before it stay in the strip.
        if (!card) return;
        const eng::Size size = card->getContentSize();
        const int number = int(i) + 1;
        MyPixoUtils::addImageWithFrameName(card.get(), printed("dt_dhhf_t%da.png", number), {50, 263}, kMiddleTop, 1,
                                           eng::kInvalidTag);
        MyPixoUtils::addImageWithFrameName(card.get(), "dt_dhhf_z1.png", {116, 223}, kMiddle, 100, eng::kInvalidTag);
        MyPixoUtils::addImageWithFrameName(card.get(), printed("dt_dhhf_t%d.png", number), {size.width / 2, 95},
                                           kMiddleBottom, 1, eng::kInvalidTag);
        // Both button states use the same frame, so a second sprite is needed for the pressed
        // look, which is the same picture at opacity 155 of 255.
        auto pressed = eng::Sprite::createWithSpriteFrameName("dt_dhhf_lq.png");
        if (pressed) pressed->setOpacity(kPressedOpacity);
        // The tag carries the card's index: menuCallback subtracts kExchangeButton from it to find
        // the good.
        MyPixoUtils::addMenu(
            card.get(), {size.width / 2 - 2, 14}, eng::Sprite::createWithSpriteFrameName("dt_dhhf_lq.png"), pressed,
            [this](eng::MenuItem* item) { menuCallback(item); }, kExchangeButton + int(i), kMiddleBottom, 2);
        card->setAnchorPoint(kBottomLeft);
        // The step is the card's width plus the gap of 6. With cards 160 wide they would start at
        // 0, 166 and 332.
        card->setPosition(float(i) * (size.width + kCardGap), 0);
        // The card must be in the strip before its count is set, because setCountText finds it by
        // walking from the frame to the strip and then to the tag i + 1.
        strip->addChild(card, kStripZ, int(i) + 1);
        const int count = goods_.goods[i].count;
        // The first card alone counts up to its number, and only when that number is above
        // kClimbFrom; the others show theirs at once.
        if (i == 0 && count > kClimbFrom) {
            countTarget_ = count;
            // The climb starts at the count already shown, but no further below the target than
            // kClimbSpan, so it takes at most that many steps. If the stored count is already at
            // or above the target, it stays on the card and the first tick ends the timer.
            shownCount_ = std::max(shownCount_, count - kClimbSpan);
            setCountText(0, shownCount_);
            schedule([this](float dt) { updateLocalGetNum(dt); }, kClimbInterval, kClimbKey);
        } else {
            setCountText(int(i), count);
        }
    }
}

// Writes the count on one card, given by its index from 0. The first call for a card creates the
// label and later calls change its text, so the climb doesn't add a label with every tick. When
// the frame, strip or card isn't there, nothing happens.
void ExchangeLayer::setCountText(int card, int count) {
    eng::Scale9Sprite* frame = getContextSprite();
    eng::Node* strip = frame ? frame->getChildByTag(kStrip) : nullptr;
    eng::Node* cardNode = strip ? strip->getChildByTag(card + 1) : nullptr;
    if (!cardNode) return;
    // The text from the table is a format string that takes the count as its argument.
    const std::string text = printed(textFor("Friend_get_exchange"), count);
    if (auto* label = cardNode->getChildByTag<eng::Label>(card + 1)) return label->setText(text);
    MyPixoUtils::addLabel(cardNode, {cardNode->getContentSize().width / 2, 78}, text, 18, kCountColor, kMiddle,
                          card + 1, 3);
}

// One tick of the climb. With a target of 5000 and 4998 shown, two ticks write 4999 and 5000, and
// the third removes the timer. The destructor stores shownCount_, so closing the dialog halfway
// keeps the number reached.
void ExchangeLayer::updateLocalGetNum(float) {
    if (shownCount_ >= countTarget_) return unschedule(kClimbKey);
    ++shownCount_;
    setCountText(0, shownCount_);
}

// The panel and its table are built once and kept; later calls just reload the rows. A panel found
// without its table is removed and built afresh.
void ExchangeLayer::addGetscrollView() {
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return;
    eng::Node* panel = frame->getChildByTag(kFeedPanel);
    if (!panel || !panel->getChildByTag(kFeedList)) {
        frame->removeChildByTag(kFeedPanel);
        auto ground = MyPixoUtils::add9ImageWithFrameName(frame, "dt_dhhf_db1.png", kFeedAt, kFeedGround, kFeedInsets,
                                                          kBottomLeft, 100, kFeedPanel);
        if (!ground) return;
        auto top = MyPixoUtils::addImageWithFrameName(ground.get(), "dt_dhhf_tt.png",
                                                      {kFeedGround.width / 2 + 1, kFeedGround.height - 4}, kMiddleTop,
                                                      2, eng::kInvalidTag);
        if (top)
            MyPixoUtils::addImageWithFrameName(top.get(), "dt_dhhf_lqdt.png",
                                               {top->getContentSize().width / 2, top->getContentSize().height / 2},
                                               kMiddle, 100, eng::kInvalidTag);
        // The layer is both the data source and the delegate of the table, so rows are read
        // straight from goods_.exchanges and touches come back to the methods below.
        auto list = eng::TableView::create(this, kFeedView);
        list->setDirection(eng::ScrollView::Direction::Vertical);
        list->setFillOrder(eng::TableView::FillOrder::TopDown);
        list->setTableDelegate(this);
        // The view is 164 wide in a ground of 174, so an x of 5 leaves the same margin on both
        // sides. Its top edge lies at 16 + 220 = 236 of 283, which leaves 47 for the heading.
        list->setPosition(5, 16);
        ground->addChild(list, 101, kFeedList);
        panel = ground.get();
    }
    // The table has to be told whenever goods_ is decoded again, since the number of rows and
    // their content come from there.
    if (auto* list = panel->getChildByTag<eng::TableView>(kFeedList)) list->reloadData();
    // The timer is started with every call because it removes itself when there is nothing to
    // scroll. That is the case on the first build, when the list is still empty, and without a new
    // start the filled list would stand still.
    startFeed();
}

void ExchangeLayer::startFeed() {
    schedule([this](float dt) { UpdateTimer(dt); }, kFeedInterval, kFeedKey);
}

// Moves the feed on by one row per tick. The offset is negative while there are rows left to show
// and reaches 0 at the end, where the timer stops. A list that fits into the view is never moved.
void ExchangeLayer::UpdateTimer(float) {
    eng::Scale9Sprite* frame = getContextSprite();
    eng::Node* panel = frame ? frame->getChildByTag(kFeedPanel) : nullptr;
    auto* list = panel ? panel->getChildByTag<eng::TableView>(kFeedList) : nullptr;
    if (!list || list->getViewSize().height >= list->getContainerSize().height) return unschedule(kFeedKey);
    const eng::Vec2 offset = list->getContentOffset();
    if (offset.y >= 0) return unschedule(kFeedKey);
    // The step is cut at 0 so that the last one can't run past the end: with 20 left and a higher
    // row, the feed moves just 20.
    list->setContentOffset({offset.x, std::min(0.f, offset.y + kFeedRow.height)}, true);
}

std::size_t ExchangeLayer::numberOfCellsInTableView(eng::TableView&) { return goods_.exchanges.size(); }

eng::RefPtr<eng::TableViewCell> ExchangeLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    cell->setContentSize(kFeedRow);
    // The tag holds the row index, which tableCellTouched reads back to find the player.
    cell->setTag(int(index));
    // An index beyond the list gives a cell without content instead of reading past the end of the
    // vector.
    if (index >= goods_.exchanges.size()) return cell;
    const ExchangeInfoItem& item = goods_.exchanges[index];
    auto head = getUserHeadImagebyId(item.ID, item.sex, item.faceId);
    head->setScale(kHeadScale);
    head->setPosition(30, kFeedRow.height / 2);
    cell->addChild(head);
    MyPixoUtils::addLabel(cell.get(), {60, kFeedRow.height / 2 + 10}, item.name, 16, kNickColor, kMiddleLeft,
                          eng::kInvalidTag, 1);
    MyPixoUtils::addLabel(cell.get(), {60, kFeedRow.height / 2 - 10}, item.goodName, 16, {255, 255, 255}, kMiddleLeft,
                          eng::kInvalidTag, 1);
    return cell;
}

// Builds a round trip from picture file to framed head: the player's locally stored picture if it
// can be loaded, else one of the built-in faces, clipped and set under the head frame. The holder
// has the size of the frame and its anchor in the middle, so callers can scale and place it as one
// node.
eng::RefPtr<eng::Node> ExchangeLayer::getUserHeadImagebyId(int userId, int sex, int faceId) {
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    // The file name depends on the player alone, so a newly stored picture has the same name as
    // the old one. Dropping the cached texture makes the sprite load what is on disk now.
    eng::TextureCache::instance().removeTexture(file);
    eng::RefPtr<eng::Sprite> face;
    if (eng::FileUtils::instance().isFileExist(file)) face = eng::Sprite::create(file);
    if (!face) {
        // Built-in faces are numbered 0 to 2 and any other number falls back to 0. A faceId of 7
        // with a sex of 1 gives "lob_women_0.jpg".
        const int number = faceId >= 0 && faceId <= 2 ? faceId : 0;
        face =
            eng::Sprite::createWithSpriteFrameName(printed(sex != 0 ? "lob_women_%d.jpg" : "lob_men_%d.jpg", number));
    }
    auto holder = eng::Node::create();
    auto frame = eng::Sprite::createWithSpriteFrameName("game_user_head_box_4.png");
    const eng::Size size = frame ? frame->getContentSize() : eng::Size(106, 106);
    holder->setContentSize(size);
    holder->setAnchorPoint(kMiddle);
    if (face) {
        // The face is scaled by its width to fill the frame: a picture 212 wide in a frame of 106
        // gets 0.5. The lower bound of 1 prevents a division by zero for a picture without width.
        face->setScale(size.width / std::max(1.f, face->getContentSize().width));
        MyPixoUtils::addCliperSprite(holder.get(), face,
                                     eng::Sprite::createWithSpriteFrameName("game_user_head_zz.png"),
                                     {size.width / 2, size.height / 2}, kMiddle, 101, 1);
    }
    if (frame) {
        frame->setPosition(size.width / 2, size.height / 2);
        // The frame is one level above the clipped face at 101, so it covers the face's edge.
        holder->addChild(frame, 102);
    }
    return holder;
}

// Opens the profile of the player in the touched row. A negative tag turns into a huge index in
// the conversion and is caught by the same bounds test as an outdated one. The profile comes from
// a hook, which may not be set and may return nothing.
void ExchangeLayer::tableCellTouched(eng::TableView&, eng::TableViewCell& cell) {
    const std::size_t index = std::size_t(cell.getTag());
    LobbyLayer* lobby = lobby_.get();
    const auto& make = lobbyDialogHooks().profile;
    if (index >= goods_.exchanges.size() || !lobby || !make) return;
    eng::RefPtr<eng::Node> profile = make(*lobby, goods_.exchanges[index].ID, 1);
    if (!profile) return;
    lobby->addChild(profile, int(LobbyZ::Dialog), tagOf(LobbyTag::OtherProfile));
    // The stack gets the same tag under which the profile was added, so that the entry and the
    // node belong together.
    lobby->pushLayerStack(tagOf(LobbyTag::OtherProfile));
}

// Pressing a row stops the feed, so the row doesn't move away under the finger; letting go starts
// it again with a full interval.
void ExchangeLayer::tableCellHighlight(eng::TableView&, eng::TableViewCell&) { unschedule(kFeedKey); }
void ExchangeLayer::tableCellUnhighlight(eng::TableView&, eng::TableViewCell&) { startFeed(); }

// Takes the answers to both requests and tells them apart by the message type. A message that
// can't be parsed is dropped before anything is changed, and an answer of another type leaves the
// waiting layer alone.
void ExchangeLayer::exchangeRspNotify(CCProtocol* message) {
    json::Owned json = parseAnswer(message);
    if (!json) return;
    if (message->type() == GetGoodsReq::kAnswer) {
        goods_.decode(json.get());
        if (goods_.ok()) {
            // The balance goes into UserData because menuCallback checks prices against that value
            // and not against goods_.tikt, which an order doesn't update.
            UserData::getInstance()->setTicket(goods_.tikt);
            initExchangeItem();
        } else {
            toast(goods_.emsg);
        }
    } else if (message->type() == ExchangeGoodsReq::kAnswer) {
        ExchangeGoodsRsp answer;
        answer.decode(json.get());
        if (answer.ok()) {
            // The new balance must be stored first, since reNewTictNum reads it from UserData. The
            // goods and the feed aren't built again after an order.
            UserData::getInstance()->setTicket(answer.tikt);
            reNewTictNum();
            toast(textFor("hfdh_have_commit"));
        } else {
            // A refused order says why: the player must not think the credit is on its way.
            toast(answer.emsg);
        }
    } else {
        return;
    }
    WaitingLayer::getInstance()->dismiss();
}

void ExchangeLayer::reNewTictNum() {
    eng::Node* bar = getChildByTag(kTicketBar);
    if (auto* amount = bar ? bar->getChildByTag<eng::BitmapLabel>(kTicketAmount) : nullptr)
        amount->setText(std::to_string(UserData::getInstance()->getTicket() / 100));
}

// Handles the exchange buttons of the cards, the button in the ticket bar and the three cards of
// the earning page. The range of exchange buttons is tested first, because its tags are computed
// and can't be listed in the switch.
void ExchangeLayer::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag >= kExchangeButton && tag < kExchangeButton + kCards) {
        const std::size_t index = std::size_t(tag - kExchangeButton);
        if (index >= goods_.goods.size()) return;
        const GoodItem& good = goods_.goods[index];
        // Balance and price are compared in hundredths, and a balance equal to the price is
        // enough. For a price of 3000, a balance of 2999 is refused and the message names 30.
        if (UserData::getInstance()->getTicket() < good.costTikt)
            return toast(printed(textFor("lobby_Exchange_hf_error_dis"), good.costTikt / 100));
        return openPhoneLayer(good.ID);
    }
    // dismiss() can release the last reference to this layer while its own callback is still
    // running. The extra reference keeps it alive until the function returns.
    eng::RefPtr<ExchangeLayer> keep(this);
    switch (tag) {
    case kEarnPage:
        return createGetHFView();
    case kPlayMahjong:
        dismiss();
        return EventController::getInstance()->enterMJGame();
    case kPlayTournament:
        dismiss();
        return EventController::getInstance()->enterMatchBM();
    case kFirstRecharge:
        if (LobbyLayer* lobby = lobby_.get()) lobby->enterFristRecharge();
        return dismiss();
    default:
        return;
    }
}

// Opens the page on earning tickets as a child of this layer, so it goes away together with the
// exchange. Its buttons report to menuCallback here, which closes the whole exchange before or
// after opening the chosen place.
void ExchangeLayer::createGetHFView() {
    auto page = comSubLayer::create(ViewType::Framed, kEarnPageSize);
    if (!page) return;
    page->setTitleSpriteName("dt_dhhf_hqhf.png");
    addChild(page, kEarnZ);
    eng::Scale9Sprite* frame = page->getContextSprite();
    if (!frame) return;
    const eng::Size size = frame->getContentSize();
    MyPixoUtils::add9ImageWithFrameName(frame, "dt_dhhf_db1.png", {size.width / 2, size.height / 2 - 8}, kEarnGround,
                                        kEarnInsets, kMiddle, 100, eng::kInvalidTag);
    // The frames for the normal and pressed card, the caption laid over it and the tag handled in
    // menuCallback.
    struct Card {
        const char *normal, *pressed, *text;
        int tag;
    };
    constexpr Card cards[] = {{"dt_dhhf_ka1.png", "dt_dhhf_ka1_2.png", "dt_dhhf_1_txt_7.png", kPlayMahjong},
                              {"dt_dhhf_ka2.png", "dt_dhhf_ka2_2.png", "dt_dhhf_1_txt_5.png", kPlayTournament},
                              {"dt_dhhf_ka3.png", "dt_dhhf_ka3_3.png", "dt_dhhf_1_txt_6.png", kFirstRecharge}};
    const bool firstRecharge = UserData::getInstance()->initSessionRsp.FirstRecharge != 0;
    for (int i = 0; i < 3; ++i) {
        const Card& card = cards[i];
        auto item = MyPixoUtils::addMenu(
            frame, {28 + 159.f * float(i), size.height / 2 - 15}, card.normal, card.pressed,
            [this](eng::MenuItem* b) { menuCallback(b); }, card.tag, kMiddleLeft, 101);
        if (!item) continue;
        const eng::Size button = item->getContentSize();
        MyPixoUtils::addImageWithFrameName(item.get(), card.text, {button.width / 2, 48}, kMiddle, 1, eng::kInvalidTag);
        // The first card has no figure. The second shows goods_.mre and the third goods_.fre, so
        // the page shows what the last goods answer held.
        if (i > 0) {
            auto figure = MyPixoUtils::addLabelBMFont(
                item.get(), std::to_string(i == 1 ? goods_.mre : goods_.fre), "lobFont/lob_vip_font_4.fnt",
                {button.width / 2 + (i == 2 ? 1.f : 0.f), 49}, kMiddle, 100, eng::kInvalidTag);
            if (figure) figure->setScale(0.6f);
        }
        // When the session says there is no first recharge, the third card can't be pressed. Its
        // pressed picture is laid over the caption at level 1, while the figure at level 100 stays
        // visible.
        if (i == 2 && !firstRecharge) {
            item->setEnabled(false);
            MyPixoUtils::addImageWithFrameName(item.get(), card.pressed, {button.width / 2, button.height / 2}, kMiddle,
                                               2, eng::kInvalidTag);
        }
    }
}

// The lobby creates and owns the phone dialog. The dialog is then given this layer, because
// commitPhoneNum hands the number back through commitExchangeGood. The cast gives null if the
// lobby has no such dialog, and then nothing is linked.
void ExchangeLayer::openPhoneLayer(int goodId) {
    LobbyLayer* lobby = lobby_.get();
    if (!lobby) return;
    lobby->enterPhoneLayer(goodId);
    if (auto* phone = dynamic_cast<PhoneNumLayer*>(lobby->getPhoneNumLayer())) phone->setExchangeLayer(this);
}

// Called by the phone dialog once both entries agree. The answer arrives in exchangeRspNotify,
// which also takes down the waiting layer raised here.
void ExchangeLayer::commitExchangeGood(int goodId, const std::string& phone) {
    WaitingLayer::getInstance()->display();
    MsgControl::getInstance()->exchangeGoods(goodId, phone, this, &ExchangeLayer::exchangeRspNotify);
}

void ExchangeLayer::exitCallback(eng::Ref*) { dismiss(); }

// With a lobby, closing is left to it, so that it can deal with its own record of the dialog;
// without one the layer just removes itself.
void ExchangeLayer::dismiss() {
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closeExchangeLayer();
    removeFromParent();
}

// --- PhoneNumLayer ---

eng::RefPtr<PhoneNumLayer> PhoneNumLayer::create(LobbyLayer* lobby, int goodId) {
    eng::RefPtr<PhoneNumLayer> layer(new PhoneNumLayer(), eng::adopt);
    layer->lobby_ = lobby;
    layer->goodId_ = goodId;
    return layer->init() ? layer : nullptr;
}

bool PhoneNumLayer::init() {
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    if (!comSubLayer::init()) return false;
    eng::Scale9Sprite* frame = getContextSprite();
    // The fields and buttons hang on the frame, so without it init fails and create returns null.
    if (!frame) return false;
    const eng::Size size = frame->getContentSize();
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogPanel, {size.width / 2, size.height / 2}, {477, 283},
                                        {50, 50, 16, 16}, kMiddle, 0, eng::kInvalidTag);
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogBand, {size.width / 2, 60}, {477, 108}, {50, 10, 16, 16}, kMiddle,
                                        1, eng::kInvalidTag);
    auto first =
        MyPixoUtils::addImageWithFrameName(frame, "dt_dhhf_1_txt_2.png", {70, 236}, kMiddleLeft, 101, eng::kInvalidTag);
    MyPixoUtils::addImageWithFrameName(frame, "dt_dhhf_1_txt_3.png", {70, 174}, kMiddleLeft, 101, eng::kInvalidTag);
    MyPixoUtils::addImageWithFrameName(frame, "dt_dhhf_1_txt_1.png", {size.width / 2, 110}, kMiddleTop, 101, kHint);
    const FieldLook look{"dt_dhhf_db2.png",
                         {10, 7, 1, 5},
                         eng::InputMode::Numeric,
                         textFor("friend_share_tips"),
                         22,
                         {178, 163, 151},
                         22,
                         {148, 76, 33}};
    // Both fields take their x from the width of the first caption, which keeps them in line. A
    // caption 100 wide puts them at 180, a missing one at 80.
    const float fieldX = 70 + (first ? first->getContentSize().width : 0) + 10;
    addField(frame, look, {274, 48}, {fieldX, 236}, kMiddleLeft, kNumber, 101, this);
    addField(frame, look, {274, 48}, {fieldX, 174}, kMiddleLeft, kNumberAgain, 101, this);
    auto pressed = [this](eng::MenuItem* item) { menuCallback(item); };
    // The buttons are anchored at their inner corners, 20 to each side of the middle, so the gap
    // between them is 40 whatever their widths.
    addLookButton(frame, {kRightButton, kRightButtonPressed, kConfirmCaption, kConfirmCaption},
                  {size.width / 2 + 20, 28}, kBottomLeft, pressed, kConfirm, 101);
    addLookButton(frame, {kLeftButton, kLeftButtonPressed, kCancelCaption, kCancelCaption}, {size.width / 2 - 20, 28},
                  kBottomRight, pressed, kCancel, 101);
    return true;
}

void PhoneNumLayer::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == kCancel) dismiss();
    if (button->getTag() == kConfirm) commitPhoneNum();
}

// Tests the length of both entries first and then whether they are the same. Either failure shows
// a message and leaves the dialog open, so the player can correct the number and nothing is
// ordered.
void PhoneNumLayer::commitPhoneNum() {
    eng::Scale9Sprite* frame = getContextSprite();
    auto* first = frame ? frame->getChildByTag<eng::EditBox>(kNumber) : nullptr;
    auto* second = frame ? frame->getChildByTag<eng::EditBox>(kNumberAgain) : nullptr;
    if (!first || !second) return;
    const std::string& a = first->getText();
    const std::string& b = second->getText();
    if (a.size() != kPhoneLength || b.size() != kPhoneLength) return toast(textFor("hfdh_right_phonenum"));
    if (a != b) return toast(textFor("hfdh_no_same"));
    phone_ = a;
    if (ExchangeLayer* exchange = exchange_.get()) exchange->commitExchangeGood(goodId_, phone_);
    // Closing comes last because it can release this layer, and the order above still needs
    // goodId_ and phone_.
    dismiss();
}

void PhoneNumLayer::dismiss() {
    if (LobbyLayer* lobby = lobby_.get()) return lobby->closePhoneLayer();
    removeFromParent();
}

// --- CommitExLayer ---

eng::RefPtr<CommitExLayer> CommitExLayer::create(int type) {
    eng::RefPtr<CommitExLayer> layer(new CommitExLayer(), eng::adopt);
    return layer->init(type) ? layer : nullptr;
}

bool CommitExLayer::init(int type) {
    if (!Layer::init()) return false;
    // The type is kept because check() must later test the same set of fields that is built here:
    // two phone entries for type 1, and name, phone and address for any other value.
    type_ = type;
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    const eng::Size win = coverWithBacking(*this, kBoxBackingAlpha);
    auto bg = addHalfGround(this, "dialog_bg_1.png", {win.width / 2, win.height / 2}, kBackground, 100);
    if (!bg) return true;
    const eng::Size size = bg->getContentSize();
    auto pressed = [this](eng::MenuItem* item) { menuCallback(item); };
    MyPixoUtils::addMenu(bg.get(), {size.width, size.height}, "dialog_close_1.png", "dialog_close_2.png", pressed,
                         kClose, kTopRight, 3);
    if (type == 1) {
        addRow(*bg, size.height - 90, "shop_exchange_phone1", "friend_share_tips", kPhone);
        addRow(*bg, size.height - 150, "shop_exchange_phone2", "friend_share_tips", kPhoneAgain);
        MyPixoUtils::addLabel(bg.get(), {size.width / 2, 110}, textFor("shop_exchange_tips1"), 18, kDialogTextColor,
                              kMiddle, eng::kInvalidTag, 2);
    } else {
        addRow(*bg, size.height - 80, "shop_exchange_name", "act_detail_get_name", kName);
        addRow(*bg, size.height - 135, "shop_exchange_phone", "act_detail_get_phone", kAddressPhone);
        addRow(*bg, size.height - 190, "shop_exchange_addr", "act_detail_get_addr", kAddress);
        MyPixoUtils::addLabel(bg.get(), {size.width / 2, 122}, textFor("shop_exchange_tips2"), 16, kDialogTextColor,
                              kMiddle, eng::kInvalidTag, 2);
        MyPixoUtils::addLabel(bg.get(), {size.width / 2, 100}, textFor("shop_exchange_tips3"), 16, kDialogTextColor,
                              kMiddle, eng::kInvalidTag, 2);
    }
    MyPixoUtils::addTextMenu(bg.get(), eng::Sprite::createWithSpriteFrameName("com_btn1_1.png"),
                             eng::Sprite::createWithSpriteFrameName("com_btn1_2.png"), kMiddle,
                             {size.width / 2 - 90, 50}, pressed, textFor("common_btn_yes"), 22, kConfirm, true);
    MyPixoUtils::addTextMenu(bg.get(), eng::Sprite::createWithSpriteFrameName("com_btn8_1.png"),
                             eng::Sprite::createWithSpriteFrameName("com_btn8_2.png"), kMiddle,
                             {size.width / 2 + 90, 50}, pressed, textFor("common_btn_no"), 22, kCancel, true);
    return true;
}

// Adds a caption and its input field at one height. The caption ends at x 150 and the field begins
// at 160, so captions of different lengths line up on the right. The tag is the one textOf uses to
// read the field.
void CommitExLayer::addRow(eng::Node& bg, float y, const char* label, const char* placeholder, int tag) {
    MyPixoUtils::addLabel(&bg, {150, y}, textFor(label), 20, kDialogTextColor, kMiddleRight, eng::kInvalidTag, 2);
    const FieldLook look{
        "edit_input_bg.png", {10, 10, 4, 4}, eng::InputMode::Any, textFor(placeholder), 20, {178, 163, 151}, 20,
        {148, 76, 33}};
    addField(&bg, look, {300, 44}, {160, y}, kMiddleLeft, tag, 2, this);
}

// A field that doesn't exist reads as empty text, so check() treats it like one that wasn't filled
// in.
std::string CommitExLayer::textOf(int tag) const {
    eng::Node* bg = getChildByTag(kBackground);
    auto* box = bg ? bg->getChildByTag<eng::EditBox>(tag) : nullptr;
    return box ? box->getText() : std::string();
}

// Returns the key of the message for the first problem found, not the message itself; menuCallback
// looks up the text and shows it. The fields are tested from top to bottom, so the player is told
// about one problem at a time.
std::string CommitExLayer::check() const {
    // This local name hides the field tag kPhone of the class, which is why the tag is written as
    // CommitExLayer::kPhone below. Here it is the required length.
    constexpr std::size_t kPhone = PhoneNumLayer::kPhoneLength;
    if (type_ == 1) {
        const std::string a = textOf(CommitExLayer::kPhone), b = textOf(kPhoneAgain);
        if (a.size() != kPhone || b.size() != kPhone) return "friend_share_tips";
        return a == b ? "" : "act_detail_tip2";
    }
    if (textOf(kName).empty()) return "act_detail_tip3";
    if (textOf(kAddressPhone).size() != kPhone) return "act_detail_tip1";
    return textOf(kAddress).empty() ? "act_detail_tip4" : "";
}

void CommitExLayer::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    // Only the confirm button is held back by check(). Close and cancel go straight on to closing,
    // whatever the fields contain.
    if (button->getTag() == kConfirm) {
        const std::string problem = check();
        if (!problem.empty()) return toast(textFor(problem));
    }
    // The entry is taken off the lobby's stack by this layer's own tag before the layer is
    // removed, while the tag can still be read.
    if (LobbyLayer* lobby = runningLobby()) lobby->popLayerStack(getTag());
    removeFromParent();
}

} // namespace hall::rewards
