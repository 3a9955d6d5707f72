// Focus bookkeeping for text entry and the hand-over of typed text to the focused receiver.
#include <eng/input/IME.h>

#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>

namespace eng {

IME& IME::instance() {
    static IME ime;
    return ime;
}

void IME::setKeyboard(bool open) {
    keyboardOpen_ = open;
    if (hook_) {
        hook_(open);
    } else if (GLView* view = Director::instance().getOpenGLView()) {
        view->setIMEKeyboardState(open);
    }
}

void IME::attach(TextInputDelegate* delegate) {
    if (!delegate || delegate == focused_) {
        if (delegate && !keyboardOpen_) setKeyboard(true);
        return;
    }
    TextInputDelegate* previous = focused_;
    focused_ = delegate;
    if (!keyboardOpen_) setKeyboard(true);
    // Told after the hand-over, so that a previous receiver that detaches itself in response changes nothing.
    if (previous) previous->focusLost();
}

void IME::detach(TextInputDelegate* delegate) {
    if (!delegate || delegate != focused_) return;
    focused_ = nullptr;
    if (keyboardOpen_) setKeyboard(false);
}

// The receiver may detach or destroy itself inside these calls: nothing is touched after them.
void IME::dispatchText(std::string_view utf8) {
    if (focused_ && !utf8.empty()) focused_->insertText(utf8);
}

void IME::dispatchBackspace() {
    if (focused_) focused_->deleteBackward();
}

void IME::dispatchReturn() {
    if (focused_) focused_->returnPressed();
}

void IME::dispatchComposition(std::string_view utf8) {
    if (focused_) focused_->compositionChanged(utf8);
}

void IME::dispatchKeyboardClosed() {
    TextInputDelegate* previous = focused_;
    focused_ = nullptr;
    keyboardOpen_ = false;
    if (previous) previous->focusLost();
}

} // namespace eng
