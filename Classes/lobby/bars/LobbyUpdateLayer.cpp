// The lobby's update button: which button shows, the question before the download, the progress display polled
// every half second and the install button that replaces it.
#include "lobby/bars/LobbyUpdateLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "lobby/bars/BarsArt.h"
#include "utils/ui/MyPixoUtils.h"
#include "utils/update/UpdateUrl.h"

#include <eng/scene/Director.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/ui/Menu.h>

#include <algorithm>

namespace hall {

namespace {

using namespace barsart;
constexpr const char* kPollKey = "LobbyUpdateLayer.poll";
constexpr const char* kFailedKey = "update_tips";
constexpr float kToastSize = 22;
constexpr float kButtonX = 526, kButtonLift = 80; // the button stands right of the middle, above it
constexpr float kPercentX = 30;
constexpr int kOptionalUpdate = 1;

// The new package's address, when it is one the phone may be asked to fetch.
std::string acceptedUrl() {
    const std::string url = UserData::getInstance()->getNewVerUrl();
    return isAcceptedUpdateUrl(url) ? url : std::string();
}

} // namespace

eng::RefPtr<LobbyUpdateLayer> LobbyUpdateLayer::create() { return eng::make<LobbyUpdateLayer>(); }

LobbyUpdateLayer::~LobbyUpdateLayer() {
    unschedule(kPollKey);
    CppCallJava::getInstance()->cancelUpdate();
}

bool LobbyUpdateLayer::init() {
    if (!Layer::init()) return false;
    barsart::prepare(visibleSize_, visibleOrigin_);
    barsart::cascade(this);
    setOpacity(0);
    buttonAt_ = eng::Vec2(kButtonX, visibleSize_.height / 2 + kButtonLift);
    auto menu = eng::Menu::create();
    menu->setPosition(eng::Vec2(0, 0));
    menu->setCascadeOpacityEnabled(true);
    addChild(menu, kZButton, kTagMenu);
    detectUpdateMenu();
    return true;
}

int LobbyUpdateLayer::percentOf(long long done, long long total) {
    if (total <= 0) return 0;
    return static_cast<int>(std::clamp(done * 100 / total, 0LL, 100LL));
}

void LobbyUpdateLayer::updateInAction() { barsart::showFadingIn(*this, kFadeSeconds); }

void LobbyUpdateLayer::updateOutAction() { barsart::fadeOutHiding(*this, kFadeSeconds); }

void LobbyUpdateLayer::addButton(int tag, const char* picture, int z) {
    eng::Node* menu = getChildByTag(kTagMenu);
    if (!menu || menu->getChildByTag(tag)) return;
    auto button = MyPixoUtils::addMenuItemSprite(picture, picture, kMiddle, buttonAt_,
                                                 [this](eng::MenuItem* sender) { lobbymenuCB(sender); });
    if (!button) return;
    button->setTag(tag);
    button->setCascadeOpacityEnabled(true);
    menu->addChild(button, z, tag);
}

eng::Node* LobbyUpdateLayer::buttonOf(int tag) const {
    eng::Node* menu = getChildByTag(kTagMenu);
    return menu ? menu->getChildByTag(tag) : nullptr;
}

void LobbyUpdateLayer::detectUpdateMenu() {
    UserData* user = UserData::getInstance();
    if (user->getGameUpdateFlag() < kOptionalUpdate) return;
    const std::string url = acceptedUrl();
    if (!url.empty() && CppCallJava::getInstance()->isApkFileExist(url)) {
        addButton(kTagInstall, barsart::kInstall, kZButton);
        return;
    }
    if (user->getGameUpdateFlag() == kOptionalUpdate) addButton(kTagUpdate, barsart::kUpdate, kZButton);
}

void LobbyUpdateLayer::lobbymenuCB(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    if (item->getTag() == kTagInstall) {
        const std::string url = acceptedUrl();
        if (!url.empty()) CppCallJava::getInstance()->installGameApk(url);
        return;
    }
    if (item->getTag() != kTagUpdate) return;
    ComDialog* box = ComDialog::getInstance();
    box->display(UserData::getInstance()->getNewVerDesp(), 0);
    box->setDialogMenu([this](eng::MenuItem* confirm) { lobbyUpdateCB(confirm); }, 0, kRightButton, kRightButtonPressed,
                       kConfirmCaption);
}

void LobbyUpdateLayer::lobbyUpdateCB(eng::Ref*) {
    ComDialog::getInstance()->dismiss();
    enterUpdateGame();
}

void LobbyUpdateLayer::enterUpdateGame() {
    if (UserData::getInstance()->getGameUpdateFlag() != kOptionalUpdate) return;
    const std::string url = acceptedUrl();
    if (!url.empty() && CppCallJava::getInstance()->startUpdateGame(url)) {
        startUpdateView();
        return;
    }
    ComToastText::getInstance()->display(textFor(kFailedKey), kToastSize);
}

void LobbyUpdateLayer::startUpdateView() {
    if (eng::Node* menu = getChildByTag(kTagMenu)) menu->removeChildByTag(kTagUpdate);
    removeChildByTag(kTagProgressView);
    auto view = MyPixoUtils::addImageWithFrameName(this, barsart::kProgressDisc, buttonAt_, kMiddle, kZButton,
                                                   kTagProgressView);
    if (view) {
        view->setCascadeOpacityEnabled(true);
        const eng::Size size = view->getContentSize();
        auto percent = MyPixoUtils::addLabelAtlas(
            view.get(), "0", barsart::kPercentDigits, barsart::kPercentDigitWidth, barsart::kPercentDigitHeight, U'0',
            eng::Vec2(kPercentX, size.height / 2), kMiddleLeft, kZProgressPart, kTagPercent);
        const float signX = kPercentX + (percent ? percent->getContentSize().width : 0);
        MyPixoUtils::addImageWithFrameName(view.get(), barsart::kPercentSign, eng::Vec2(signX, size.height / 2),
                                           kMiddleLeft, kZProgressPart, kTagPercentSign);
        if (auto ring = eng::Sprite::createWithSpriteFrameName(barsart::kProgressRing)) {
            auto timer = eng::ProgressTimer::create(ring);
            timer->setType(eng::ProgressTimer::Type::Radial);
            timer->setMidpoint(kMiddle);
            timer->setAnchorPoint(kBottomRight);
            timer->setPosition(eng::Vec2(size.width, 0));
            timer->setPercentage(0);
            view->addChild(timer, kZProgressPart, kTagProgress);
        }
    }
    polling_ = true;
    schedule([this](float dt) { runUpdateMenuTimer(dt); }, kPollSeconds, kPollKey);
}

void LobbyUpdateLayer::runUpdateMenuTimer(float) {
    CppCallJava* phone = CppCallJava::getInstance();
    if (phone->isReadyForInstall()) {
        removeChildByTag(kTagProgressView);
        unschedule(kPollKey);
        polling_ = false;
        addButton(kTagInstall, barsart::kInstall, kZInstallOverView);
        return;
    }
    const long long total = phone->getFileAllLen();
    eng::Node* view = getChildByTag(kTagProgressView);
    if (total == 0 || !view) return;
    auto* label = view->getChildByTag<eng::AtlasLabel>(kTagPercent);
    eng::Node* sign = view->getChildByTag(kTagPercentSign);
    auto* timer = view->getChildByTag<eng::ProgressTimer>(kTagProgress);
    if (!label || !sign || !timer) return;
    const int percent = percentOf(phone->getFileDownLen(), total);
    label->setText(std::to_string(percent));
    const eng::Rect box = label->getBoundingBox();
    sign->setPosition(eng::Vec2(box.maxX(), view->getContentSize().height / 2));
    timer->setPercentage(static_cast<float>(percent));
}

} // namespace hall
