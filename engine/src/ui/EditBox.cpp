// The edit box: focus through taps and the keyboard focus, typed-input filtering, and the shown text.
#include <eng/ui/EditBox.h>

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/text/Label.h>
#include <eng/text/Utf8.h>

#include <cctype>

namespace eng {
namespace {

// Runs before every node's own listener, so that a tap on another control both ends editing and reaches it.
constexpr int kOutsideTapPriority = -1000;
// beginEditing starts the blink under this key and finishEditing stops it by the same key.
const std::string kCaretBlinkKey = "editBoxCaret";
const Color3B kDefaultPlaceholderColor{166, 166, 166};

bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// sawPoint is both read and written: the caller sets it from the text already present, so Decimal
// keeps one point in all. With "1.5" in the box, another "." falls through to the digit test and
// is refused, as is a minus sign.
bool acceptedBy(InputMode mode, char32_t c, bool& sawPoint) {
    switch (mode) {
    case InputMode::Numeric:
        return isAsciiDigit(c);
    case InputMode::PhoneNumber:
        return isAsciiDigit(c) || std::u32string_view(U"+-*#() ").find(c) != std::u32string_view::npos;
    case InputMode::Decimal:
        if (c == U'.' && !sawPoint) return sawPoint = true;
        return isAsciiDigit(c);
    case InputMode::EmailAddress:
    case InputMode::Url:
        return c != U' ' && c != U'\t';
    case InputMode::Any:
    case InputMode::SingleLine:
        return true;
    }
    return true;
}

// Changes ASCII letters only: 'b' becomes 'B', while an accented letter passes through as it is.
char32_t upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

} // namespace

EditBox::EditBox() = default;

EditBox::~EditBox() {
    // A box that goes away while focused must not receive text any more.
    IME::instance().detach(this);
    // This listener is registered by priority and not with the node, so it has to be removed by
    // hand. Its callback holds a bare this and must not outlive the box.
    if (outsideListener_) Director::instance().getEventDispatcher().removeListener(outsideListener_.get());
}

bool EditBox::init(const Size& size, RefPtr<Node> background) {
    setAnchorPoint({0.5f, 0.5f});
    background_ = std::move(background);
    // The negative order puts the background behind the labels; the caret gets 1 to lie above
    // them.
    if (background_) addChild(background_, -1);

    textLabel_ = Label::create("", Label::kDefaultFontName, Label::kDefaultFontSize);
    placeholderLabel_ = Label::create("", Label::kDefaultFontName, Label::kDefaultFontSize);
    placeholderLabel_->setColor(kDefaultPlaceholderColor);
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        label->setAnchorPoint({0, 0.5f});
        addChild(RefPtr<Node>(label));
    }
    caret_ = LayerColor::create(Color4B(255, 255, 255, 255), kCaretWidth, Label::kDefaultFontSize);
    caret_->setVisible(false);
    addChild(caret_, 1);

    touchListener_ = RefPtr<TouchListener>(new TouchListener, adopt);
    touchListener_->swallow = true;
    touchListener_->onBegan = [this](Touch& touch) { return enabled_ && isVisibleOnScreen() && containsTouch(touch); };
    touchListener_->onEnded = [this](Touch& touch) {
        // Focus comes on release, so a press that slides off the box before lifting does not start
        // editing.
        if (containsTouch(touch)) beginEditing();
    };
    Director::instance().getEventDispatcher().addTouchListener(touchListener_, this);

    // Comes last because it lays everything out through refreshDisplay, which needs both labels
    // and the caret to exist.
    setContentSize(size);
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (background_) {
        background_->setAnchorPoint({0.5f, 0.5f});
        background_->setPosition(size.width / 2, size.height / 2);
        background_->setContentSize(size);
    }
    // The test lets a size be set before init has made the labels.
    if (textLabel_) refreshDisplay();
}

