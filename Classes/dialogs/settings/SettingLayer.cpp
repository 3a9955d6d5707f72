// The settings panel's layout (positions in the 696 x 386 frame), switches and account buttons.
#include "dialogs/settings/SettingLayer.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"

#include <eng/text/Label.h>

#include <array>

namespace hall {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
// Fills the framed panel in one pass, from the grounds to the account buttons, with tables giving
// the tag, pictures and place of the repeated items. The tags then carry the control flow: check
// boxes report to selectedEvent and buttons to menuCallback, and both switch on the sender's tag.
// State is kept outside the panel, in Settings, Audio and UserData, and is read while building. A
// click-mode change goes to Settings at once, while volumes change in Audio and are saved by
// storeVolumes as the panel goes.
constexpr int kItemZ = 101;

// The grounds: the parchment panel, the strip at its foot and the divider between the two columns.
constexpr eng::Size kPanelSize{675, 358};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr eng::Size kStripSize{675, 76};
constexpr eng::Rect kStripInsets{50, 10, 16, 16};
constexpr float kStripY = 45;
constexpr eng::Vec2 kDividerPlace{273, 234};
constexpr eng::Size kDividerSize{3, 280};
constexpr eng::Rect kDividerInsets{1.5f, 100, 1, 1};

// The two switch rows of the left column.
struct SwitchRow {
    SettingLayer::Tag tag;
    const char* label;
    float y;
};
// The switch stands 118 to the right of its label's middle, at 184.
constexpr float kRowLabelX = 66, kSwitchX = 66 + 118;
constexpr std::array<SwitchRow, 2> kSwitchRows{{
    {SettingLayer::Tag::Music, "sz_jd_3.png", 334},
    {SettingLayer::Tag::Effects, "sz_jd_4.png", 264},
}};
constexpr const char* kSwitchOff = "sz_bt_3b.png";
constexpr const char* kSwitchOn = "sz_bt_3a.png";

// The click-mode pair of the right column.
constexpr float kModeY = 334;
constexpr float kModeLabelX = 320;
constexpr const char* kModeLabel = "sz_jd_1.png";
constexpr const char* kRadioOff = "sz_xy.png";
constexpr const char* kRadioOn = "sz_xy_2.png";
constexpr float kTapOnceX = 320 + 110, kTapTwiceX = 320 + 250;
// Both labels change picture with the mode, so each row names one picture for either state.
struct ModeLabel {
    SettingLayer::Tag tag;
    float x;
    const char* whenSingle; // the picture while the mode is "single tap"
    const char* whenDouble;
};
// The labels pair with the boxes by place: 483 stands beside the TapOnce box at 430 and means
// double tap, 624 beside the TapTwice box at 570 and means single tap. Moving a label means moving
// its box.
constexpr std::array<ModeLabel, 2> kModeLabels{{
    {SettingLayer::Tag::SingleTapLabel, 624, "sz_jd_8-2.png", "sz_jd_8.png"},
    {SettingLayer::Tag::DoubleTapLabel, 483, "sz_jd_9-2.png", "sz_jd_9.png"},
}};

// The bottom strip: the account and its buttons.
constexpr float kBottomY = 58;
constexpr const char* kAccountLabel = "sz_jd_7.png";
constexpr float kAccountNameX = 138;
constexpr float kAccountFontSize = 20;
constexpr eng::Color3B kAccountColor{22, 102, 57};
constexpr float kCaptionLift = 3;
struct AccountButton {
    SettingLayer::Tag tag;
    const char* normal;
    const char* pressed;
    const char* caption;
    eng::Vec2 place;
};
// Three of the buttons share the place 580, 58. addAccountButtons shows exactly one of those
// three, so a new row at this place needs a visibility rule that excludes the others.
constexpr std::array<AccountButton, 4> kAccountButtons{{
    {SettingLayer::Tag::SwitchAccount, "sz_bt_7.png", "sz_bt_7_2.png", "sz_an_wz_5.png", {580, 58}},
    {SettingLayer::Tag::ChangePassword, "sz_bt_6.png", "sz_bt_6_2.png", "sz_an_wz_4.png", {377, 58}},
    {SettingLayer::Tag::BindVisitor, "sz_bt_7.png", "sz_bt_7_2.png", "sz_an_wz_8.png", {580, 58}},
    {SettingLayer::Tag::PartnerLogin, "sz_bt_7.png", "sz_bt_7_2.png", "sz_an_wz_5.png", {580, 58}},
}};

// True while the login went through the partner platform. It decides both the account name shown
// and what the PartnerLogin button does.
bool partnerAccountLogin() { return CppCallJava::getInstance()->getHaveQQWXLogin() == 1; }

} // namespace

