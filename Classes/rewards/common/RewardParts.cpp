// The reward dialogs' shared pieces.
#include "rewards/common/RewardParts.h"

#include "app/data/UserData.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/GoldFallLayer.h"
#include "net/hub/MsgControl.h"
#include "net/records/rewards/Tasks.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/platform/FileUtils.h>
#include <eng/sprite/Sprite.h>

namespace hall::rewards {

namespace {

// The picture with its caption centred on it, raised by `lift`; null when the picture is missing.
eng::RefPtr<eng::Sprite> captioned(const char* picture, const char* caption, float lift) {
    auto sprite = eng::Sprite::createWithSpriteFrameName(picture);
    if (!sprite) return nullptr;
    // A null caption and an empty one are treated alike: the bare picture is returned.
    if (caption && *caption) {
        const eng::Size size = sprite->getContentSize();
        // The caption is a child of the picture, so it follows the picture's position, anchor and
        // scale without further work.
        MyPixoUtils::addImageWithFrameName(sprite.get(), caption, {size.width / 2, size.height / 2 + lift}, kMiddle, 1,
                                           eng::kInvalidTag);
    }
    return sprite;
}

} // namespace

void toast(const std::string& text) { ComToastText::getInstance()->display(text, kRewardToastSize); }

// A message without a body gives null as well, so callers must test the result before decoding, as
// DetailsRspNotify does.
json::Owned parseAnswer(const CCProtocol* message) {
    if (!message || !message->data()) return nullptr;
    return json::parse(message->data());
}

LobbyLayer* runningLobby() { return UserData::getInstance()->getLobbyLayer(); }

void answerHandled() {
    MsgControl::getInstance()->getEventNotifyCom();
    WaitingLayer::getInstance()->dismiss();
}

// The counts are totals that replace the stored ones; nothing is added up here.
void setPropCounts(const PropCounts& props) {
    UserData& user = *UserData::getInstance();
    user.setDaoju_ts(props.DJ_TS);
    user.setDaoju_sp(props.DJ_SP);
    user.setDaoju_qt(props.DJ_QT);
    user.setDaoju_zd(props.DJ_ZD);
    user.setDaoju_hp(props.DJ_HP);
}

// award.gold is the new balance and replaces the old one, while addGold only feeds the animation.
// On a refused answer the balance stays untouched, so a caller can use the result to decide
// whether to go on.
bool applyTaskAward(const cJSON* json) {
    ReceiveTaskAwardRsp award;
    award.decode(json);
    if (!award.ok()) {
        toast(award.emsg);
        return false;
    }
    UserData::getInstance()->setGold(award.gold);
    GoldFallLayer::getInstance()->display(award.addGold);
    return true;
}

// A node 300 wide with a limit of 240 gets the scale 0.8. The scale is set, not multiplied, so one
// given earlier is lost when the node is too wide. A limit of 0 or less changes nothing, which
// keeps the scale above 0.
void fitWidth(eng::Node& node, float width) {
    const float own = node.getContentSize().width;
    if (own > width && width > 0) node.setScale(width / own);
}

// Both looks are built before the menu, so a missing picture for either leaves no half-made button
// in the parent.
eng::RefPtr<eng::MenuItemSprite> addLookButton(eng::Node* parent, const ButtonLook& look, eng::Vec2 at,
                                               eng::Vec2 anchor, eng::MenuItem::Callback callback, int tag, int z,
                                               float lift) {
    auto normal = captioned(look.normal, look.caption, lift);
    auto pressed = captioned(look.pressed, look.pressedCaption, lift);
    if (!normal || !pressed) return nullptr;
    return MyPixoUtils::addMenu(parent, at, normal, pressed, std::move(callback), tag, anchor, z);
}

// Takes the same place, anchor and lift as addLookButton, so a mark can stand in for a button
// without moving the layout. Without a parent the node is only returned, and the caller's
// reference keeps it alive.
eng::RefPtr<eng::Node> addMark(eng::Node* parent, const char* picture, const char* caption, eng::Vec2 at,
                               eng::Vec2 anchor, int tag, int z, float lift) {
    auto sprite = captioned(picture, caption, lift);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    if (parent) parent->addChild(sprite, z, tag);
    return sprite;
}

// A file that exists but yields no sprite, a damaged one for example, also falls through to the
// frame.
eng::RefPtr<eng::Sprite> addFileOrFrame(eng::Node* parent, const std::string& file, const std::string& frame,
                                        eng::Vec2 at, eng::Vec2 anchor, int z, int tag) {
    if (eng::FileUtils::instance().isFileExist(file))
        if (auto sprite = MyPixoUtils::addImage(parent, file, at, anchor, z, tag)) return sprite;
    return MyPixoUtils::addImageWithFrameName(parent, frame, at, anchor, z, tag);
}

eng::RefPtr<eng::Node> addHalfGround(eng::Node* parent, const std::string& picture, eng::Vec2 at, int tag, int z) {
    if (eng::FileUtils::instance().isFileExist(picture)) {
        auto ground = MyPixoUtils::addHalfImageBg(parent, picture, at, kMiddle, 0, tag, 1, 1);
        // The helper is called with order 0, so the wanted order is set afterwards.
        if (ground) ground->setLocalZOrder(z);
        return ground;
    }
    // The same name is now looked up as a sheet frame, once for each half, since a sprite can
    // stand in only one place.
    auto left = eng::Sprite::createWithSpriteFrameName(picture);
    auto right = eng::Sprite::createWithSpriteFrameName(picture);
    if (!left || !right) return nullptr;
    const eng::Size half = left->getContentSize();
    auto whole = eng::Node::create();
    whole->setContentSize({2 * half.width, half.height});
    // The halves overlap by two units so that no seam shows between them.
    left->setAnchorPoint(kMiddleRight);
    // With halves 200 wide the whole is 400: the left one covers 1 to 201 and the mirrored one 199
    // to 399.
    left->setPosition(half.width + 1, half.height / 2);
    right->setFlippedX(true);
    right->setAnchorPoint(kMiddleLeft);
    right->setPosition(half.width - 1, half.height / 2);
    whole->addChild(left);
    whole->addChild(right);
    whole->setAnchorPoint(kMiddle);
    whole->setPosition(at);
    if (parent) parent->addChild(whole, z, tag);
    return whole;
}

eng::RefPtr<eng::EditBox> addField(eng::Node* parent, const FieldLook& look, eng::Size size, eng::Vec2 at,
                                   eng::Vec2 anchor, int tag, int z, eng::EditBoxDelegate* delegate) {
    // The ground is made without a parent because the edit box takes it as its background; adding
    // it to the parent too would give it two owners in the tree.
    auto ground = MyPixoUtils::add9ImageWithFrameName(nullptr, look.ground, {0, 0}, size, look.insets, kMiddle, 0,
                                                      eng::kInvalidTag);
    auto box = eng::EditBox::create(size, ground);
    box->setReturnType(eng::ReturnType::Done);
    box->setInputMode(look.mode);
    box->setPlaceholder(look.placeholder);
    box->setPlaceholderFont(MyPixoUtils::kLabelFont, look.placeholderSize);
    box->setPlaceholderFontColor(look.placeholderColor);
    box->setFont(MyPixoUtils::kLabelFont, look.textSize);
    box->setFontColor(look.textColor);
    box->setDelegate(delegate);
    box->setAnchorPoint(anchor);
    box->setPosition(at);
    if (parent) parent->addChild(box, z, tag);
    return box;
}

} // namespace hall::rewards
