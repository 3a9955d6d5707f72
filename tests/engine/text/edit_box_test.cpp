// Text entry: the keyboard focus handed between fields, and the edit box driven by real touch dispatch and typed
// text as the platform delivers it (filters, limits in characters, masking, the delegate's order of events).
#include "engine/core/CoreFixture.h"

#include <eng/input/EventDispatcher.h>
#include <eng/input/IME.h>
#include <eng/text/Label.h>
#include <eng/text/Utf8.h>
#include <eng/ui/EditBox.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

struct Receiver : TextInputDelegate {
    std::vector<std::string> heard;
    void insertText(std::string_view utf8) override { heard.push_back("text " + std::string(utf8)); }
    void deleteBackward() override { heard.emplace_back("delete"); }
    void returnPressed() override { heard.emplace_back("return"); }
    void focusLost() override { heard.emplace_back("lost"); }
};

// Records the keyboard's opening and closing instead of asking a window.
class KeyboardTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        IME::instance().setKeyboardHook([this](bool open) { keyboard.push_back(open); });
    }
    void TearDown() override {
        IME::instance().setKeyboardHook(nullptr);
        EXPECT_EQ(IME::instance().focused(), nullptr) << "a field kept the focus after the test";
        CoreTest::TearDown();
    }
    std::vector<bool> keyboard;
};

TEST_F(KeyboardTest, TheFocusMovesBetweenReceiversAndTheKeyboardFollowsIt) {
    IME& ime = IME::instance();
    Receiver a, b;
    ime.dispatchText("lost in the air"); // nobody focused: dropped
    ime.attach(&a);
    ime.dispatchText("麻");
    ime.dispatchBackspace();
    ime.attach(&b); // takes the focus from a; the keyboard stays open
    ime.dispatchText("将");
    ime.detach(&a); // not focused: nothing happens
    ime.dispatchReturn();
    EXPECT_EQ(a.heard, (std::vector<std::string>{"text 麻", "delete", "lost"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"text 将", "return"}));
    EXPECT_EQ(keyboard, std::vector<bool>{true});
    EXPECT_TRUE(ime.isKeyboardOpen());

    ime.dispatchKeyboardClosed(); // the user put the keyboard away
    EXPECT_EQ(b.heard.back(), "lost");
    EXPECT_EQ(ime.focused(), nullptr);
    ime.dispatchText("x");
    EXPECT_EQ(b.heard.size(), 3u);

    ime.attach(&a);
    ime.detach(&a);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, true, false}));
}

// A delegate that logs each event with the text at that moment, and can run something inside one.
struct Log : EditBoxDelegate {
    std::vector<std::string> events;
    std::function<void(EditBox*)> onReturn;
    void editingBegan(EditBox* box) override { events.push_back("began " + box->getText()); }
    void editingEnded(EditBox* box) override { events.push_back("ended " + box->getText()); }
    void textChanged(EditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void returnPressed(EditBox* box) override {
        events.push_back("return " + box->getText());
        if (onReturn) onReturn(box);
    }
};

class EditBoxTest : public KeyboardTest {
protected:
    void SetUp() override {
        KeyboardTest::SetUp();
        scene = runScene();
        box = EditBox::create(Size(200, 40), nullptr);
        box->setPosition(400, 225); // anchored in the middle: spans x 300..500, y 205..245
        box->setDelegate(&log);
        scene->addChild(box);
    }
    void TearDown() override {
        box = nullptr;
        KeyboardTest::TearDown();
    }
    void tap(Vec2 at) {
        director().getEventDispatcher().touchesBegan(1, at);
        director().getEventDispatcher().touchesEnded(1, at);
    }
    void type(const std::string& text) { IME::instance().dispatchText(text); }