bool SettingLayer::init() {
    if (!comSubLayer::init()) return false;
    initSettingLayer();
    return true;
}

void SettingLayer::initSettingLayer() {
    setTitleSpriteName("sz_tt.png");
    showSettingInfoUI();
}

void SettingLayer::showSettingInfoUI() {
    eng::Node* content = getContextSprite();
    // Without the content node the panel stays empty, but init still succeeds.
    if (!content) return;
    addGrounds(*content);
    addSwitches(*content);
    addClickModes(*content);
    addAccount(*content);
    addAccountButtons(*content);
}

void SettingLayer::addGrounds(eng::Node& content) {
    const eng::Size size = content.getContentSize();
    auto panel = MyPixoUtils::add9ImageWithFrameName(&content, kDialogPanel, eng::Vec2(size.width / 2, size.height / 2),
                                                     kPanelSize, kPanelInsets, kMiddle, 0, eng::kInvalidTag);
    // The strip is a child of the panel, so its place counts from the panel's corner: x is 675 / 2
    // = 337.5. Without the panel there is no strip.
    if (panel)
        MyPixoUtils::add9ImageWithFrameName(panel.get(), kDialogBand, eng::Vec2(kPanelSize.width / 2, kStripY),
                                            kStripSize, kStripInsets, kMiddle, 1, eng::kInvalidTag);
    MyPixoUtils::add9ImageWithFrameName(&content, "sz_fgx.png", kDividerPlace, kDividerSize, kDividerInsets, kMiddle,
                                        kItemZ, eng::kInvalidTag);
}

void SettingLayer::addSwitches(eng::Node& content) {
    Audio& audio = *Audio::getInstance();
    for (const SwitchRow& row : kSwitchRows) {
        MyPixoUtils::addImageWithFrameName(&content, row.label, eng::Vec2(kRowLabelX, row.y), kMiddle, kItemZ,
                                           eng::kInvalidTag);
        auto check = MyPixoUtils::addCheckBoxWithFrameName(&content, eng::Vec2(kSwitchX, row.y), kSwitchOff, kSwitchOn,
                                                           int(row.tag), kMiddle, kItemZ);
        if (!check) continue;
        // The switch has no stored state of its own; it is derived from the current volume.
        const float volume = row.tag == Tag::Music ? audio.getMusicVolume() : audio.getEffectVolume();
        // Any volume above 0 counts as on, so a volume of 0.3 shows as on, but switching off and
        // on again leaves it at kOnVolume, 0.5. The state is set before the listener is attached,
        // so this first setting cannot reach selectedEvent.
        check->setSelected(volume > 0);
        check->setListener([this](eng::CheckBox* sender, eng::CheckBox::Event event) { selectedEvent(sender, event); });
    }
}

