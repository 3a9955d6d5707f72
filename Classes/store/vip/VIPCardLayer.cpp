// The VIP card dialog's frame, bar, package panels and buttons.
#include "store/vip/VIPCardLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "net/hub/MsgControl.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>

#include <vector>

namespace hall {

namespace {

using namespace hall::anchor;

constexpr float kFrameHeight = 450;
constexpr float kBarY = 412, kPlateY = 390, kPlateHeight = 43;
constexpr eng::Rect kPlateInsets{13, 7, 5, 5};
constexpr const char* kBarFont = "lobFont/bobby_jbz_num.fnt";
constexpr float kPanelX = 26, kPanelStep = 380, kPanelY = 190;

// Picks the unit picture for an amount. The larger limit is tested first because such amounts pass
// the smaller one too. Both limits are exclusive: 99999 has no unit, 100000 takes the first and
// 100000000 the second.
eng::RefPtr<eng::Node> figure(long long amount) {
    std::string unit;
    if (amount > 99999999)
        unit = "bcs_yi.png";
    else if (amount > 99999)
        unit = "bcs_wan.png";
    return store::amountNode(amount, kBarFont, unit, false, 0);
}

} // namespace

eng::RefPtr<VIPCardLayer> VIPCardLayer::create(Links links) { return store::build<VIPCardLayer>(std::move(links)); }

// The request was registered with this object and method, so the same pair withdraws it; a late
// answer must not reach a destroyed dialog.
VIPCardLayer::~VIPCardLayer() {
    MsgControl::getInstance()->cancelGetVipCardInfo(this, &VIPCardLayer::VIPCardMsgNotice);
}

// All buttons share one callback, and VIPMenuCallback tells them apart by tag.
eng::MenuItem::Callback VIPCardLayer::call() { return store::weakCall(this, &VIPCardLayer::VIPMenuCallback); }

bool VIPCardLayer::init() {
    store::loadStoreSheets();
    if (!Layer::init()) return false;
    coverWithBacking(*this, kBoxBackingAlpha);
    // Must exist before any answer is handled, since VIPCardMsgNotice reads the old props from it.
    cardInfo_ = std::make_unique<GetVIPCardRsp>();
    MsgControl::getInstance()->getVipCardInfo(this, &VIPCardLayer::VIPCardMsgNotice);
    initVIPCardLayer();
    // Stays up until VIPCardMsgNotice gets a card-information answer, good or refused. Until then
    // the dialog shows only its frame and bar.
    WaitingLayer::getInstance()->display();
    return true;
}

// Builds what does not depend on the answer. Gold and gems are read from UserData once, here; the
// three prop counts start at 0 and are filled by updateUserDJInfo.
void VIPCardLayer::initVIPCardLayer() {
    const eng::Director& director = eng::Director::instance();
    const eng::Size visible = director.getVisibleSize();
    const eng::Size win = getContentSize();
    auto frame =
        MyPixoUtils::add9ImageWithFrameName(this, "vipcard_bg.png", {win.width / 2, win.height / 2},
                                            {visible.width, kFrameHeight}, {60, 0, 4, 450}, kMiddle, 100, Frame);
    // Without a frame the dialog stays empty: the later methods look it up by tag and return when
    // it is missing.
    if (!frame) return;
    eng::Node* f = frame.get();
    const eng::Size size = f->getContentSize();
    MyPixoUtils::addMenu(f, {size.width - 14, size.height - 12}, "dt_grxx_bt_2a.png", "dt_grxx_bt_2b.png", call(),
                         Close, kTopRight, 105);
    UserData& user = *UserData::getInstance();
    struct Money {
        float plateX, iconX, figureX;
        eng::Vec2 addAt;
        const char* icon;
        long long amount;
        int plate, value, add;
    };
    // plateX is the plate's left edge, the other positions are centres or text starts. With a
    // width of 176 the plates cover 15 to 191 and 207 to 383, and the prop plate follows at 400.
    const Money money[] = {
        {15, 38, 60, {169, 410}, "com_icon_s_gold.png", user.getGold(), GoldPlate, GoldValue, GoldAdd},
        {207, 230, 252, {360, 410}, "com_icon_s_gem.png", user.getGem(), GemPlate, GemValue, GemAdd},
    };
    for (const Money& m : money) {
        MyPixoUtils::add9ImageWithFrameName(f, "shop_top_bg.png", {m.plateX, kPlateY}, {176, kPlateHeight},
                                            kPlateInsets, {0, 0}, 101, m.plate);
        MyPixoUtils::addImageWithFrameName(f, m.icon, {m.iconX, kBarY}, kMiddle, 102, -1);
        auto value = figure(m.amount);
        value->setAnchorPoint(kMiddleLeft);
        value->setPosition(m.figureX, kBarY);
        f->addChild(value, 102, m.value);
        MyPixoUtils::addMenu(f, m.addAt, "shop_add_btn.png", "shop_add_btn_h.png", call(), m.add, kMiddle, 102);
    }
    MyPixoUtils::add9ImageWithFrameName(f, "shop_top_bg.png", {400, kPlateY}, {274, kPlateHeight}, kPlateInsets, {0, 0},
                                        101, PropPlate);
    const std::pair<const char*, float> cards[] = {
        {"com_icon_s_tsk.png", 427}, {"com_icon_s_zdk.png", 512}, {"com_icon_s_hpk.png", 590}};
    const int counts[] = {TsCount, ZdCount, HpCount};
    for (int k = 0; k < 3; ++k) {
        MyPixoUtils::addImageWithFrameName(f, cards[k].first, {cards[k].second, kBarY}, kMiddle, 102, -1);
        MyPixoUtils::addLabelBMFont(f, "0", kBarFont, {cards[k].second + 20, kBarY}, kMiddleLeft, 102, counts[k]);
    }
}

// Asks again without the waiting layer; the present panels stay usable until the new answer
// replaces them.
void VIPCardLayer::reqVipCarInfo() { MsgControl::getInstance()->getVipCardInfo(this, &VIPCardLayer::VIPCardMsgNotice); }

void VIPCardLayer::VIPCardMsgNotice(CCProtocol* envelope) {
    json::Owned root = store::readAnswer(envelope);
    // Unreadable messages and answers to other requests are dropped here, before they can touch
    // the waiting layer or the kept data.
    if (!root || DecodeJson::jsonGetString(root.get(), "type") != GetVIPCardReq::kAnswer) return;
    GetVIPCardRsp answer;
    // Decoding goes into a separate record, so a refused answer leaves the shown packages and
    // their buy buttons matching cardInfo_. The old props are copied in first, so counts that
    // decode does not set keep their last values.
    answer.props = cardInfo_->props;
    answer.decode(root.get());
    // Comes before the result check so that a refusal also ends the wait and its message can be
    // seen.
    WaitingLayer::dismiss();
    if (!answer.ok()) return ComToastText::getInstance()->display(answer.emsg, store::kToastSize);
    *cardInfo_ = std::move(answer);
    // Both redraws read cardInfo_, so they must follow the move above.
    initVIPCardContent();
    updateUserDJInfo(cardInfo_->props.DJ_TS, cardInfo_->props.DJ_ZD, cardInfo_->props.DJ_HP);
}

void VIPCardLayer::updateUserDJInfo(int ts, int zd, int hp) {
    eng::Node* frame = getChildByTag(Frame);
    if (!frame) return;
    store::setCount(*frame, TsCount, ts);
    store::setCount(*frame, ZdCount, zd);
    store::setCount(*frame, HpCount, hp);
}

void VIPCardLayer::initVIPCardContent() {
    eng::Node* frame = getChildByTag(Frame);
    if (!frame) return;
    const auto& items = cardInfo_->lfCardPackages;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The old panel with this tag goes first; otherwise each reload would stack another one on
        // it.
        frame->removeChildByTag(FirstPanel + int(i));
        addPanel(*frame, items[i], int(i));
    }
}

