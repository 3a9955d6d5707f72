// The lobby's info bar: the round head in its frame with the VIP badge, the plates of nickname, gold and gems, the
// back button, and their looks as the lobby moves between the room grid and a level page.
#include "lobby/bars/LobbyInfoLayer.h"

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "dialogs/game/GameRankLayer.h"
#include "lobby/bars/BarsArt.h"
#include "lobby/rooms/LobbySubRooms.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "net/http/HttpDownLoad.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Actions.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include <algorithm>

namespace hall {

namespace {

using namespace barsart;
using eng::Vec2;

constexpr const char* kFirstInfoKey = "LobbyInfoLayer.info";
constexpr const char* kHeadRequestKey = "LobbyInfoLayer.head";
// The head's centre stands 40 from the left edge and 38 below the top.
constexpr float kHeadX = 40, kHeadDrop = 38;
constexpr float kPlateGap = 26;
constexpr float kNicknameSize = 16;
constexpr eng::Color3B kNicknameColor{255, 240, 200};
constexpr int kTopGoldLevel = 4; // frames 1 to 4 tell the gold level
constexpr int kTopVipLevel = 11; // higher levels show the level 11 badge
constexpr int kFirstCover = 11;  // the restricted mode's covers are numbered from 11
// These orders count among children of one parent only. Picture and frame are siblings in the
// head, while the badge is a child of the frame and the cover a child of the badge, so the equal
// 100 of picture and badge never compete.
enum HeadZ : int { kZPicture = 100, kZFrame = 102, kZBadge = 100, kZCover = 103 };
enum BarZ : int { kZPlate = 100, kZHead = 101, kZPlatePart = 101, kZBack = 102, kZMenu = 103 };

} // namespace

eng::RefPtr<LobbyInfoLayer> LobbyInfoLayer::create() { return eng::make<LobbyInfoLayer>(); }

LobbyInfoLayer::LobbyInfoLayer() = default;

// The downloader was given this object in init, so the registration must end with it, or a late
// picture would be reported to a destroyed bar.
LobbyInfoLayer::~LobbyInfoLayer() {
    HttpDownLoad::getInstance()->clearImageCallback(this, &LobbyInfoLayer::downUserHeadRsp);
}

// The order matters: the head and the plates come before addMenuItem, which copies their bounding
// boxes into touch areas, and initInfoMenu comes before the two methods that add items to the
// menu.
bool LobbyInfoLayer::init() {
    if (!Node::init()) return false;
    barsart::prepare(visibleSize_, visibleOrigin_);
    HttpDownLoad::getInstance()->regImageCallback(this, &LobbyInfoLayer::downUserHeadRsp);
    cascade(this);
    // The bar stays transparent until firstInfoIn fades it in.
    setOpacity(0);
    // A null node skips the player check, so this builds the first head at its default place.
    downUserHeadRsp(nullptr);
    initUserInfo();
    initInfoMenu();
    addMenuItem();
    subRoomBackMenu();
    // Half a second later the same method runs again; it finds the plates by tag and only renews
    // their texts and positions.
    scheduleOnce([this](float) { initUserInfo(); }, 0.5f, kFirstInfoKey);
    // The request goes out after two seconds, and its answer comes back through downUserHeadRsp,
    // which rebuilds the head.
    scheduleOnce([this](float) { requsetUserImg(); }, 2, kHeadRequestKey);
    return true;
}

// --- pictures for the player's data ---

std::string LobbyInfoLayer::framePicture() {
    UserData* user = UserData::getInstance();
    const InitSessionRsp& cards = user->initSessionRsp;
    // The cards are tested in order of precedence, and the gold level counts only when none of
    // them is held. A player with both ZzCard and LongCard at 1 gets box_c.
    if (cards.ZzCard == 1) return "game_user_head_box_c.png";
    if (cards.LongCard == 1) return "game_user_head_box_a.png";
    if (cards.FengCard == 1) return "game_user_head_box_b.png";
    // Before the head configurations arrive no range holds the gold: the first frame stands in.
    const int level = std::clamp(user->getPlayerHeadLvlByGold(user->getGold()), 1, kTopGoldLevel);
    return printed("game_user_head_box_%d.png", level);
}

std::string LobbyInfoLayer::vipBadgePicture(int vip) { return GameRankRow::vipBadge(vip); }

// Two VIP levels share one cover through the integer division: level 1 gives 0 + 11 = 11, levels 2
// and 3 give 12, and level 15 is first lowered to 11 and gives 5 + 11 = 16. Below level 1 the name
// is empty.
std::string LobbyInfoLayer::vipCoverPicture(int vip) {
    if (vip < 1) return {};
    return printed("lob_vip_v%d.png", std::min(vip, kTopVipLevel) / 2 + kFirstCover);
}

std::string LobbyInfoLayer::defaultFace(int gender, int faceId) { return GameRankRow::headPicture(gender, faceId); }

// --- the head ---

void LobbyInfoLayer::downUserHeadRsp(CCProtocol* node) {
    UserData* user = UserData::getInstance();
    if (node && node->w1() != user->getId()) return;
    // The default place serves only the first build; a later head takes over the position and
    // visibility of the one it replaces.
    Vec2 at(kHeadX, visibleSize_.height - kHeadDrop);
    // A head rebuilt on a shown bar looks as the bar means it to: a new picture that copied a fade caught half way
    // (a download answered in the lobby's first, slow frames) would leave the frame empty until the next page change.
    bool shown = true;
    if (eng::Node* old = getChildByTag(kTagHead)) {
        at = old->getPosition();
        shown = old->isVisible();
        // The old head goes before the new one is built, since both are found by kTagHead.
        removeChild(old);
    }
    buildHead(at);
    if (eng::Node* head = getChildByTag(kTagHead)) head->setVisible(shown);
    // buildHead leaves the round picture transparent, so its opacity is settled here. Before
    // firstInfoIn headLit_ is false and the picture stays dark; after it a rebuilt head is fully
    // lit at once.
    if (eng::Node* picture = headPictureNode()) picture->setOpacity(headLit_ ? 255 : 0);
}

namespace {

// The player's own picture when one is cached, read afresh, else the default face.
eng::RefPtr<eng::Sprite> headPicture(UserData& user) {
    const std::string file = MyGameConfig::getLocalUserImage(static_cast<int>(user.getId()));
    if (!file.empty() && eng::FileUtils::instance().isFileExist(file)) {
        // The path is asked for by player id alone, so a newer download can lie under a name
        // already in the texture cache. Without this removal the old picture would be shown again.
        // A file that yields no sprite falls through to the default face.
        eng::TextureCache::instance().removeTexture(file);
        if (auto own = eng::Sprite::create(file)) return own;
    }
    return eng::Sprite::createWithSpriteFrameName(LobbyInfoLayer::defaultFace(user.getGender(), user.getSysFaceID()));
}

void fitTo(eng::Node& node, float side) {
    const eng::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) node.setScale(side / size.width, side / size.height);
}

} // namespace

