// The private-room dialog in its four modes as the player sees them, its buttons, and the creation exchange's
// replies as the hub hands them over. With HALL_TEST_SHOTS naming a folder the frames are kept to look at.
#include "ExtrasFixture.h"

#include "app/nav/Seams.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/WaitingLayer.h"
#include "lobby/extras/SiRenRoom.h"
#include "net/hub/Protocol.h"
#include "net/wire/ByteIo.h"

#include <eng/ui/CheckBox.h>

namespace hall {
namespace {

// Opens the private-room dialog in each mode over the fixture's scene, presses its buttons by tag
// and checks the texts, toasts, spinner and games entered. Connecting is replaced by a recorder,
// so a request ends in connects_ and no reply comes by itself; the reply tests pack one and hand
// it to SiRenRoomMsg through receive(). SiRenRoomMsg, the spinner and the message box are reached
// through static calls rather than owned by a test, so the teardown clears them.
constexpr int kDialogTag = 1508;

class PrivateRoomDialog : public testing::ExtrasTest {
protected:
    // A skip or fatal failure in the base SetUp returns only from that method, so it is asked
    // about again before the seam is touched. The real connect function is saved before the
    // recorder takes its place.
    void SetUp() override {
        ExtrasTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedConnect_ = seams().connections.gameConnect;
        seams().connections.gameConnect = [this](int kind) { connects_.push_back(kind); };
    }
    void TearDown() override {
        if (!res_.empty()) {
            SiRenRoomMsg::desInstance();
            WaitingLayer::dismiss();
            ComDialog::getInstance()->dismiss();
            // The recorder captures this test object, so the seam must get its own function back
            // before the object is gone.
            seams().connections.gameConnect = savedConnect_;
        }
        ExtrasTest::TearDown();
    }

    // The returned pointer is borrowed from the scene. A press may close the dialog, so the tests
    // then look for kDialogTag on the scene instead of using the pointer. A failed creation gives
    // null, which callers assert on.
    SiRenRoom* open(int type) {
        auto dialog = SiRenRoom::create(type);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        scene_->addChild(dialog, 1000, kDialogTag);
        step(0.2f);
        return dialog.get();
    }
    eng::Node* frame(SiRenRoom* dialog) { return dialog ? dialog->getContextSprite() : nullptr; }
    void press(SiRenRoom* dialog, int tag) {
        // at() follows a path of tags; the tag is given twice because the button sits inside a
        // child that carries the same tag.
        eng::Node* button = at(frame(dialog), tag, tag);
        ASSERT_NE(button, nullptr) << "button " << tag;
        tap(*button);
    }
    // Delivers a reply as the hub would, by message number and raw payload. The envelope adopts
    // the reference made by new, so it is released on return, after the step has let the reply
    // take effect.
    void receive(std::uint32_t number, const net::Bytes& payload) {
        eng::RefPtr<CCProtocol> envelope(new CCProtocol(kProtocolBinary, 0, number,
                                                        reinterpret_cast<const char*>(payload.data()),
                                                        static_cast<std::uint32_t>(payload.size())),
                                         eng::adopt);
        SiRenRoomMsg::getInstance()->msgReceiver(envelope.get());
        step(0.1f);
    }
    bool waiting() { return scene_->getChildByTag(WaitingLayer::kTag) != nullptr; }

