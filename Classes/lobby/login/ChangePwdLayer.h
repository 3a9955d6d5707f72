// The password change dialog the lobby opens: a new password and its confirmation (both masked), sent to the lobby
// server; the answer's password becomes the remembered one. Mismatch, length and an empty password are refused
// with a toast and the dialog stays for a correction; a refusal of the server shows the server's text.
#pragma once

#include "lobby/login/CredentialDialogParts.h"

namespace hall {

class CCProtocol;

class ChangePwdLayer : public CredentialDialog {
public:
    enum class Tag : int { Confirm = 104, NewBox = 10, ConfirmBox = 11, Hint = 12 };

    ChangePwdLayer() : CredentialDialog({"dl_xgmm.png", 26, int(Tag::Confirm)}) {}
    ~ChangePwdLayer() override;
    static eng::RefPtr<ChangePwdLayer> create() { return eng::make<ChangePwdLayer>(); }

    bool init() override;
    void exitCallback(eng::Ref* sender) override;

    void menuCallback(eng::Ref* sender) override;
    // Checks the two boxes and sends the request; false (with a toast) when they are refused.
    bool changePwd();
    // The hub callback of "modifyPasswordRsp": `node` is the received envelope.
    void changePwdRsp(CCProtocol* node);
    // Closes through the lobby, which keeps the stack of its open dialogs; removes itself when there is no lobby.
    void dismiss();

    eng::EditBox* newBox() const { return box(int(Tag::NewBox)); }
    eng::EditBox* confirmBox() const { return box(int(Tag::ConfirmBox)); }

private:
    void initEditBox() override;
};

} // namespace hall