void LobbyInfoLayer::buildHead(const Vec2& at) {
    UserData* user = UserData::getInstance();
    // The head is a sprite without a picture, used as a box of fixed size. Its bounding box, which
    // addMenuItem turns into the touch area, therefore does not depend on the picture or the
    // frame.
    auto head = eng::Sprite::create();
    head->setContentSize(eng::Size(kHeadSize, kHeadSize));
    head->setAnchorPoint(kMiddle);
    head->setPosition(at);
    head->setLocalZOrder(kZHead);
    const Vec2 centre(kHeadSize / 2, kHeadSize / 2);
    auto picture = headPicture(*user);
    auto stencil = eng::Sprite::createWithSpriteFrameName(barsart::kHeadStencil);
    // Without either the picture or the stencil there is no round picture, but the frame and its
    // badge are still built.
    if (picture && stencil) {
        fitTo(*picture, kHeadSize);
        fitTo(*stencil, kHeadSize);
        auto clip =
            MyPixoUtils::addCliperSprite(head.get(), picture, stencil, centre, kMiddle, kTagHeadPicture, kZPicture);
        if (clip) {
            cascade(clip.get());
            // Starts dark; downUserHeadRsp sets the opacity that is wanted once the head is in
            // place.
            clip->setOpacity(0);
        }
    }
    auto frame = eng::Sprite::createWithSpriteFrameName(framePicture());
    if (frame) {
        frame->setAnchorPoint(kMiddle);
        frame->setPosition(centre);
        // The frame is drawn a tenth larger than the head it rings.
        const float side = frame->getContentSize().width;
        // A frame picture 122 wide gets 1.1 * 61 / 122 = 0.55, which draws it 67.1 wide whatever
        // the size of its source. A frame of no width gets the plain factor.
        frame->setScale(side > 0 ? kFrameScale * kHeadSize / side : kFrameScale);
        const int vip = user->getUserVip();
        const std::string badge = vipBadgePicture(vip);
        if (!badge.empty()) {
            // The badge is a child of the frame, so the place is given in the frame picture's own
            // units and shrinks with it. Its right edge reaches 10 units past the frame.
            auto shown = MyPixoUtils::addImageWithFrameName(frame.get(), badge, Vec2(side + 10, 12), kBottomRight,
                                                            kZBadge, kTagVipBadge);
            if (shown && user->getisCheck())
                MyPixoUtils::addImageWithFrameName(shown.get(), vipCoverPicture(vip), Vec2(0, 0), kBottomLeft, kZCover,
                                                   kTagVipCover);
        }
        head->addChild(frame, kZFrame, kTagFrame);
    }
    cascade(head.get());
    addChild(head, kZHead, kTagHead);
}