    std::function<void(int)> savedConnect_;
    std::vector<int> connects_;
};

// Packs the values as 32-bit words and adds the tail's bytes with neither length nor terminator.
// For example, {6, 0, 601} with a name of four Chinese characters is 12 + 12 = 24 bytes.
net::Bytes words(std::initializer_list<std::int32_t> values, std::string_view tail = {}) {
    net::ByteWriter out;
    for (std::int32_t value : values) out.i32(value);
    out.bytes(net::asBytes(tail));
    return out.take();
}

TEST_F(PrivateRoomDialog, CreateModeShowsTheStakeAndFourMultipliers) {
    SiRenRoom* dialog = open(kSiRenCreate);
    ASSERT_NE(dialog, nullptr);
    // The preset stake is the player's gold capped by the room: 128000 over a cap of 80000.
    EXPECT_EQ(dialog->editBox()->getText(), "80,000");
    EXPECT_EQ(dialog->editBox()->getPlaceholder(), "至少输入10000金额");
    for (const char* text : {"1倍", "2倍", "4倍", "8倍"}) EXPECT_NE(findText(frame(dialog), text), nullptr) << text;
    EXPECT_EQ(dialog->selectedMultiplier(), 0);
    shoot();
    EXPECT_TRUE(lit(400, 225 - 15));       // the parchment panel
    EXPECT_TRUE(lit(400, 225 - 150 + 58)); // the confirm button
    EXPECT_FALSE(lit(30, 30));             // the backing darkens the lobby

    // A touch on a box selects it; touching it again keeps it selected.
    auto* third = dynamic_cast<eng::CheckBox*>(frame(dialog)->getChildByTag(2));
    // The boxes' tags are the multiplier indices, and index i stands for 2 to the power i: tag 2
    // is the 4倍 box.
    ASSERT_NE(third, nullptr);
    tap(*third);
    EXPECT_EQ(dialog->selectedMultiplier(), 2);
    tap(*third);
    EXPECT_EQ(dialog->selectedMultiplier(), 2);
    EXPECT_TRUE(third->isSelected());
    EXPECT_FALSE(static_cast<eng::Label*>(findText(frame(dialog), "1倍"))->getColor() == eng::Color3B(0, 91, 36));
    shoot();
}

TEST_F(PrivateRoomDialog, WithLittleGoldTheStakeStartsAtTheGold) {
    // Set before open(), because the preset stake is worked out as the dialog is built. 30000 is
    // under the room's cap of 80000, so the gold itself is shown.
    UserData::getInstance()->setGold(30000);
    SiRenRoom* dialog = open(kSiRenCreate);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->editBox()->getText(), "30,000");
}

TEST_F(PrivateRoomDialog, TheCreateButtonChecksTheStakeBeforeAnythingIsSent) {
    struct Case {
        const char* typed;
        const char* toast; // empty: no toast
        bool sends;
    };
    // One case for each outcome: a letter makes it no number, 9,999 is one short of the minimum
    // once the comma is dropped, 2147483648 is one more than a signed 32-bit stake can hold, and
    // 20,000 passes.
    const Case cases[] = {
        {"1k", "请输入不小于10000的纯数字", false},
        {"9,999", "请输入不小于10000的金额", false},
        {"2147483648", "请输入不大于2147483647的金额", false},
        {"20,000", "", true},
    };
    // More gold than the largest typed stake, so 2147483648 is refused for its size and not for
    // lack of gold.
    UserData::getInstance()->setGold(5000000000LL);
    for (const Case& c : cases) {
        SiRenRoom* dialog = open(kSiRenCreate);
        ASSERT_NE(dialog, nullptr);
        connects_.clear();
        ComToastText::getInstance()->dismiss();
        dialog->editBox()->setText(c.typed);
        // Index 3 is the 8倍 box, which is why the pending multiple below is 8.
        dialog->setCheckBoxSel(3);
        press(dialog, SiRenRoom::kCreateButton);
        EXPECT_EQ(toastText(), c.toast) << c.typed;
        EXPECT_EQ(connects_, c.sends ? std::vector<int>{kConnectPrivateRoom} : std::vector<int>{}) << c.typed;
        EXPECT_EQ(waiting(), c.sends) << c.typed;
        if (c.sends) {
            EXPECT_EQ(SiRenRoomMsg::getInstance()->pendingStake(), 20000);
            EXPECT_EQ(SiRenRoomMsg::getInstance()->pendingMultiple(), 8);
            // Room 0 marks a request to create: there is no room number until the reply brings
            // one.
            EXPECT_EQ(SiRenRoomMsg::getInstance()->pendingRoom(), 0);
            EXPECT_EQ(scene_->getChildByTag(kDialogTag), dialog); // stays behind the spinner
        }
        // A refused stake leaves the dialog open and an accepted one leaves it behind the spinner,
        // so both are cleared by hand before the next case opens another under the same tag.
        WaitingLayer::dismiss();
        scene_->removeChildByTag(kDialogTag);
    }
}

TEST_F(PrivateRoomDialog, AStakeAboveTheGoldClosesTheDialog) {
    SiRenRoom* dialog = open(kSiRenCreate);
    ASSERT_NE(dialog, nullptr);
    // A valid number above the minimum, but more than the fixture's 128000 gold. Unlike a mistyped
    // stake, this closes the dialog, and nothing is sent.
    dialog->editBox()->setText("200,000");
    press(dialog, SiRenRoom::kCreateButton);
    EXPECT_EQ(scene_->getChildByTag(kDialogTag), nullptr);
    EXPECT_TRUE(connects_.empty());
}

TEST_F(PrivateRoomDialog, EditingReformatsTheStakeWithoutChangingIt) {
    SiRenRoom* dialog = open(kSiRenCreate);
    ASSERT_NE(dialog, nullptr);
    // 3000000000 is beyond 32 bits and must keep all its digits. Text that is no number stays as
    // typed, leaving the refusal to the create button.
    for (auto [typed, shown] :
         {std::pair{"1234567", "1,234,567"}, std::pair{"3000000000", "3,000,000,000"}, std::pair{"12x", "12x"}}) {
        dialog->editBox()->setText(typed);
        dialog->editingEnded(dialog->editBox());
        EXPECT_EQ(dialog->editBox()->getText(), shown);
    }
}

TEST_F(PrivateRoomDialog, CreatedAndAlreadyCreatedShowTheRoomNumber) {
    GameData::getInstance()->setSiRenRoomId(345678);
    // Both modes read the same stored room number and differ in their title and in the tag of
    // their enter button.
    for (int type : {kSiRenCreated, kSiRenHasRoom}) {
        SiRenRoom* dialog = open(type);
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(findText(frame(dialog), type == kSiRenCreated ? "房间创建成功" : "您已创建过房间"), nullptr);
        EXPECT_NE(findText(frame(dialog), "房号为：345678"), nullptr);
        const int button = type == kSiRenCreated ? SiRenRoom::kEnterCreatedButton : SiRenRoom::kEnterOwnButton;
        EXPECT_NE(at(frame(dialog), button), nullptr);
        shoot();
        EXPECT_TRUE(lit(400, 225 - 15 + 20));
        // Cleared so that front() below is the first call made by this press: the copy to the
        // clipboard.
        java_.calls.clear();
        press(dialog, button);
        // The number goes to the clipboard and the dialog closes on the way to the table.
        ASSERT_FALSE(java_.calls.empty());
        EXPECT_NE(java_.calls.front().find("copyRoomNum"), std::string::npos);
        EXPECT_EQ(scene_->getChildByTag(kDialogTag), nullptr);
        ASSERT_FALSE(entered_.empty());
        EXPECT_EQ(entered_.back(), GameScreen::Mahjong);
        EXPECT_TRUE(GameData::getInstance()->getIsSiRenRoom());
    }
}

TEST_F(PrivateRoomDialog, JoinChecksTheNumberAndTheEntryGold) {
    struct Case {
        const char* typed;
        long long gold;
        bool toast;
        bool closes;
    };
    // 012345 reads as 12345, which has only five digits, and 12a456 is no number; both give the
    // toast and stay open. 123,456 is a good number, but 4000 gold is under the 5000 needed, so
    // the dialog closes without entering. The last case passes both checks.
    for (const Case& c : {Case{"012345", 128000, true, false}, Case{"12a456", 128000, true, false},
                          Case{"123,456", 4000, false, true}, Case{"123456", 128000, false, true}}) {
        UserData::getInstance()->setGold(c.gold);
        SiRenRoom* dialog = open(kSiRenJoin);
        ASSERT_NE(dialog, nullptr);
        ComToastText::getInstance()->dismiss();
        dialog->editBox()->setText(c.typed);
        press(dialog, SiRenRoom::kJoinButton);
        EXPECT_EQ(toastText() == "请输入6位纯数字房间号", c.toast) << c.typed;
        EXPECT_EQ(scene_->getChildByTag(kDialogTag) == nullptr, c.closes) << c.typed;
        // Only a good number with enough gold leads to the table.
        EXPECT_EQ(!entered_.empty(), c.closes && c.gold >= 5000) << c.typed;
        // Emptied so that the next case's check sees only its own entry; the dialog is removed
        // too, since a bad number leaves it open.
        entered_.clear();
        scene_->removeChildByTag(kDialogTag);
    }
}

TEST_F(PrivateRoomDialog, JoinModeTakesThePastedNumber) {
    SiRenRoom* dialog = open(kSiRenJoin);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->editBox()->getPlaceholder(), "输入六位房间号码");
    shoot();
    EXPECT_TRUE(lit(20 + 150 + 5, 225 - 15 - 150 + 200)); // the number field
    // The paste button stands between the field and the panel's edge, touching neither.
    eng::Node* paste = at(frame(dialog), SiRenRoom::kPasteButton, SiRenRoom::kPasteButton);
    ASSERT_NE(paste, nullptr);
    // The button is centred at x = 430, between the field's end at 370 and the panel's edge at
    // 487. Its scaled half-width must therefore stay under 57, the tighter of the two gaps of 60
    // and 57.
    const float half = paste->getContentSize().width * paste->getScale() / 2;
    EXPECT_GT(430 - half, 20 + 350);
    EXPECT_LT(430 + half, 500 - 13);
    // Cleared so that the call found below belongs to the paste button and not to the opening of
    // the dialog.
    java_.calls.clear();
    press(dialog, SiRenRoom::kPasteButton);
    ASSERT_FALSE(java_.calls.empty());
    EXPECT_NE(java_.calls.back().find("getCopyRoomNum"), std::string::npos);
}