bool EditBox::containsTouch(const Touch& touch) const {
    const Vec2 p = convertTouchToNodeSpace(touch);
    return Rect(0, 0, getContentSize().width, getContentSize().height).contains(p);
}

// --- properties ---

void EditBox::setText(const std::string& text) {
    // A limit of zero or less means no limit. Text set here is cut to length but does not pass
    // filterTyped, so the input mode is not applied, and the delegate is not told.
    text_ = maxLength_ > 0 ? utf8::prefix(text, std::size_t(maxLength_)) : text;
    refreshDisplay();
}

void EditBox::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    refreshDisplay();
}

void EditBox::setFont(const std::string& name, float size) {
    textLabel_->setFontName(name);
    textLabel_->setFontSize(size);
    refreshDisplay();
}

void EditBox::setFontColor(const Color3B& color) {
    textLabel_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    placeholderLabel_->setFontName(name);
    placeholderLabel_->setFontSize(size);
    refreshDisplay();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) { placeholderLabel_->setColor(color); }

void EditBox::setInputFlag(InputFlag flag) {
    inputFlag_ = flag;
    refreshDisplay();
}

void EditBox::setMaxLength(int characters) {
    maxLength_ = characters;
    // Setting the text to itself cuts what is already longer than the new limit and redraws.
    setText(text_);
}

void EditBox::setDelegate(EditBoxDelegate* delegate) {
    delegate_ = delegate;
    // A delegate that is also a Ref is watched through a weak reference. Any other one is kept as
    // a bare pointer, so its owner must clear it here before destroying it.
    Ref* counted = dynamic_cast<Ref*>(delegate);
    delegateCounted_ = counted != nullptr;
    delegateObject_ = WeakRef<Ref>(counted);
}

EditBoxDelegate* EditBox::getDelegate() const {
    // The flag is needed because the weak reference is empty for a delegate that is not a Ref,
    // which must still be returned.
    if (delegateCounted_ && delegateObject_.expired()) return nullptr;
    return delegate_;
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) endEditing();
}

// --- editing ---

void EditBox::beginEditing() {
    if (editing_ || !enabled_) return;
    editing_ = true;
    IME::instance().attach(this);
    listenOutside(true);
    caret_->setVisible(true);
    // The caret has just been shown, so the first tick hides it and each later one flips it again.
    schedule([this](float) { caret_->setVisible(!caret_->isVisible()); }, kCaretBlinkInterval, kCaretBlinkKey);
    refreshDisplay();
    // The delegate may let go of the last reference to the box; this one holds it until the call
    // returns.
    RefPtr<EditBox> keepAlive(this);
    if (EditBoxDelegate* d = getDelegate()) d->editingBegan(this);
}

void EditBox::endEditing() { finishEditing(true); }

// The focus has already gone elsewhere, so unlike endEditing this does not detach from the IME.
void EditBox::focusLost() { finishEditing(false); }

void EditBox::finishEditing(bool giveBackFocus) {
    if (!editing_) return;
    // Cleared before detaching, so that a focusLost arriving during the detach stops at the guard
    // above and the delegate hears editingEnded once. refreshDisplay also reads the flag, and now
    // shows the start of the text instead of its end.
    editing_ = false;
    // Text still being composed is dropped, not committed.
    composition_.clear();
    if (giveBackFocus) IME::instance().detach(this);
    listenOutside(false);
    unschedule(kCaretBlinkKey);
    caret_->setVisible(false);
    refreshDisplay();
    RefPtr<EditBox> keepAlive(this);
    if (EditBoxDelegate* d = getDelegate()) d->editingEnded(this);
}

void EditBox::listenOutside(bool on) {
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    if (!on) {
        if (outsideListener_) dispatcher.removeListener(outsideListener_.get());
        outsideListener_ = nullptr;
        return;
    }
    // A second registration would leave the first listener with nothing pointing to it for
    // removal.
    if (outsideListener_) return;
    outsideListener_ = RefPtr<TouchListener>(new TouchListener, adopt);
    outsideListener_->onBegan = [this](Touch& touch) {
        if (!containsTouch(touch)) endEditing();
        return false; // never claims: the tap goes on to whatever is under it
    };
    dispatcher.addTouchListenerWithPriority(outsideListener_, kOutsideTapPriority);
}

