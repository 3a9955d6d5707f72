// The account dialog: an account and a password box and a confirm button that starts a new login with what was
// typed. The loading scene opens it after a wrong account or password, the account switch scene to log in with
// another account. A text too long for the login request's fields is refused with a toast and the dialog stays.
#pragma once

#include "lobby/login/CredentialDialogParts.h"

#include <functional>

namespace hall {

class InputAccoutLayer : public CredentialDialog {
public:
    enum class Tag : int { Confirm = 2, AccountBox = 10, PasswordBox = 11 };

    InputAccoutLayer() : CredentialDialog({"dl_tt.png", 34, int(Tag::Confirm)}) {}
    static eng::RefPtr<InputAccoutLayer> create() { return eng::make<InputAccoutLayer>(); }

    void exitCallback(eng::Ref* sender) override;

    void menuCallback(eng::Ref* sender) override;
    // Starts the login with the typed account and password; false (with a toast) when one is too long, and then
    // nothing is stored and no login starts.
    bool signInLogin();
    // Forgets the login sheet's frames and leaves the parent.
    void dismiss();
    // Called when the player closes the dialog without logging in (the loading scene then offers it again).
    void setOnClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }

    eng::EditBox* accountBox() const { return box(int(Tag::AccountBox)); }
    eng::EditBox* passwordBox() const { return box(int(Tag::PasswordBox)); }

private:
    void initEditBox() override;

    std::function<void()> onClosed_;
};

} // namespace hall