// Exchanges only the frame's picture when the cards or the gold level change; the head, the badge
// and the scale set by buildHead stay.
void LobbyInfoLayer::setVipCardBg() {
    eng::Node* head = getChildByTag(kTagHead);
    auto* frame = head ? head->getChildByTag<eng::Sprite>(kTagFrame) : nullptr;
    if (frame) frame->setSpriteFrame(framePicture());
}

void LobbyInfoLayer::requsetUserImg() {
    HttpDownLoad::getInstance()->httpUserImageReq(static_cast<int>(UserData::getInstance()->getId()), true);
}

// --- the plates ---

eng::Node* LobbyInfoLayer::ensurePlate(int tag, const Vec2& at) {
    // A plate that already exists is returned where it stands and `at` is ignored, which makes
    // initUserInfo repeatable. The result is null when the picture could not be added.
    if (eng::Node* plate = getChildByTag(tag)) return plate;
    auto plate = MyPixoUtils::addImageWithFrameName(this, barsart::kPlate, at, kTopLeft, kZPlate, tag);
    if (plate) cascade(plate.get());
    return plate.get();
}

void LobbyInfoLayer::placeAmount(eng::Node& plate, int textTag, int iconTag, const char* icon,
                                 const std::string& text) {
    const eng::Size size = plate.getContentSize();
    if (!plate.getChildByTag(iconTag))
        MyPixoUtils::addImageWithFrameName(&plate, icon, Vec2(-6, 4), kBottomLeft, kZPlatePart, iconTag);
    auto* label = plate.getChildByTag<eng::BitmapLabel>(textTag);
    if (label)
        label->setText(text);
    else
        label = MyPixoUtils::addLabelBMFont(&plate, text, barsart::kAmountFont, Vec2(0, 0), kMiddleLeft, kZPlatePart,
                                            textTag)
                    .get();
    // The label is anchored at its left, so it must be centred anew after each text change. On a
    // plate 120 wide a text 60 wide starts at (120 - 60) / 2 - 2 = 28.
    if (label) label->setPosition(Vec2((size.width - label->getContentSize().width) / 2 - 2, size.height / 2 + 1));
}

