// A two-state box for settings and choices: the "off" picture always, the "on" picture over it while selected.
// A tap on it (down and up inside) flips the state and tells the listener; a touch that begins on it is swallowed.
// Disabled or unseen, it takes no touches. Setting the state from code tells nobody.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <string>

namespace eng {

class TouchListener;

class CheckBox : public Node {
public:
    enum class Event { Selected = 0, Unselected = 1 };
    using Listener = std::function<void(CheckBox* sender, Event event)>;

    bool init() override { return init(nullptr, nullptr); }
    // The box takes the off picture's size; either picture may be missing.
    bool init(RefPtr<Node> off, RefPtr<Node> on);
    static RefPtr<CheckBox> create(RefPtr<Node> off, RefPtr<Node> on) {
        return make<CheckBox>(std::move(off), std::move(on));
    }
    // From two sprite frame names; null when either frame is missing (the frame lookup logs it).
    static RefPtr<CheckBox> createWithFrameNames(const std::string& off, const std::string& on);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setListener(Listener listener) { listener_ = std::move(listener); }
    Node* getOnPicture() const { return on_.get(); }

private:
    bool contains(Vec2 world) const;

    RefPtr<Node> off_, on_;
    RefPtr<TouchListener> touch_;
    Listener listener_;
    bool selected_ = false;
    bool enabled_ = true;
};

} // namespace eng