TEST_F(PrivateRoomDialog, EachReplyEndsTheWaitAsItShould) {
    struct Case {
        const char* name;
        std::uint32_t number;
        net::Bytes payload;
        std::string toast;
        int roomId;      // 0: unchanged
        bool messageBox; // the unfinished game's box
    };
    // In 3017 the second word is the room number. In 3018 the first word is the gold needed and
    // the second the minimum stake: {0, 20000} names the new minimum, {0, 0} falls back to the
    // general failure text, and {90000, 0} ends the wait without a toast. In 110 the first word is
    // the game's kind, the third its id, and the rest its name. Replies too short for their words
    // end the wait with the failure text.
    const Case cases[] = {
        {"created", 3017, words({801, 456789}), "", 456789, false},
        {"short created", 3017, net::Bytes{1, 2}, "创建房间失败", 0, false},
        {"connection failed", 101, words({0}), "创建房间失败", 0, false},
        {"creation failed", 3004, words({0}), "创建房间失败", 0, false},
        {"stake too low", 3018, words({0, 20000}), "请输入不小于20000的金额", 0, false},
        {"refused for nothing", 3018, words({0, 0}), "创建房间失败", 0, false},
        {"short refusal", 3018, words({0}), "创建房间失败", 0, false},
        {"not enough gold", 3018, words({90000, 0}), "", 0, false},
        {"unfinished game", 110, words({6, 0, 601}, "血流成河"), "", 0, true},
        {"short unfinished game", 110, words({6, 0}), "创建房间失败", 0, false},
    };
    for (const Case& c : cases) {
        // The first case stores 456789; without this reset the later cases, which expect 0, would
        // see it.
        GameData::getInstance()->setSiRenRoomId(0);
        ComToastText::getInstance()->dismiss();
        ComDialog::getInstance()->dismiss();
        // Each case starts its own wait, because the reply before it has already taken the spinner
        // away.
        SiRenRoomMsg::getInstance()->connect(0, 20000, 2);
        step();
        ASSERT_TRUE(waiting()) << c.name;
        receive(c.number, c.payload);
        EXPECT_FALSE(waiting()) << c.name;
        EXPECT_EQ(toastText(), c.toast) << c.name;
        EXPECT_EQ(GameData::getInstance()->getSiRenRoomId(), c.roomId) << c.name;
        EXPECT_EQ(ComDialog::getInstance()->getComDialogStatus(), c.messageBox) << c.name;
    }
    // Both values come from the full 110 reply; the short one after it carries no game id and must
    // leave them alone.
    EXPECT_EQ(SiRenRoomMsg::getInstance()->otherGameKind(), 6);
    EXPECT_EQ(SiRenRoomMsg::getInstance()->otherGameId(), 601);
    // A message of no bytes does nothing, and the registered numbers without a meaning do nothing either.
    SiRenRoomMsg::getInstance()->connect(0, 20000, 2);
    step();
    // An empty 3017 is ignored and the spinner stays, whereas the two-byte 3017 above counted as a
    // failed creation and ended the wait.
    receive(3017, {});
    receive(3003, words({1, 2}));
    EXPECT_TRUE(waiting());
}

TEST_F(PrivateRoomDialog, TheUnfinishedGamesBoxAsThePlayerSeesIt) {
    SiRenRoomMsg::getInstance()->connect(0, 20000, 2);
    step();
    // The name from the payload is set into the middle of the box's sentence, so the text is
    // looked up as one whole label.
    receive(110, words({0, 0, 102}, "二人麻将"));
    step(0.3f);
    EXPECT_NE(findText(scene_, "您的二人麻将游戏未结束，快去看看吧"), nullptr);
    shoot();
    EXPECT_TRUE(lit(400, 225));
}

} // namespace
} // namespace hall