// Each plate is placed from the one before it, so a missing plate ends the row there. Later calls
// reuse the plates and labels and replace only the texts.
void LobbyInfoLayer::initUserInfo() {
    UserData* user = UserData::getInstance();
    const float h = visibleSize_.height;
    eng::Node* name = ensurePlate(kTagNamePlate, Vec2(56, h - 22));
    if (!name) return;
    std::string nickname;
    MyPixoUtils::getStringByLength(nickname, user->getNickname(), kNicknameChars);
    if (auto* label = name->getChildByTag<eng::Label>(kTagNickname))
        label->setText(nickname);
    else
        MyPixoUtils::addLabel(name, Vec2(24, name->getContentSize().height / 2 + 2), nickname, kNicknameSize,
                              kNicknameColor, kMiddleLeft, kTagNickname, kZPlatePart);
    // The three plates use the same picture, so the name plate's width serves for both steps. With
    // a width of 100 the gold plate starts at 56 + 100 + 26 = 182 and the gem plate at 308.
    const float width = name->getContentSize().width;
    eng::Node* gold = ensurePlate(kTagGoldPlate, Vec2(name->getPositionX() + width + kPlateGap, name->getPositionY()));
    if (gold)
        placeAmount(*gold, kTagGoldText, kTagGoldIcon, barsart::kGoldIcon,
                    UserData::getFormatDisplayByWanOrYi(user->getGold(), true));
    if (!gold) return;
    eng::Node* gems = ensurePlate(kTagGemPlate, Vec2(gold->getPositionX() + width + kPlateGap, gold->getPositionY()));
    if (gems)
        placeAmount(*gems, kTagGemText, kTagGemIcon, barsart::kGemIcon,
                    UserData::getFormatDisplayByWanOrYi(user->getGem(), true));
}

// --- buttons ---

void LobbyInfoLayer::initInfoMenu() {
    auto menu = eng::Menu::create();
    // At the origin the menu shares the bar's coordinates, so bounding boxes of the bar's children
    // can be used for its items unchanged.
    menu->setPosition(Vec2(0, 0));
    cascade(menu.get());
    addChild(menu, kZMenu, kTagMenu);
}

void LobbyInfoLayer::addMenuItem() {
    auto* menu = getChildByTag(kTagMenu);
    eng::Node* head = getChildByTag(kTagHead);
    if (!menu) return;
    // One callback serves the items added here; lobbymenuCB tells them apart by tag, so each item
    // needs its tag set.
    auto callback = [this](eng::MenuItem* sender) { lobbymenuCB(sender); };
    if (head) {
        auto area = MyPixoUtils::addMenuItemRect(head->getBoundingBox(), callback);
        area->setTag(kTagHeadButton);
        menu->addChild(area, 0, kTagHeadButton);
    }
    for (auto [plateTag, addTag] : {std::pair{kTagGoldPlate, kTagGoldAdd}, std::pair{kTagGemPlate, kTagGemAdd}}) {
        eng::Node* plate = getChildByTag(plateTag);
        if (!plate) continue;
        // The whole plate is a touch area and carries the same tag as the small add button on it,
        // so a press on either leads to the same shop call.
        auto area = MyPixoUtils::addMenuItemRect(plate->getBoundingBox(), callback);
        area->setTag(addTag);
        menu->addChild(area, 0, addTag);
        // The add button sits on the plate, so it fades and moves with it.
        const eng::Size size = plate->getContentSize();
        auto add = MyPixoUtils::addMenu(plate, Vec2(size.width - 1, size.height / 2 + 1), barsart::kAddButton,
                                        barsart::kAddButtonPressed, callback, addTag, kMiddleRight, kZPlatePart);
        if (add) cascade(add.get());
        // The parent here is the menu that holds the button on the plate; it must pass opacity on
        // too, or the button would not follow the plate's fade.
        if (add && add->getParent()) cascade(add->getParent());
    }
}

void LobbyInfoLayer::subRoomBackMenu() {
    auto* menu = getChildByTag(kTagMenu);
    if (!menu) return;
    auto back = MyPixoUtils::addMenuItemSprite(barsart::kBackButton, kMiddle, Vec2(44, visibleSize_.height - 44),
                                               [this](eng::MenuItem* sender) { lobbymenuCB(sender); });
    if (!back) return;
    back->setTag(kTagBack);
    // Hidden until switchLook shows it for a level page; isCanBackMenu relies on this visibility.
    back->setVisible(false);
    cascade(back.get());
    menu->addChild(back, kZBack, kTagBack);
}

eng::Node* LobbyInfoLayer::menuNode(int tag) const {
    eng::Node* menu = getChildByTag(kTagMenu);
    return menu ? menu->getChildByTag(tag) : nullptr;
}

