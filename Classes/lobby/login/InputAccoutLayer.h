// The account dialog: an account and a password box and a confirm button that starts a new login with what was
// typed. The loading scene opens it after a wrong account or password, the account switch scene to log in with
// another account. A text too long for the login request's fields is refused with a toast and the dialog stays.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/ui/EditBox.h>

#include <functional>

namespace hall {

class InputAccoutLayer : public comSubLayer, public eng::EditBoxDelegate {
public:
    static constexpr eng::Size kFrameSize{500, 300};
    enum class Tag : int { Confirm = 2, AccountBox = 10, PasswordBox = 11 };

    InputAccoutLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    static eng::RefPtr<InputAccoutLayer> create() { return eng::make<InputAccoutLayer>(); }

    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
    void onTouchMoved(eng::Touch&) override {}
    void onTouchEnded(eng::Touch&) override {}
    void exitCallback(eng::Ref* sender) override;

    void editingBegan(eng::EditBox*) override {}
    void editingEnded(eng::EditBox*) override {}
    void textChanged(eng::EditBox*, const std::string&) override {}
    void returnPressed(eng::EditBox*) override {}

    void menuCallback(eng::Ref* sender);
    // Starts the login with the typed account and password; false (with a toast) when one is too long, and then
    // nothing is stored and no login starts.
    bool signInLogin();
    // Forgets the login sheet's frames and leaves the parent.
    void dismiss();
    // Called when the player closes the dialog without logging in (the loading scene then offers it again).
    void setOnClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }

    eng::EditBox* accountBox() const;
    eng::EditBox* passwordBox() const;

private:
    void initLayer();
    void initEditBox();

    std::function<void()> onClosed_;
};

} // namespace hall