void SettingLayer::addClickModes(eng::Node& content) {
    MyPixoUtils::addImageWithFrameName(&content, kModeLabel, eng::Vec2(kModeLabelX, kModeY), kMiddleLeft, kItemZ,
                                       eng::kInvalidTag);
    const bool single = Settings::getInstance()->getClickMode();
    // The stored mode is true for single tap, which belongs to the TapTwice box; the TapOnce box
    // takes the opposite. One of the two therefore starts selected, never both.
    for (auto [tag, x, selected] :
         {std::tuple{Tag::TapOnce, kTapOnceX, !single}, std::tuple{Tag::TapTwice, kTapTwiceX, single}}) {
        auto check = MyPixoUtils::addCheckBoxWithFrameName(&content, eng::Vec2(x, kModeY), kRadioOff, kRadioOn,
                                                           int(tag), kMiddle, kItemZ);
        // An empty ring lies beneath the box, at z 1 against kItemZ, and is drawn even if the box
        // could not be made.
        MyPixoUtils::addImageWithFrameName(&content, kRadioOff, eng::Vec2(x, kModeY), kMiddle, 1, eng::kInvalidTag);
        if (!check) continue;
        check->setSelected(selected);
        check->setListener([this](eng::CheckBox* sender, eng::CheckBox::Event event) { selectedEvent(sender, event); });
    }
    // This first call creates the two labels; later calls change their pictures.
    changeCardMode();
}

void SettingLayer::addAccount(eng::Node& content) {
    MyPixoUtils::addImageWithFrameName(&content, kAccountLabel, eng::Vec2(kRowLabelX, kBottomY), kMiddle, kItemZ,
                                       eng::kInvalidTag);
    // A partner login shows the account kept in UserData, any other login the one kept in
    // Settings. The name is read once, while the panel is built.
    const std::string name =
        partnerAccountLogin() ? UserData::getInstance()->getSdkLongAccount() : Settings::getInstance()->getUserAccout();
    MyPixoUtils::addLabel(&content, eng::Vec2(kAccountNameX, kBottomY), name, kAccountFontSize, kAccountColor,
                          kMiddleLeft, eng::kInvalidTag, kItemZ);
}

void SettingLayer::addAccountButtons(eng::Node& content) {
    // Two separate questions: whether this edition logs in through the partner platform, and
    // whether the current player is a visitor there.
    const bool partnerEdition = CppCallJava::getInstance()->getNeedSdkLogin() == 1;
    const bool visitor = UserData::getInstance()->getSdkLoginType() == VelkUtils::kSdkLoginVisitor;
    for (const AccountButton& button : kAccountButtons) {
        auto item = addCaptionButton(
            &content, button.normal, button.pressed, button.caption, button.place, kMiddle,
            [this](eng::MenuItem* sender) { menuCallback(sender); }, kItemZ, int(button.tag), kCaptionLift);
        if (!item) continue;
        // All four buttons are built and the unsuitable ones hidden. Outside the partner edition
        // SwitchAccount and ChangePassword show; inside it BindVisitor shows for a visitor and
        // PartnerLogin for everyone else.
        bool shown = !partnerEdition;
        if (button.tag == Tag::BindVisitor) shown = partnerEdition && visitor;
        if (button.tag == Tag::PartnerLogin) shown = partnerEdition && !visitor;
        // The menu holds the item alone: hiding it hides the button and keeps its touches off.
        item->getParent()->setVisible(shown);
    }
}

// Finds a check box by tag; null if the content or the box is missing, so callers test the result.
eng::CheckBox* SettingLayer::box(Tag tag) const {
    eng::Node* content = getContextSprite();
    return content ? content->getChildByTag<eng::CheckBox>(tag) : nullptr;
}

void SettingLayer::changeCardMode() {
    eng::Node* content = getContextSprite();
    if (!content) return;
    const bool single = Settings::getInstance()->getClickMode();
    for (const ModeLabel& label : kModeLabels) {
        const char* picture = single ? label.whenSingle : label.whenDouble;
        // A label that already exists keeps its node and place and only gets the other picture, so
        // repeated calls do not pile up labels.
        if (auto* shown = content->getChildByTag<eng::Sprite>(label.tag)) {
            shown->setSpriteFrame(picture);
        } else {
            MyPixoUtils::addImageWithFrameName(content, picture, eng::Vec2(label.x, kModeY), kMiddle, 1,
                                               int(label.tag));
        }
    }
}

