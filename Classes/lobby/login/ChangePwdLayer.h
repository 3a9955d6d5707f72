// The password change dialog the lobby opens: a new password and its confirmation (both masked), sent to the lobby
// server; the answer's password becomes the remembered one. Mismatch, length and an empty password are refused
// with a toast and the dialog stays for a correction; a refusal of the server shows the server's text.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/ui/EditBox.h>

namespace hall {

class CCProtocol;

class ChangePwdLayer : public comSubLayer, public eng::EditBoxDelegate {
public:
    static constexpr eng::Size kFrameSize{500, 300};
    enum class Tag : int { Confirm = 104, NewBox = 10, ConfirmBox = 11, Hint = 12 };

    ChangePwdLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    ~ChangePwdLayer() override;
    static eng::RefPtr<ChangePwdLayer> create() { return eng::make<ChangePwdLayer>(); }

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
    // Checks the two boxes and sends the request; false (with a toast) when they are refused.
    bool changePwd();
    // The hub callback of "modifyPasswordRsp": `node` is the received envelope.
    void changePwdRsp(CCProtocol* node);
    // Closes through the lobby, which keeps the stack of its open dialogs; removes itself when there is no lobby.
    void dismiss();

    eng::EditBox* newBox() const;
    eng::EditBox* confirmBox() const;

private:
    void initLayer();
    void initEditBox();
};

} // namespace hall