// The tag alone decides the action. The shop is entered with 0 from the gold side and with 1 from
// the gem side. Before setParentLayer has been called the presses do nothing.
void LobbyInfoLayer::lobbymenuCB(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
    case kTagHeadButton:
        if (parent_) parent_->enterProfile();
        break;
    case kTagGoldAdd:
        if (parent_) parent_->enterShopLayer(0);
        break;
    case kTagGemAdd:
        if (parent_) parent_->enterShopLayer(1);
        break;
    case kTagBack:
        subRoomBack();
        break;
    default:
        break;
    }
}

void LobbyInfoLayer::subRoomBack() {
    if (!parent_) return;
    for (LobbyTag page : {LobbyTag::SpareFPage, LobbyTag::LevelPage, LobbyTag::SpareTPage, LobbyTag::XlchPage}) {
        // A page that is not open gives null, both casts then fail and the loop goes on. The first
        // page found is dismissed and the search ends, so one call closes at most one page.
        eng::Node* open = parent_->getChildByTag(tagOf(page));
        if (auto* level = dynamic_cast<LobbyLevelPage*>(open)) {
            level->dismiss();
            return;
        }
        if (auto* spare = dynamic_cast<LobbySparePage*>(open)) {
            spare->dismiss();
            return;
        }
    }
}

// The back button's visibility stands for an open level page. switchLook changes it 0.2 seconds
// after a page change starts, so until then the answer still follows the earlier page.
bool LobbyInfoLayer::isCanBackMenu() {
    eng::Node* back = menuNode(kTagBack);
    if (!back || !back->isVisible()) return false;
    subRoomBack();
    return true;
}

void LobbyInfoLayer::setHeadMenuVisible(bool show) {
    // The touch area is an item of the menu and not a child of the head, so hiding the head does
    // not switch it off.
    if (eng::Node* head = menuNode(kTagHeadButton)) head->setVisible(show);
}

bool LobbyInfoLayer::getHeadMenuVisible() const {
    eng::Node* head = menuNode(kTagHeadButton);
    return head && head->isVisible();
}

// --- transitions ---

eng::Node* LobbyInfoLayer::headPictureNode() const {
    eng::Node* head = getChildByTag(kTagHead);
    return head ? head->getChildByTag(kTagHeadPicture) : nullptr;
}

void LobbyInfoLayer::firstInfoIn() {
    for (int tag : {kTagNamePlate, kTagGoldPlate, kTagGemPlate, kTagHead})
        if (eng::Node* node = getChildByTag(tag)) cascade(node);
    // Set before the fade, so that a download answered during it builds a head that is already
    // lit.
    headLit_ = true;
    // The picture needs a fade of its own: buildHead set its opacity to 0, and the bar's fade does
    // not raise that.
    if (eng::Node* picture = headPictureNode()) picture->runAction(eng::FadeIn::create(0.1f));
    runAction(eng::FadeIn::create(0.1f));
}

void LobbyInfoLayer::switchLook(bool toLevelPage) {
    runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::FadeIn::create(0.1f)));
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this, toLevelPage] {
                                        if (eng::Node* back = menuNode(kTagBack)) back->setVisible(toLevelPage);
                                        // Only the nickname and the head leave on a level page;
                                        // the gold and gem plates stay on both.
                                        for (int tag : {kTagNamePlate, kTagHead})
                                            if (eng::Node* node = getChildByTag(tag)) node->setVisible(!toLevelPage);
                                    })));
    // Takes the final state at once and not after the fade, so a head rebuilt in between gets the
    // look of the page being entered.
    headLit_ = !toLevelPage;
    if (eng::Node* picture = headPictureNode()) {
        // Page changes in quick succession would otherwise leave two fades working on the same
        // opacity.
        picture->stopAllActions();
        if (toLevelPage)
            picture->runAction(eng::FadeOut::create(0.2f));
        else
            picture->runAction(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::FadeIn::create(0.1f)));
    }
    // Done at once rather than at the exchange, so the head cannot be pressed while it fades out.
    setHeadMenuVisible(!toLevelPage);
}

void LobbyInfoLayer::backMainInfo() { switchLook(false); }

void LobbyInfoLayer::enterSubInfo() { switchLook(true); }

} // namespace hall