void SettingLayer::selectedEvent(eng::Ref* sender, eng::CheckBox::Event event) {
    auto* check = dynamic_cast<eng::CheckBox*>(sender);
    if (!check) return;
    // The new state is taken from the event, not asked of the box.
    const bool selected = event == eng::CheckBox::Event::Selected;
    Settings& settings = *Settings::getInstance();
    switch (Tag(check->getTag())) {
    case Tag::Music:
        // Takes effect at once but is not saved here. Off is volume 0, which addSwitches reads
        // back as unselected when the panel is next built.
        Audio::getInstance()->setMusicVolume(selected ? kOnVolume : 0);
        break;
    case Tag::Effects:
        Audio::getInstance()->setEffectsVolume(selected ? kOnVolume : 0);
        break;
    case Tag::TapOnce:
    case Tag::TapTwice: {
        // Exactly one of the pair is selected: the box pressed decides the mode, the other follows.
        const bool single = (Tag(check->getTag()) == Tag::TapTwice) == selected;
        // Tapping the box that is already selected switches to the other mode instead of leaving
        // both empty. TapTwice being unselected gives true == false, so double tap; TapOnce being
        // unselected gives false == false, so single tap.
        settings.setClickMode(single);
        // Both boxes are set from the result, so they agree with the stored mode whichever was
        // pressed.
        if (eng::CheckBox* once = box(Tag::TapOnce)) once->setSelected(!single);
        if (eng::CheckBox* twice = box(Tag::TapTwice)) twice->setSelected(single);
        changeCardMode();
        break;
    }
    default:
        break;
    }
}

// Asked at each press, so the session's current value counts. A ShowAcc of 0 closes both switching
// accounts and changing the password.
bool SettingLayer::accountsAllowed() const { return UserData::getInstance()->initSessionRsp.ShowAcc != 0; }

void SettingLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    UserData& user = *UserData::getInstance();
    // Shared refusal: shows the notice and leaves the account and the panel as they are.
    const auto refuse = [] { ComToastText::getInstance()->display(textFor(kAccountsClosedText), kToastFontSize); };
    switch (Tag(node->getTag())) {
    case Tag::SwitchAccount:
        if (!accountsAllowed()) return refuse();
        // The login flag is set and the music stopped before the scene change is requested.
        user.setDefaultLoginPwd(true);
        Audio::getInstance()->stopMusic();
        EventController::getInstance()->enterSwitchScene();
        break;
    case Tag::ChangePassword:
        if (!accountsAllowed()) return refuse();
        // The lobby supplies this call; while it is not set, the press does nothing.
        if (lobbyCalls().enterChangePwdLayer) lobbyCalls().enterChangePwdLayer();
        break;
    case Tag::BindVisitor:
        CppCallJava::getInstance()->visitorUserLogin("");
        break;
    case Tag::PartnerLogin:
        // A player logged in through the partner platform goes to the login view, with the login
        // flag set first. Otherwise the platform's own switch is called.
        if (partnerAccountLogin()) {
            user.setLoginSceneFlag(true);
            EventController::getInstance()->displayDelayLoginViewe();
        } else {
            CppCallJava::getInstance()->switchLogin("");
        }
        break;
    default:
        break;
    }
}

void SettingLayer::storeVolumes() {
    Audio& audio = *Audio::getInstance();
    audio.saveMusicVolume();
    audio.saveEffectVolume();
}

void SettingLayer::exitCallback(eng::Ref*) { dismiss(); }

void SettingLayer::dismiss() {
    // Closing may drop the last reference to the panel, so this handle keeps it alive to the end
    // of the function.
    eng::RefPtr<SettingLayer> self(this);
    // Saved before closing is asked for. onExit saves again when the panel leaves the scene, which
    // merely repeats the write.
    storeVolumes();
    // The lobby's own way of closing is preferred; the panel removes itself only when the lobby
    // has not set one.
    if (lobbyCalls().closeSettingLayer)
        lobbyCalls().closeSettingLayer();
    else
        removeFromParent();
}

// However the panel goes (its close button, or the lobby's back key removing it), the volumes are kept.
void SettingLayer::onExit() {
    storeVolumes();
    comSubLayer::onExit();
}

} // namespace hall
