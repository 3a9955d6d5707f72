// A text field: a nine-slice background, the typed text or a placeholder (on one line, or wrapped in a box tall
// enough for two), a caret while editing. Tapping it takes the keyboard focus and opens the keyboard; tapping
// anywhere else, or return, ends the editing. The input mode and flag filter and shape what is typed; the maximum
// length counts characters, not bytes.
#pragma once

#include <eng/base/Color.h>
#include <eng/input/IME.h>
#include <eng/scene/Node.h>

#include <string>

namespace eng {

class EditBox;
class Label;
class LayerColor;
class TouchListener;

// What the keyboard offers and what a field accepts when typed into. Text set by the program is not filtered.
enum class InputMode {
    Any,          // any text
    EmailAddress, // no spaces
    Numeric,      // digits only
    PhoneNumber,  // digits and + - * # ( ) space
    Url,          // no spaces
    Decimal,      // digits and one decimal point
    SingleLine,   // any text
};

enum class InputFlag {
    None,
    Password,                 // shown as bullets
    Sensitive,                // no suggestions or learning by the keyboard
    InitialCapsWord,          // the first letter of every word in capitals
    InitialCapsSentence,      // the first letter of every sentence in capitals
    InitialCapsAllCharacters, // every letter in capitals
};

// The label of the keyboard's return key; the field's behaviour is the same for all.
enum class ReturnType { Default, Done, Send, Search, Go };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editingBegan(EditBox* /*box*/) {}
    // Also when the box leaves the scene while editing.
    virtual void editingEnded(EditBox* /*box*/) {}
    // After typing or deleting changed the text (not after setText).
    virtual void textChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    // The return key: editing has already ended when this is called.
    virtual void returnPressed(EditBox* /*box*/) {}
};

class EditBox : public Node, public TextInputDelegate {
public:
    static constexpr float kTextPadding = 6;
    static constexpr float kCaretBlinkInterval = 0.5f;
    static constexpr float kCaretWidth = 2;
    // Shown for each character of a password.
    static constexpr const char* kPasswordBullet = "\u25CF";

    EditBox();
    ~EditBox() override;
    bool init() override { return init(Size(200, 40), nullptr); }
    // `background` (usually a nine-slice sprite; may be null) is stretched to the size of the box.
    bool init(const Size& size, RefPtr<Node> background);
    static RefPtr<EditBox> create(const Size& size, RefPtr<Node> background) {
        return make<EditBox>(size, std::move(background));
    }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setFont(const std::string& name, float size);
    void setFontColor(const Color3B& color);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const Color3B& color);

    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }
    // In characters; 0 or less: no limit. A shorter limit cuts the present text.
    void setMaxLength(int characters);
    int getMaxLength() const { return maxLength_; }
    // Not owned. When the delegate is a counted object that is gone, it is no longer called.
    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Takes the focus and opens the keyboard (as a tap does); endEditing gives it back.
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    Label* getTextLabel() const { return textLabel_.get(); }
    Label* getPlaceholderLabel() const { return placeholderLabel_.get(); }
    Node* getBackground() const { return background_.get(); }
    void setContentSize(const Size& size) override;

    void onExit() override;

    // Typed input, from the keyboard focus.
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void returnPressed() override;
    void focusLost() override;
    // Shown after the text while editing, neither filtered nor counted; it becomes text only when committed.
    void compositionChanged(std::string_view utf8) override;
    const std::string& getComposition() const { return composition_; }

private:
    bool containsTouch(const Touch& touch) const;
    std::string filterTyped(std::string_view utf8) const;
    void finishEditing(bool giveBackFocus);
    bool isMultiline() const;
    void refreshDisplay();
    std::string displayedText() const;
    void placeCaret(bool wrapped);
    void listenOutside(bool on);

    std::string text_, placeholder_;
    std::string composition_;
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::None;
    ReturnType returnType_ = ReturnType::Default;
    int maxLength_ = 0;
    bool enabled_ = true;
    bool editing_ = false;

    EditBoxDelegate* delegate_ = nullptr;
    WeakRef<Ref> delegateObject_; // set when the delegate is a counted object
    bool delegateCounted_ = false;

    RefPtr<Node> background_;
    RefPtr<Label> textLabel_, placeholderLabel_;
    RefPtr<LayerColor> caret_;
    RefPtr<TouchListener> touchListener_, outsideListener_;
};

} // namespace eng
