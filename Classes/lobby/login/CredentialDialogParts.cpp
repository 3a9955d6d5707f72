// The two credential dialogs' shared parts.
#include "lobby/login/CredentialDialogParts.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

namespace hall::credential_dialog {

namespace {

constexpr eng::Size kPanelSize{474, 276};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr eng::Size kBandSize{474, 98};
constexpr eng::Rect kBandInsets{50, 10, 16, 16};
constexpr float kBandY = 55;

} // namespace

void addGrounds(eng::Node& content) {
    const eng::Size size = content.getContentSize();
    MyPixoUtils::add9ImageWithFrameName(&content, kDialogPanel, {size.width / 2, size.height / 2}, kPanelSize,
                                        kPanelInsets, anchor::kMiddle, 0, eng::kInvalidTag);
    MyPixoUtils::add9ImageWithFrameName(&content, kDialogBand, {size.width / 2, kBandY}, kBandSize, kBandInsets,
                                        anchor::kMiddle, 1, eng::kInvalidTag);
}

eng::RefPtr<eng::MenuItemSprite> addConfirm(eng::Node& content, float y, int tag, eng::MenuItem::Callback callback) {
    return addCaptionButton(&content, kRightButton, kRightButtonPressed, kConfirmCaption,
                            {content.getContentSize().width / 2, y}, anchor::kMiddleBottom, std::move(callback), 2,
                            tag);
}

eng::RefPtr<eng::Scale9Sprite> editorGround(eng::Size size) {
    return MyPixoUtils::add9ImageWithFrameName(nullptr, kEditorGround, {0, 0}, size, kEditorInsets, anchor::kMiddle, 0,
                                               eng::kInvalidTag);
}

eng::RefPtr<eng::EditBox> textBox(eng::Size size, bool masked, eng::ReturnType returnType,
                                  eng::EditBoxDelegate* delegate) {
    auto box = eng::EditBox::create(size, nullptr);
    box->setFont(eng::Label::kDefaultFontName, kFontSize);
    box->setFontColor(kTextColor);
    box->setInputMode(eng::InputMode::Any);
    box->setInputFlag(masked ? eng::InputFlag::Password : eng::InputFlag::None);
    box->setReturnType(returnType);
    box->setDelegate(delegate);
    return box;
}

eng::EditBox* findBox(const eng::Node* content, int tag) {
    if (!content) return nullptr;
    for (const auto& child : content->getChildren())
        if (auto* box = child->getChildByTag<eng::EditBox>(tag)) return box;
    return nullptr;
}

std::string textOf(const eng::EditBox* box) { return box ? box->getText() : std::string(); }

} // namespace hall::credential_dialog

namespace hall {

bool CredentialDialog::init() {
    if (!comSubLayer::init()) return false;
    // The lobby keeps the login sheet from the loading scene; adding it again costs nothing.
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(credential_dialog::kSheet);
    setTitleSpriteName(look_.title);
    eng::Node* content = getContextSprite();
    if (!content) return true;
    credential_dialog::addGrounds(*content);
    credential_dialog::addConfirm(*content, look_.confirmY, look_.confirmTag,
                                  [this](eng::MenuItem* sender) { menuCallback(sender); });
    initEditBox();
    return true;
}

} // namespace hall
