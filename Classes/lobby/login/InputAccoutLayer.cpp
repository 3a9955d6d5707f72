// The account dialog's layout (in the 500 x 300 frame) and its login start.
#include "lobby/login/InputAccoutLayer.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/login/CredentialDialogParts.h"
#include "lobby/login/LoginRoad.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/sprite/SpriteFrame.h>

#include <array>

namespace hall {

namespace {

namespace parts = credential_dialog;

constexpr eng::Size kFieldSize{380, 50};
constexpr eng::Size kBoxSize{320, 30};
constexpr float kFirstFieldDrop = 52, kFieldGap = 16;
constexpr float kLabelX = 12, kBoxX = 60;
constexpr int kToastFontSize = 22;

struct Field {
    InputAccoutLayer::Tag tag;
    const char* label;
    bool masked;
};
constexpr std::array<Field, 2> kFields{{
    {InputAccoutLayer::Tag::AccountBox, "dl_zh.png", false},
    {InputAccoutLayer::Tag::PasswordBox, "dl_mm.png", true},
}};

} // namespace

void InputAccoutLayer::initEditBox() {
    eng::Node* content = getContextSprite();
    if (!content) return;
    const eng::Size size = content->getContentSize();
    float top = size.height - kFirstFieldDrop;
    for (const Field& field : kFields) {
        auto ground = parts::editorGround(kFieldSize);
        if (!ground) continue;
        ground->setAnchorPoint(anchor::kMiddleTop);
        ground->setPosition(size.width / 2, top);
        content->addChild(ground, 1);
        const float middle = kFieldSize.height / 2;
        MyPixoUtils::addImageWithFrameName(ground.get(), field.label, {kLabelX, middle}, anchor::kMiddleLeft, 1,
                                           eng::kInvalidTag);
        auto box = parts::textBox(kBoxSize, field.masked, eng::ReturnType::Done, this);
        box->setAnchorPoint(anchor::kMiddleLeft);
        box->setPosition(kBoxX, middle);
        ground->addChild(box, 1, int(field.tag));
        top -= kFieldSize.height + kFieldGap;
    }
    if (eng::EditBox* account = accountBox()) account->setText(Settings::getInstance()->getUserAccout());
    if (eng::EditBox* password = passwordBox())
        password->setText(UserData::getInstance()->getDefaultLoginPwd() ? Settings::getInstance()->getUserPwd() : "");
}

void InputAccoutLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == int(Tag::Confirm)) signInLogin();
}

bool InputAccoutLayer::signInLogin() {
    const std::string account = parts::textOf(accountBox());
    const std::string password = parts::textOf(passwordBox());
    const CredentialCheck check = checkCredentials(account, password);
    if (check != CredentialCheck::Ok) {
        // Nothing is stored and no login starts; the dialog stays for a correction.
        ComToastText::getInstance()->display(textFor(textKeyOf(check)), kToastFontSize);
        return false;
    }
    UserData& user = *UserData::getInstance();
    user.setTempAccount(account);
    user.setTempPassWord(password);
    // The dialog goes first: the new loading scene then loads the login sheet afresh after this dialog forgot it.
    eng::RefPtr<InputAccoutLayer> self(this);
    dismiss();
    if (user.getDefaultLoginPwd())
        EventController::getInstance()->accountLoginScene();
    else
        EventController::getInstance()->pwdLoginScene();
    return true;
}

void InputAccoutLayer::exitCallback(eng::Ref*) {
    std::function<void()> closed = std::move(onClosed_);
    dismiss();
    if (closed) closed();
}

void InputAccoutLayer::dismiss() {
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(parts::kSheet);
    removeFromParent();
}

} // namespace hall
