// The settings panel: switches start from the volumes and store them only when the panel goes, however it goes;
// the click-mode pair keeps exactly one choice; the account buttons by edition and login kind; switching account
// refused while the session forbids it.
#include "DialogFixture.h"

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/settings/SettingLayer.h"
#include "utils/audio/Audio.h"

#include <eng/sprite/Sprite.h>
#include <eng/storage/UserDefault.h>
#include <eng/text/Label.h>
#include <eng/ui/CheckBox.h>

namespace hall {
namespace {

using Tag = SettingLayer::Tag;

class SettingsPanel : public testing::DialogTest {
protected:
    // Gives every test the same start: music off, effects on, single tap chosen and the account
    // buttons allowed. The volumes are also saved, so the store holds a known 0 for music and a
    // later change in it can only come from the panel.
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Audio::getInstance()->setMusicVolume(0);
        Audio::getInstance()->setEffectsVolume(0.8f);
        Audio::getInstance()->saveMusicVolume();
        Audio::getInstance()->saveEffectVolume();
        Settings::getInstance()->setClickMode(false);
        UserData::getInstance()->initSessionRsp.ShowAcc = 1;
    }
    void TearDown() override {
        // The calls are shared by all tests and their lambdas refer to locals of the finished one,
        // so they are emptied here.
        lobbyCalls() = {};
        DialogTest::TearDown();
    }
    // Adds the panel and runs one frame. The pointer is good only while the scene holds the panel;
    // null means it could not be created.
    SettingLayer* open() {
        auto panel = SettingLayer::create();
        if (!panel) return nullptr;
        scene_->addChild(panel, 1000, 2002);
        step();
        return panel.get();
    }
    // The controls are children of the panel's frame, not of the panel itself.
    static eng::Node* part(SettingLayer& panel, Tag tag) { return panel.getContextSprite()->getChildByTag(tag); }
    static eng::CheckBox* box(SettingLayer& panel, Tag tag) { return dynamic_cast<eng::CheckBox*>(part(panel, tag)); }
    // Needs the button to exist: those that do not apply are hidden, not left out, and asking for
    // a missing one would go through null.
    static bool buttonShown(SettingLayer& panel, Tag tag) { return part(panel, tag)->isVisible(); }
    // The default of -1 tells a key that was never stored from a stored volume of 0.
    static float storedMusic() { return eng::UserDefault::instance().getFloat(Audio::kMusicVolumeKey, -1); }
};

TEST_F(SettingsPanel, TheMusicSwitchSetsTheVolumeAndTheStoreChangesOnlyWhenThePanelGoes) {
    SettingLayer* panel = open();
    ASSERT_NE(panel, nullptr);
    // Both switches take their state from the volumes set in SetUp: 0 reads as off, 0.8 as on.
    EXPECT_FALSE(box(*panel, Tag::Music)->isSelected());
    EXPECT_TRUE(box(*panel, Tag::Effects)->isSelected());
    tap(*box(*panel, Tag::Music));
    EXPECT_EQ(Audio::getInstance()->getMusicVolume(), 0.5f);
    // The volume has already changed while the store still holds the 0 from SetUp, which shows
    // that a tap alone saves nothing.
    EXPECT_EQ(storedMusic(), 0);
    tap(*box(*panel, Tag::Music));
    EXPECT_EQ(Audio::getInstance()->getMusicVolume(), 0);
    // Leaves the music on before the panel goes, so the volume of 0.5 differs from the stored 0
    // and the save can be seen.
    tap(*box(*panel, Tag::Music));
    // The lobby's back key takes the panel away without its close button: the volume is kept all the same.
    panel->removeFromParent();
    EXPECT_EQ(storedMusic(), 0.5f);
}

TEST_F(SettingsPanel, TheCloseButtonStoresTheVolumesAndAsksTheLobbyToClose) {
    int closes = 0;
    // Only counts, so the stored volume below does not come from anything the lobby does.
    lobbyCalls().closeSettingLayer = [&] { ++closes; };
    SettingLayer* panel = open();
    tap(*box(*panel, Tag::Music));
    // The tag is given twice because the path has two steps: the menu in the frame and the item in
    // the menu carry the same one.
    tap(*at(panel->getContextSprite(), comSubLayer::Tag::Close, comSubLayer::Tag::Close));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(storedMusic(), 0.5f);
}

TEST_F(SettingsPanel, TheClickModePairKeepsOneChoiceAndTogglingTwiceRestoresIt) {
    SettingLayer* panel = open();
    // Compares the label's picture by its description, so the test needs no picture names, only
    // that it changes and comes back.
    const auto frameOf = [&](Tag tag) { return dynamic_cast<eng::Sprite*>(part(*panel, tag))->describe(); };
    const std::string single = frameOf(Tag::SingleTapLabel), twice = frameOf(Tag::DoubleTapLabel);
    EXPECT_TRUE(box(*panel, Tag::TapOnce)->isSelected());
    EXPECT_FALSE(box(*panel, Tag::TapTwice)->isSelected());
    // Taps the box that is already chosen. It does not stay selected, as a plain radio button
    // would, but hands the choice to the other one; tapping the same box again takes it back.
    tap(*box(*panel, Tag::TapOnce));
    EXPECT_TRUE(Settings::getInstance()->getClickMode());
    EXPECT_FALSE(box(*panel, Tag::TapOnce)->isSelected());
    EXPECT_TRUE(box(*panel, Tag::TapTwice)->isSelected());
    EXPECT_NE(frameOf(Tag::SingleTapLabel), single);
    tap(*box(*panel, Tag::TapOnce));
    EXPECT_FALSE(Settings::getInstance()->getClickMode());
    EXPECT_TRUE(box(*panel, Tag::TapOnce)->isSelected());
    EXPECT_FALSE(box(*panel, Tag::TapTwice)->isSelected());
    EXPECT_EQ(frameOf(Tag::SingleTapLabel), single);
    EXPECT_EQ(frameOf(Tag::DoubleTapLabel), twice);
}

TEST_F(SettingsPanel, TheAccountButtonsFollowTheEditionAndTheLoginKind) {
    struct Case {
        int partnerEdition, loginType;
        bool switchAccount, password, bind, partner;
    };
    // With edition 0 the login kind makes no difference: 0 and 4 show the same two account
    // buttons. With edition 1 both of these go, and the kind decides between binding (4) and
    // partner login (2).
    for (const Case& c : {Case{0, 0, true, true, false, false}, Case{0, 4, true, true, false, false},
                          Case{1, 4, false, false, true, false}, Case{1, 2, false, false, false, true}}) {
        // Both answers must be in place before open(), as the buttons are checked without any
        // further action on the panel.
        java_.answers["getNeedSdkLogin"] = c.partnerEdition;
        UserData::getInstance()->setSdkLoginType(c.loginType);
        SettingLayer* panel = open();
        // Names the case in a failure, for example 1/4 for edition 1 with login kind 4.
        const std::string where = std::to_string(c.partnerEdition) + "/" + std::to_string(c.loginType);
        EXPECT_EQ(buttonShown(*panel, Tag::SwitchAccount), c.switchAccount) << where;
        EXPECT_EQ(buttonShown(*panel, Tag::ChangePassword), c.password) << where;
        EXPECT_EQ(buttonShown(*panel, Tag::BindVisitor), c.bind) << where;
        EXPECT_EQ(buttonShown(*panel, Tag::PartnerLogin), c.partner) << where;
        // Takes the panel away so that each case is checked on a fresh one.
        panel->removeFromParent();
    }
}

TEST_F(SettingsPanel, AccountButtonsRefusedWhileTheSessionForbidsThemShowTheToastAndStay) {
    // Reverses the permission given in SetUp; this is the value the refusal depends on.
    UserData::getInstance()->initSessionRsp.ShowAcc = 0;
    int passwordDialogs = 0;
    lobbyCalls().enterChangePwdLayer = [&] { ++passwordDialogs; };
    SettingLayer* panel = open();
    for (Tag tag : {Tag::SwitchAccount, Tag::ChangePassword}) {
        tap(*at(panel->getContextSprite(), int(tag), int(tag)));
        auto* toast = scene_->getChildByTag(2026);
        // Stops here when there is no toast, since the next line reads its first child.
        ASSERT_NE(toast, nullptr);
        auto* text = dynamic_cast<eng::Label*>(toast->getChildren().front().get());
        EXPECT_EQ(text->getText(), "账户功能未启用。");
    }
    // A refusal must leave no trace: no password dialog asked for, the same scene still running
    // and the login flag not set.
    EXPECT_EQ(passwordDialogs, 0);
    EXPECT_EQ(director().getRunningScene(), scene_);
    EXPECT_FALSE(UserData::getInstance()->getDefaultLoginPwd());
}

TEST_F(SettingsPanel, BindingAndPartnerLoginGoToThePhone) {
    java_.answers["getNeedSdkLogin"] = 1;
    UserData::getInstance()->setSdkLoginType(4);
    SettingLayer* panel = open();
    tap(*at(panel->getContextSprite(), int(Tag::BindVisitor), int(Tag::BindVisitor)));
    // The fixture records a call as the method's name, a space and the argument in quotes, so this
    // is a call with an empty argument.
    EXPECT_NE(std::find(java_.calls.begin(), java_.calls.end(), "visitorUserLogin \"\""), java_.calls.end());
    // The buttons depend on the login kind, so the panel is closed and opened again after the kind
    // changes from 4 to 2.
    panel->removeFromParent();
    UserData::getInstance()->setSdkLoginType(2);
    panel = open();
    tap(*at(panel->getContextSprite(), int(Tag::PartnerLogin), int(Tag::PartnerLogin)));
    EXPECT_NE(std::find(java_.calls.begin(), java_.calls.end(), "switchLogin \"\""), java_.calls.end());
}

} // namespace
} // namespace hall