    Scene* scene = nullptr;
    RefPtr<EditBox> box;
    Log log;
};

TEST_F(EditBoxTest, ATapOnItOpensEditingAndATapElsewhereEndsIt) {
    // A button under the far side of the screen still gets the tap that ends the editing.
    int buttonTaps = 0;
    auto button = Node::create();
    button->setContentSize(Size(100, 100));
    scene->addChild(button);
    auto listener = TouchListener::create();
    listener->swallow = true;
    listener->onBegan = [&](Touch& touch) {
        if (!Rect(0, 0, 100, 100).contains(button->convertTouchToNodeSpace(touch))) return false;
        ++buttonTaps;
        return true;
    };
    director().getEventDispatcher().addTouchListener(listener, button.get());

    tap({400, 225});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(IME::instance().focused(), box.get());
    type("东风");
    tap({450, 240}); // inside again: stays open
    EXPECT_TRUE(box->isEditing());
    tap({50, 50});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(IME::instance().focused(), nullptr);
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    EXPECT_EQ(log.events, (std::vector<std::string>{"began ", "changed 东风", "ended 东风"}));

    // A disabled or hidden box does not open.
    box->setEnabled(false);
    tap({400, 225});
    box->setEnabled(true);
    box->setVisible(false);
    tap({400, 225});
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, TypedTextIsFilteredByTheInputModeAndShapedByTheFlag) {
    struct Case {
        InputMode mode;
        InputFlag flag;
        std::string present, typed, kept;
    };
    const Case cases[] = {
        {InputMode::Numeric, InputFlag::None, "", "1a2 b３4", "124"},
        {InputMode::Decimal, InputFlag::None, "", "3.1.4", "3.14"},
        {InputMode::Decimal, InputFlag::None, "0.5", ".5", "0.55"},
        {InputMode::PhoneNumber, InputFlag::None, "", "+86 (10) x12", "+86 (10) 12"},
        {InputMode::EmailAddress, InputFlag::None, "", "a b@c", "ab@c"},
        {InputMode::Any, InputFlag::None, "", "胡了 ok\n", "胡了 ok"},
        {InputMode::Any, InputFlag::InitialCapsWord, "", "east wind", "East Wind"},
        {InputMode::Any, InputFlag::InitialCapsSentence, "", "one. two", "One. Two"},
        {InputMode::Any, InputFlag::InitialCapsSentence, "Done!", " next", "Done! Next"},
        {InputMode::Any, InputFlag::InitialCapsAllCharacters, "", "pung 碰", "PUNG 碰"},
    };
    for (const Case& c : cases) {
        box->setText(c.present);
        box->setInputMode(c.mode);
        box->setInputFlag(c.flag);
        box->beginEditing();
        for (const char32_t ch : utf8::decode(c.typed)) type(utf8::encode(std::u32string(1, ch)));
        EXPECT_EQ(box->getText(), c.kept) << c.present << " + " << c.typed;
        box->endEditing();
    }
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes) {
    box->setMaxLength(5);
    box->beginEditing();
    type("一二三");
    type("四五六七"); // only two fit
    EXPECT_EQ(box->getText(), "一二三四五");
    type("8");
    EXPECT_EQ(box->getText(), "一二三四五");
    IME::instance().dispatchBackspace();
    EXPECT_EQ(box->getText(), "一二三四") << "backspace takes one whole character";
    type("a");
    EXPECT_EQ(box->getText(), "一二三四a");
    box->endEditing();
    EXPECT_EQ(log.events, (std::vector<std::string>{"began ", "changed 一二三", "changed 一二三四五",
                                                    "changed 一二三四", "changed 一二三四a", "ended 一二三四a"}));

    // Text set by the program is cut to the limit too, but no change is announced.
    box->setText("东南西北中发白");
    EXPECT_EQ(box->getText(), "东南西北中");
    box->setMaxLength(2);
    EXPECT_EQ(box->getText(), "东南");
    EXPECT_EQ(log.events.size(), 6u);
}

TEST_F(EditBoxTest, PasswordsShowAsBulletsAndThePlaceholderStandsInForNothing) {
    box->setPlaceholder("输入密码");
    box->setPlaceholderFontColor({178, 163, 151});
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());
    EXPECT_EQ(box->getPlaceholderLabel()->getText(), "输入密码");
    EXPECT_EQ(box->getPlaceholderLabel()->getColor(), Color3B(178, 163, 151));

    box->setInputFlag(InputFlag::Password);
    box->setFont("Arial", 20);
    box->setFontColor({148, 76, 33});
    box->setText("密码abc");
    EXPECT_EQ(box->getText(), "密码abc");
    EXPECT_EQ(box->getTextLabel()->getText(), "●●●●●");
    EXPECT_EQ(box->getTextLabel()->getColor(), Color3B(148, 76, 33));
    EXPECT_TRUE(box->getTextLabel()->isVisible());
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());

    box->setInputFlag(InputFlag::None);
    EXPECT_EQ(box->getTextLabel()->getText(), "密码abc");
}

