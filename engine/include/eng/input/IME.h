// The keyboard's side of text entry: the one text field that has the focus receives what the platform types
// (committed text, backspace, return), and asking for the focus opens the on-screen or desktop text input.
#pragma once

#include <functional>
#include <string_view>

namespace eng {

// A receiver of typed text; the edit box is one. It must detach itself before it goes away.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    // The focus went elsewhere without the receiver asking: another field took it, or the keyboard was closed.
    virtual void focusLost() {}
    // What an input method is composing and has not committed yet (pinyin before the choice of characters); empty
    // when the composition ends. Committed text comes through insertText.
    virtual void compositionChanged(std::string_view /*utf8*/) {}
};

class IME {
public:
    static IME& instance();

    // Gives the focus to `delegate` and opens the keyboard; the previous receiver, if any, is told focusLost().
    void attach(TextInputDelegate* delegate);
    // Takes the focus from `delegate` and closes the keyboard; nothing happens when it does not have the focus.
    void detach(TextInputDelegate* delegate);
    TextInputDelegate* focused() const { return focused_; }
    bool isKeyboardOpen() const { return keyboardOpen_; }

    // Entry points for the platform. Without a focused receiver they do nothing.
    void dispatchText(std::string_view utf8);
    void dispatchBackspace();
    void dispatchReturn();
    void dispatchComposition(std::string_view utf8);
    // The platform closed its keyboard by itself (the user dismissed it): the receiver loses the focus.
    void dispatchKeyboardClosed();

    // How the keyboard is opened and closed. By default the director's view is asked (GLView::setIMEKeyboardState);
    // tests and hosts without a view put their own hook here. Null restores the default.
    using KeyboardHook = std::function<void(bool open)>;
    void setKeyboardHook(KeyboardHook hook) { hook_ = std::move(hook); }

private:
    IME() = default;
    void setKeyboard(bool open);

    TextInputDelegate* focused_ = nullptr;
    bool keyboardOpen_ = false;
    KeyboardHook hook_;
};

} // namespace eng
