// The password change dialog's layout (in the 500 x 300 frame), its checks and the lobby server's answer.
#include "lobby/login/ChangePwdLayer.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "java/VelkUtils.h"
#include "lobby/login/CredentialDialogParts.h"
#include "lobby/login/LoginRoad.h"
#include "lobby/root/LobbyTags.h"
#include "net/hub/MsgControl.h"
#include "net/hub/Protocol.h"
#include "net/records/lobby/UserInfo.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <array>

namespace hall {

namespace {

namespace parts = credential_dialog;

constexpr const char* kAnswerType = "modifyPasswordRsp";
constexpr float kLabelX = 50;
constexpr eng::Size kFieldSize{260, 35};
constexpr eng::Size kBoxSize{250, 28};
constexpr float kBoxX = 5;
constexpr float kHintY = 108, kHintFontSize = 16;
constexpr eng::Color3B kHintColor{22, 102, 57};
constexpr int kToastFontSize = 22;

struct Field {
    ChangePwdLayer::Tag tag;
    const char* label;
    float y;
};
constexpr std::array<Field, 2> kFields{{
    {ChangePwdLayer::Tag::NewBox, "dl_szxmm.png", 230},
    {ChangePwdLayer::Tag::ConfirmBox, "dl_qrxmm.png", 170},
}};

void toast(const std::string& text) { ComToastText::getInstance()->display(text, kToastFontSize); }

} // namespace

ChangePwdLayer::~ChangePwdLayer() {
    MsgControl::getInstance()->cancelModifyUserPwd(this, &ChangePwdLayer::changePwdRsp);
}

bool ChangePwdLayer::init() {
    if (!CredentialDialog::init()) return false;
    if (eng::Node* content = getContextSprite())
        MyPixoUtils::addLabel(content, {content->getContentSize().width / 2, kHintY}, textFor("change_pwd_hint"),
                              kHintFontSize, kHintColor, anchor::kMiddleTop, int(Tag::Hint), 2);
    return true;
}

void ChangePwdLayer::initEditBox() {
    eng::Node* content = getContextSprite();
    if (!content) return;
    for (const Field& field : kFields) {
        auto label = MyPixoUtils::addImageWithFrameName(content, field.label, {kLabelX, field.y}, anchor::kMiddleLeft,
                                                        2, eng::kInvalidTag);
        auto ground = parts::editorGround(kFieldSize);
        if (!ground) continue;
        ground->setAnchorPoint(anchor::kMiddleLeft);
        ground->setPosition(kLabelX + (label ? label->getContentSize().width : 0), field.y);
        content->addChild(ground, 2);
        // Both boxes are masked: the confirmation is as secret as the password.
        auto box = parts::textBox(kBoxSize, true, eng::ReturnType::Default, this);
        box->setAnchorPoint(anchor::kMiddleLeft);
        box->setPosition(kBoxX, kFieldSize.height / 2);
        ground->addChild(box, 1, int(field.tag));
    }
}

void ChangePwdLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == int(Tag::Confirm)) changePwd();
}

bool ChangePwdLayer::changePwd() {
    const std::string password = parts::textOf(newBox());
    const std::string confirmation = parts::textOf(confirmBox());
    const NewPasswordCheck check = checkNewPassword(password, confirmation);
    if (check != NewPasswordCheck::Ok) {
        toast(textFor(textKeyOf(check)));
        return false;
    }
    MsgControl::getInstance()->modifyUserPwd(password, this, &ChangePwdLayer::changePwdRsp);
    return true;
}

void ChangePwdLayer::changePwdRsp(CCProtocol* node) {
    if (!node || !node->data() || node->type() != kAnswerType) return;
    ModifyPasswordRsp answer;
    if (!decodeAnswerText(answer, std::string_view(node->data(), node->dataLen()))) return;
    if (!answer.ok()) return toast(answer.emsg);
    Settings& settings = *Settings::getInstance();
    settings.setUserPwd(answer.newPwd);
    VelkUtils::getInstance()->saveUserInfoToFile(settings.getUserId(), settings.getUserAccout(), settings.getUserPwd());
    toast(textFor("change_pwd_done"));
    eng::RefPtr<ChangePwdLayer> self(this); // the close may release the last other reference
    dismiss();
}

void ChangePwdLayer::exitCallback(eng::Ref*) { dismiss(); }

// What the lobby's close operation does: its stack of open dialogs forgets the tag and the dialog goes. Without a
// lobby (it is being left) the dialog only goes.
void ChangePwdLayer::dismiss() {
    if (lobbyCalls().popLayerTag) lobbyCalls().popLayerTag(int(LobbyTag::ChangePwd));
    removeFromParent();
}

} // namespace hall