// The index decides the panel's place, its tag and its buy tag. Index 1 stands at x 26 + 380 =
// 406, with panel tag 254 and buy tag 1019.
void VIPCardLayer::addPanel(eng::Node& frame, const LFCardPackageItem& item, int index) {
    auto panel =
        MyPixoUtils::addImageWithFrameName(&frame, "vipcard_btn_bg.png", {kPanelX + kPanelStep * float(index), kPanelY},
                                           kMiddleLeft, 102, FirstPanel + index);
    if (!panel) return;
    eng::Node* p = panel.get();
    const eng::Size size = p->getContentSize();
    const bool feng = item.propsType == store::kFCard;
    // A kind that is neither F nor L is still drawn, with the L artwork and rows, but gets no buy
    // button.
    const bool known = feng || item.propsType == store::kLCard;
    MyPixoUtils::addImageWithFrameName(p, feng ? "vip_feng_ka_bg.png" : "vip_long_ka_bg.png",
                                       {size.width / 2, size.height - 60}, kMiddle, 1, -1);
    // One centred line of pieces side by side.
    auto line = [p](float y, std::initializer_list<eng::RefPtr<eng::Node>> pieces) {
        // The references in `pieces` keep the new nodes alive while layRow works with the raw
        // pointers.
        std::vector<eng::Node*> raw;
        for (const auto& piece : pieces) raw.push_back(piece.get());
        auto row = eng::Node::create();
        store::layRow(*row, raw, 2);
        row->setAnchorPoint(kMiddle);
        row->setPosition(p->getContentSize().width / 2, y);
        p->addChild(row, 2);
    };
    auto pic = [](const char* frameName) {
        return eng::RefPtr<eng::Node>(eng::Sprite::createWithSpriteFrameName(frameName));
    };
    auto num = [](long long n, const char* font) {
        return eng::RefPtr<eng::Node>(
            MyPixoUtils::addLabelBMFont(nullptr, std::to_string(n), font, {}, kMiddleLeft, 0, -1));
    };
    line(size.height - 125, {pic("vip_lf_charge_txt_1.png"), num(item.price, "lobFont/sc_kk_nb.fnt"),
                             pic(feng ? "vip_f_charge_txt_3.png" : "vip_l_charge_txt_3.png")});
    line(size.height - 160, {pic(feng ? "vip_f_tip_txt_1.png" : "vip_l_tip_txt_1.png"),
                             num(item.gold, "lobFont/sc_kk_nb.fnt"), pic("com_icon_s_gold.png")});
    // The F row shows the count and the days; the L row shows the days and adds the feature
    // picture only when fun is not 0.
    if (feng)
        line(size.height - 190,
             {pic("vip_f_tip_txt_2.png"), num(item.time, "lobFont/sc_kk_nb.fnt"), pic("vip_lf_tip_txt_3.png"),
              num(item.day, "lobFont/sc_kk_nb.fnt"), pic("vip_lf_tip_txt_4.png")});
    else
        line(size.height - 190, {pic("vip_lf_tip_txt_3.png"), num(item.day, "lobFont/sc_kk_nb.fnt"),
                                 pic("vip_lf_tip_txt_4.png"), item.fun != 0 ? pic("vip_l_tip_txt_2.png") : nullptr});
    // A card already held shows its remaining time in place of the package's value.
    const int held = feng ? cardInfo_->FCardTime : cardInfo_->LCardTime;
    if (held > 0)
        line(size.height - 220, {pic("vipcard_remaining_days_dis.png"), num(held, "lobFont/sc_kk_nb.fnt")});
    else
        line(size.height - 220, {pic("vipcard_lf_all_txt_1.png"), num(item.value, "lobFont/sc_kk_nb.fnt"),
                                 pic("vip_lf_charge_txt_2.png")});
    line(size.height - 250, {pic("vipcard_yun.png"), num(item.gem, "lobFont/sc_kk_nb.fnt"), pic("vip_lf_baoshi.png")});
    // LastBuy - FirstBuy is 1, so only indexes 0 and 1 have a button tag. A new buyable position
    // needs a wider tag range, which VIPMenuCallback checks too.
    if (!known || index > LastBuy - FirstBuy) return;
    auto buy = MyPixoUtils::addMenu(p, {size.width / 2, 40}, "ty_zs_bt_1a.png", "ty_zs_bt_1b.png", call(),
                                    FirstBuy + index, kMiddle, 3);
    if (!buy) return;
    auto caption = eng::Node::create();
    auto text = eng::Sprite::createWithSpriteFrameName("vip_lf_all_txt_2.png");
    auto price = MyPixoUtils::addLabelBMFont(nullptr, "Y" + std::to_string(item.price), "lobFont/com_lobby_font_3.fnt",
                                             {}, kMiddleLeft, 0, -1);
    // The caption is one node on the button, so text and price are centred together and move with
    // it.
    store::layRow(*caption, {text.get(), price.get()}, 4);
    caption->setAnchorPoint(kMiddle);
    caption->setPosition(buy->getContentSize().width / 2, buy->getContentSize().height / 2);
    buy->addChild(caption, 1);
}

void VIPCardLayer::VIPMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag == Close) return dismiss();
    // Adding gold leaves for the shop's tab 0 and closes this dialog, while adding gems returns
    // with the dialog still open beneath the purchase list.
    if (tag == GoldAdd) {
        if (links_.shop) links_.shop(0);
        return dismiss();
    }
    if (tag == GemAdd) {
        if (links_.gems) links_.gems();
        return;
    }
    const auto& items = cardInfo_->lfCardPackages;
    // The tag only gives a position, so the package is read from the current list at the press:
    // 1018 means item 0. The size check covers a list that has become shorter than the buttons on
    // show.
    if (tag >= FirstBuy && tag <= LastBuy && std::size_t(tag - FirstBuy) < items.size())
        startPayment(PayOrder::cardPackage(items[std::size_t(tag - FirstBuy)]));
}

// The close link removes the dialog itself, so removeFromParent is only for a dialog opened
// without one.
void VIPCardLayer::dismiss() {
    if (links_.close) return links_.close();
    removeFromParent();
}

} // namespace hall
