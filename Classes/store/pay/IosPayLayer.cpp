// The pay-method choice and the payment display.
#include "store/pay/IosPayLayer.h"

#include "dialogs/base/DialogParts.h"
#include "store/core/StoreParts.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>

#include <algorithm>

namespace hall {

namespace {

using namespace hall::anchor;

// Offers the choice of payment channel in two separate dialogs. IosPayLayer keeps the order's
// values from setPayInfo, builds a button for each known method in setPayItem and hands the order
// to velkCommonPay when one is pressed. DisplayPaymentLayer is a single shared object that puts a
// tagged layer on the running scene and only remembers which channel was picked. Its buttons and
// its key handler reach it through getInstance instead of holding a pointer.
constexpr float kButtonY = 128, kFrameHeight = 256, kNarrowFrame = 420;
constexpr eng::Vec2 kMarkAt{-5, 229};
constexpr eng::Size kPaymentFrame{480, 290};
constexpr eng::Color3B kTitleColor{0, 92, 40};

// The one shared display object, null until getInstance is first called and again after
// desInstance.
DisplayPaymentLayer* gDisplay = nullptr;

} // namespace

eng::RefPtr<IosPayLayer> IosPayLayer::create() { return eng::make<IosPayLayer>(); }

bool IosPayLayer::init() {
    store::loadStoreSheets();
    if (!comSubLayer::init()) return false;
    setTitleSpriteName("wx_pay_title.png");
    return true;
}

// Only stores the values for Pay, so it has to be called before a button can be pressed. It draws
// nothing.
void IosPayLayer::setPayInfo(const std::string& code, int a, int b, int c) {
    code_ = code;
    a_ = a;
    b_ = b;
    c_ = c;
}

// Replaces the method list and rebuilds the buttons at once; the second argument is ignored.
void IosPayLayer::setPayItem(const std::vector<int>& methods, int) {
    methods_ = methods;
    initContent();
}

// Looks at the given list alone. The fallback pair of buttons does not count: with an empty list
// this is false for every method although both buttons are shown.
bool IosPayLayer::isCanAddPay(int method) const {
    return std::find(methods_.begin(), methods_.end(), method) != methods_.end();
}

void IosPayLayer::initContent() {
    eng::Node* frame = getContextSprite();
    if (!frame) return;
    // Takes away the menu of an earlier call, so that setPayItem can be repeated without stacking
    // buttons.
    frame->removeChildByTag(Buttons);
    std::vector<eng::RefPtr<eng::MenuItem>> buttons;
    auto add = [this, &buttons](int tag, const char* picture) {
        // A method listed twice gets one button. Tags are thus unique, and there are at most two
        // buttons to place.
        for (const auto& b : buttons)
            if (b->getTag() == tag) return;
        auto item =
            MyPixoUtils::addMenuItemSprite(picture, kMiddleLeft, {0, kButtonY}, [this](eng::MenuItem* s) { Pay(s); });
        if (!item) return;
        item->setTag(tag);
        buttons.push_back(item);
    };
    for (int method : methods_) {
        if (method == kWeChat) add(WeChat, "wx_pay_wx.png");
        if (method == kAlipay) add(Alipay, "wx_pay_zfb.png");
    }
    // Taken before the fallback fills the list, because only a method that was really asked for
    // earns the mark. It goes on the first known method in list order; unknown methods are passed
    // over.
    const bool chosen = !buttons.empty();
    if (!chosen) {
        add(WeChat, "wx_pay_wx.png");
        add(Alipay, "wx_pay_zfb.png");
    }
    if (chosen) MyPixoUtils::addImageWithFrameName(buttons.front().get(), "wx_pay_tj.png", kMarkAt, kTopLeft, 1, Mark);
    // The button is anchored at its left edge, so half its width is taken from 210, the middle of
    // the 420 wide frame: a button 160 wide starts at 130. Two buttons start at 40 and 230.
    if (buttons.size() == 1)
        buttons[0]->setPosition(210 - buttons[0]->getContentSize().width / 2, kButtonY);
    else
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setPosition(i == 0 ? 40 : 230, kButtonY);
    set9ImageComtentSize({kNarrowFrame, kFrameHeight});
    auto menu = eng::Menu::create(static_cast<const std::vector<eng::RefPtr<eng::MenuItem>>&>(buttons));
    menu->setPosition(0, 0);
    frame->addChild(menu, 2, Buttons);
}

// A button with any other tag starts no payment and leaves the dialog open.
void IosPayLayer::Pay(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    if (tag != WeChat && tag != Alipay) return;
    // The stored values go out in another order than setPayInfo took them: c first, then a, b and
    // the code. The call comes before close, so the fields are read while the dialog is still up.
    VelkUtils::getInstance()->velkCommonPay(tag == WeChat ? kWeChatKind : kAlipayKind, c_, a_, b_, code_);
    close();
}

// --- the payment display ---

DisplayPaymentLayer* DisplayPaymentLayer::getInstance() {
    if (!gDisplay) {
        gDisplay = new DisplayPaymentLayer();
        gDisplay->retain();
    }
    return gDisplay;
}

// Drops the shared object; the next getInstance makes a new one. A layer still on the scene is not
// removed here, but its buttons keep working, because they ask for the instance at each press.
void DisplayPaymentLayer::desInstance() {
    if (gDisplay) gDisplay->release();
    gDisplay = nullptr;
}

// Stores the order's values even when no scene is running, then shows the dialog on top of the
// running scene.
void DisplayPaymentLayer::displayPaymentDialog(int payType, int payAmount, int proType, int payId, int feedId) {
    payType_ = payType;
    payAmount_ = payAmount;
    proType_ = proType;
    payId_ = payId;
    feedId_ = feedId;
    eng::Scene* scene = runningScene();
    if (!scene) return;
    // Removes a dialog that is already up, so repeated calls never leave two on the same scene.
    scene->removeChildByTag(Layer);
    store::loadStoreSheets();
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    auto layer = eng::LayerColor::create(eng::Color4B(0, 0, 0, kBoxBackingAlpha), visible.width, visible.height);
    scene->addChild(layer, 1000, Layer);
    swallowTouches(*layer);
    auto keys = eng::KeyListener::create();
    keys->onReleased = [](eng::KeyCode key) {
        if (key == eng::KeyCode::Back) DisplayPaymentLayer::getInstance()->dismiss();
    };
    eng::Director::instance().getEventDispatcher().addKeyListener(keys, layer.get());
    initPaymentLayerBg(*layer);
}

void DisplayPaymentLayer::initPaymentLayerBg(eng::Node& layer) {
    const eng::Size visible = layer.getContentSize();
    auto frame = MyPixoUtils::add9ImageWithFrameName(&layer, kDialogFrame, {visible.width / 2, visible.height / 2},
                                                     kPaymentFrame, {158, 44, 8, 8}, kMiddle, 100, Frame);
    if (!frame) return;
    // Centred on the frame's top right corner, so the close button reaches half outside the frame.
    MyPixoUtils::addMenu(
        frame.get(), {kPaymentFrame.width, kPaymentFrame.height}, "sz_gb_btn.png", "sz_gb_btn_2.png",
        [](eng::MenuItem*) { DisplayPaymentLayer::getInstance()->dismiss(); }, Close, kMiddle, 102);
    setThirdSdkDialogMenu(*frame);
}

// Lays out title, panel, band and the two channel buttons around the frame's centre, so they
// follow the frame's size.
void DisplayPaymentLayer::setThirdSdkDialogMenu(eng::Node& frame) {
    const eng::Size size = frame.getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    MyPixoUtils::addLabel(&frame, {centre.x, centre.y + 103}, "请选择支付方式:", 24, kTitleColor, kMiddle, -1, 104);
    // For the 480 by 290 frame the panel is 464 by 230. The band inside it is 170 high and centred
    // at 90, so it covers 5 to 175 and leaves the strip above it for the title.
    const eng::Size panelSize(size.width - 16, size.height - 60);
    auto panel =
        MyPixoUtils::add9ImageWithFrameName(&frame, kDialogPanel, centre, panelSize, {60, 60, 1, 1}, kMiddle, 101, -1);
    if (panel)
        MyPixoUtils::add9ImageWithFrameName(panel.get(), kDialogBand, {panelSize.width / 2, panelSize.height / 2 - 25},
                                            {panelSize.width, panelSize.height - 60}, {43, 10, 1, 1}, kMiddle, 102, -1);
    auto clicked = [](eng::MenuItem* b) { DisplayPaymentLayer::getInstance()->onPayBtnClicked(b); };
    MyPixoUtils::addMenu(&frame, {centre.x, centre.y + 30}, "mi_wx_pay_btn_1.png", "mi_wx_pay_btn_2.png", clicked,
                         WeChat, kMiddle, 104);
    MyPixoUtils::addMenu(&frame, {centre.x, centre.y - 50}, "mi_pay_btn_1.png", "mi_pay_btn_2.png", clicked, Other,
                         kMiddle, 104);
}

void DisplayPaymentLayer::onPayBtnClicked(eng::MenuItem* button) {
    // The buttons only say which channel was picked; the partner side starts nothing from here.
    if (button) lastClicked_ = button->getTag();
}

// Finds the dialog by its tag on the running scene. The shared object stays alive with its stored
// values and the last pick.
void DisplayPaymentLayer::dismiss() {
    if (eng::Scene* scene = runningScene()) scene->removeChildByTag(Layer);
}

} // namespace hall