// An input method shows its composition in the field; only what it commits becomes text and is announced.
TEST_F(EditBoxTest, AComposingInputMethodShowsItsTextUntilItCommits) {
    box->setPlaceholder("聊天");
    box->setMaxLength(3);
    box->beginEditing();
    type("东");
    IME::instance().dispatchComposition("nan");
    EXPECT_EQ(box->getTextLabel()->getText(), "东nan");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getText(), "东");
    IME::instance().dispatchComposition("nanfeng");
    type("南风"); // the choice: committed and filtered as typed text
    EXPECT_EQ(box->getText(), "东南风");
    EXPECT_EQ(box->getComposition(), "");
    EXPECT_EQ(box->getTextLabel()->getText(), "东南风");

    IME::instance().dispatchComposition("xi");
    box->endEditing(); // an unfinished composition is dropped
    EXPECT_EQ(box->getTextLabel()->getText(), "东南风");
    EXPECT_EQ(log.events, (std::vector<std::string>{"began ", "changed 东", "changed 东南风", "ended 东南风"}));
}

TEST_F(EditBoxTest, ALongTextShowsItsEndWhileTypingAndItsStartAfterwards) {
    const std::string longText = "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸";
    box->beginEditing();
    type(longText);
    const Label* shown = box->getTextLabel();
    EXPECT_LE(shown->getContentSize().width, 200 - 2 * EditBox::kTextPadding);
    EXPECT_GT(shown->getContentSize().width, 150);
    EXPECT_EQ(utf8::decode(shown->getText()).back(), U'癸');
    box->endEditing();
    EXPECT_EQ(utf8::decode(shown->getText()).front(), U'一');
    EXPECT_EQ(box->getText(), longText);
}

TEST_F(EditBoxTest, ATallBoxWrapsItsTextFromTheTop) {
    auto tall = EditBox::create(Size(321, 104), nullptr);
    tall->setFont("Arial", 24);
    scene->addChild(tall);
    const Label* shown = tall->getTextLabel();
    const float line = shown->getLineHeight();
    const float room = 104 - 2 * EditBox::kTextPadding;
    ASSERT_GT(line, 0);

    const std::string first = "今天手气不错，连胡三把清一色，明天继续来打麻将。";
    const std::string more = "再来十个字让它装不下了吧，好不好呀，还要再多一点字";
    tall->beginEditing();
    type(first);
    EXPECT_EQ(shown->getLineCount(), 2u);
    EXPECT_EQ(shown->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(shown->getPosition(), Vec2(EditBox::kTextPadding, 104 - EditBox::kTextPadding));
    EXPECT_LE(shown->getContentSize().width, 321 - 2 * EditBox::kTextPadding);

    // The more text, the more lines, until the box is full: then the end shows, where the caret is.
    type(more);
    EXPECT_LE(shown->getContentSize().height, room);
    EXPECT_GE(shown->getContentSize().height, room - line);
    EXPECT_EQ(utf8::decode(shown->getText()).back(), U'字');
    tall->endEditing();
    EXPECT_EQ(utf8::decode(shown->getText()).front(), U'今');
    EXPECT_LE(shown->getContentSize().height, room);
    EXPECT_EQ(tall->getText(), first + more) << "only the display is cut";

    // A box one line high keeps one line in its middle.
    box->setFont("Arial", 24);
    box->setText(tall->getText());
    EXPECT_EQ(box->getTextLabel()->getLineCount(), 1u);
    EXPECT_EQ(box->getTextLabel()->getAnchorPoint(), Vec2(0, 0.5f));
}

TEST_F(EditBoxTest, ReturnEndsEditingBeforeTheDelegateHearsIt) {
    box->setReturnType(ReturnType::Done);
    tap({400, 225});
    type("发财");
    // The delegate takes the box off the screen from inside its handler, as the chat panels do.
    log.onReturn = [](EditBox* b) { b->removeFromParent(); };
    RefPtr<EditBox> held = box;
    box = nullptr;
    IME::instance().dispatchReturn();
    EXPECT_EQ(log.events, (std::vector<std::string>{"began ", "changed 发财", "ended 发财", "return 发财"}));
    EXPECT_FALSE(held->isEditing());
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(IME::instance().focused(), nullptr);
    held = nullptr; // gone: further typing reaches nobody
    type("x");
}

TEST_F(EditBoxTest, LeavingTheSceneOrAnotherFieldTakingTheFocusEndsEditing) {
    auto other = EditBox::create(Size(100, 40), nullptr);
    other->setPosition(100, 100);
    scene->addChild(other);
    tap({400, 225});
    tap({100, 100}); // the other field: ends this one, opens that one
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(other->isEditing());
    EXPECT_EQ(IME::instance().focused(), other.get());
    type("北");
    EXPECT_EQ(other->getText(), "北");
    EXPECT_EQ(box->getText(), "");

    box->beginEditing(); // as a program opening the keyboard at once
    EXPECT_FALSE(other->isEditing()) << "the focus went over";
    box->removeFromParent();
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(IME::instance().focused(), nullptr);
    EXPECT_EQ(log.events.back(), "ended ");
}

} // namespace
} // namespace eng