void EditBox::onExit() {
    // Leaving the scene while focused releases the keyboard and the outside listener, and the
    // delegate still gets editingEnded.
    endEditing();
    Node::onExit();
}

// --- typed input ---

std::string EditBox::filterTyped(std::string_view utf8) const {
    const std::u32string typed = utf8::decode(utf8);
    const std::u32string present = utf8::decode(text_);
    bool sawPoint = present.find(U'.') != std::u32string::npos;
    // Empty text counts as following a space, so word capitals apply to the very first letter:
    // "new york" becomes "New York".
    char32_t previous = present.empty() ? U' ' : present.back();
    const auto endsSentence = [](char32_t c) { return c == U'.' || c == U'!' || c == U'?'; };
    const std::size_t last = present.find_last_not_of(U' ');
    bool sentenceStart = last == std::u32string::npos || endsSentence(present[last]);
    std::u32string kept;
    for (char32_t c : typed) {
        // Line breaks are refused in every input mode, also when the box shows its text wrapped.
        if (c == U'\n' || c == U'\r' || !acceptedBy(inputMode_, c, sawPoint)) continue;
        if (inputFlag_ == InputFlag::InitialCapsAllCharacters ||
            (inputFlag_ == InputFlag::InitialCapsWord && previous == U' ') ||
            (inputFlag_ == InputFlag::InitialCapsSentence && sentenceStart && c != U' '))
            c = upper(c);
        // A space leaves the flag alone, so a sentence start survives the spaces after a full
        // stop.
        if (c != U' ') sentenceStart = endsSentence(c);
        previous = c;
        kept.push_back(c);
    }
    if (maxLength_ > 0) {
        const std::size_t limit = std::size_t(maxLength_);
        // Compared before subtracting because the sizes are unsigned and would wrap. With a limit
        // of 5 and "abc" present there is room for 2, so of four accepted characters the first two
        // stay.
        const std::size_t room = limit > present.size() ? limit - present.size() : 0;
        if (kept.size() > room) kept.resize(room);
    }
    return utf8::encode(kept);
}

// The composition is only displayed after text_. It is neither filtered nor counted against the
// maximum length until insertText commits it.
void EditBox::compositionChanged(std::string_view utf8) {
    if (!editing_ || composition_ == utf8) return;
    composition_ = utf8;
    refreshDisplay();
}

void EditBox::insertText(std::string_view utf8) {
    const bool composing = !composition_.empty();
    composition_.clear(); // committed text replaces what was being composed
    const std::string accepted = filterTyped(utf8);
    // When everything was refused the delegate is not told, and a redraw is needed only if a
    // composition has just disappeared.
    if (accepted.empty()) {
        if (composing) refreshDisplay();
        return;
    }
    text_ += accepted;
    refreshDisplay();
    RefPtr<EditBox> keepAlive(this);
    if (EditBoxDelegate* d = getDelegate()) d->textChanged(this, text_);
}

void EditBox::deleteBackward() {
    // With nothing to delete there is no textChanged call.
    if (text_.empty()) return;
    utf8::popBack(text_);
    refreshDisplay();
    RefPtr<EditBox> keepAlive(this);
    if (EditBoxDelegate* d = getDelegate()) d->textChanged(this, text_);
}

void EditBox::returnPressed() {
    // Taken before endEditing, since the delegate's editingEnded may already release the box. The
    // delegate is then looked up again, because that call may also have replaced it; it hears
    // editingEnded first and returnPressed second.
    RefPtr<EditBox> keepAlive(this);
    endEditing();
    if (EditBoxDelegate* d = getDelegate()) d->returnPressed(this);
}

// --- display ---

std::string EditBox::displayedText() const {
    if (inputFlag_ != InputFlag::Password) return text_ + composition_;
    std::string bullets;
    // One bullet for each character, not each byte, and the composition is masked too: "ab" with
    // "c" being composed shows three.
    for (std::size_t i = utf8::length(text_) + utf8::length(composition_); i > 0; --i) bullets += kPasswordBullet;
    return bullets;
}

// A box tall enough for two lines shows its text wrapped from the top-left corner, as a signature field does;
// a lower one shows one line in its middle.
bool EditBox::isMultiline() const {
    const float line = textLabel_->getLineHeight();
    // With a line height of 20 and a padding of 5, for example, wrapping starts at a height of 50.
    // The test for a positive line height keeps a label without a usable one from counting as
    // wrapped.
    return line > 0 && getContentSize().height >= 2 * line + 2 * kTextPadding;
}

// Shows what fits between the paddings: the end of the text while typing (where the caret is), its start otherwise.
void EditBox::refreshDisplay() {
    const Size size = getContentSize();
    const Size room(std::max(0.0f, size.width - 2 * kTextPadding), std::max(0.0f, size.height - 2 * kTextPadding));
    const bool wrapped = isMultiline();
    for (Label* label : {textLabel_.get(), placeholderLabel_.get()}) {
        // Wrapped, the width is fixed and the height left at 0, so fits can compare the label's
        // resulting height with the room. On one line no size is imposed and the width is compared
        // instead.
        label->setDimensions(wrapped ? Size(room.width, 0) : Size());
        label->setAnchorPoint(wrapped ? Vec2(0, 1) : Vec2(0, 0.5f));
        label->setPosition(kTextPadding, wrapped ? size.height - kTextPadding : size.height / 2);
    }
    const auto fits = [&] {
        const Size shown = textLabel_->getContentSize();
        return wrapped ? shown.height <= room.height : shown.width <= room.width;
    };
    // Works on decoded characters so that trimming never cuts through a multi-byte sequence.
    std::u32string shown = utf8::decode(displayedText());
    textLabel_->setText(utf8::encode(shown));
    // Drops one character and measures again until the rest fits. The loop also ends when nothing
    // is left, as in a box with no room between its paddings.
    while (!shown.empty() && !fits()) {
        if (editing_)
            shown.erase(shown.begin());
        else
            shown.pop_back();
        textLabel_->setText(utf8::encode(shown));
    }
    placeholderLabel_->setText(placeholder_);
    // Judged by the stored and composed text, not by what fitted, so a tiny box holding text does
    // not show its placeholder.
    const bool empty = text_.empty() && composition_.empty();
    textLabel_->setVisible(!empty);
    placeholderLabel_->setVisible(empty);
    // Must follow the lines above, since it reads the text label's visibility and its final lines.
    placeCaret(wrapped);
}

// After the last character shown: at the end of the last line, in the middle of that line's height.
void EditBox::placeCaret(bool wrapped) {
    const Size size = getContentSize();
    const float height = textLabel_->getFontSize() * 1.1f;
    const float lineHeight = textLabel_->getLineHeight();
    // A hidden label counts as no lines, which puts the caret at the left padding.
    const std::size_t lines = textLabel_->isVisible() ? textLabel_->getLineCount() : 0;
    const float x = kTextPadding + (lines > 0 ? textLabel_->getLines().back().width : 0);
    // Two lines of height 20 in a wrapped box 100 high with padding 5 give 100 - 5 - 1.5 * 20 =
    // 65. Counting at least one line puts the caret of an empty box in the middle of the first
    // line, at 85.
    const float middle = wrapped
                             ? size.height - kTextPadding - (float(std::max<std::size_t>(lines, 1)) - 0.5f) * lineHeight
                             : size.height / 2;
    caret_->setContentSize({kCaretWidth, height});
    // The caret stops at the right padding even if the last line is measured wider.
    caret_->setPosition(std::min(x, size.width - kTextPadding), middle - height / 2);
}

} // namespace eng
