// What the account dialog and the password change dialog are both made of: the framed sub-dialog that swallows
// touches and ignores its boxes' edit events, the parchment panel with its button band, the confirm button, the
// editor ground and a text box in the dialogs' brown.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/sprite/Scale9Sprite.h>
#include <eng/ui/EditBox.h>
#include <eng/ui/MenuItem.h>

namespace hall::credential_dialog {

inline constexpr const char* kSheet = "login_new_texture.plist";
inline constexpr const char* kEditorGround = "dl_editor_bg.png";
inline constexpr eng::Rect kEditorInsets{10, 7, 1, 5};
inline constexpr float kFontSize = 20;
inline constexpr eng::Color3B kTextColor{148, 76, 33};

// The panel (474 x 276, centred) and the band under the button (474 x 98, centred at height 55) on the frame.
void addGrounds(eng::Node& content);
// The confirm button at the frame's horizontal centre, its foot at `y`.
eng::RefPtr<eng::MenuItemSprite> addConfirm(eng::Node& content, float y, int tag, eng::MenuItem::Callback callback);
// A stretched editor ground of `size`, attached to nothing.
eng::RefPtr<eng::Scale9Sprite> editorGround(eng::Size size);
// A text box of `size` for any input in the dialogs' font; `masked` shows bullets.
eng::RefPtr<eng::EditBox> textBox(eng::Size size, bool masked, eng::ReturnType returnType,
                                  eng::EditBoxDelegate* delegate);

// A text box of the frame by its tag (the boxes sit on their editor grounds, which sit on the frame).
eng::EditBox* findBox(const eng::Node* content, int tag);
// The box's text, or the empty text when there is no box.
std::string textOf(const eng::EditBox* box);

} // namespace hall::credential_dialog

namespace hall {

// The common frame of the two dialogs: 500 x 300, a title picture, the panel and band, and the confirm button at
// `confirmY` under `confirmTag`, whose press reaches `menuCallback`. Each dialog lays out its own boxes.
class CredentialDialog : public comSubLayer, public eng::EditBoxDelegate {
public:
    static constexpr eng::Size kFrameSize{500, 300};

    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
    void onTouchMoved(eng::Touch&) override {}
    void onTouchEnded(eng::Touch&) override {}

    void editingBegan(eng::EditBox*) override {}
    void editingEnded(eng::EditBox*) override {}
    void textChanged(eng::EditBox*, const std::string&) override {}
    void returnPressed(eng::EditBox*) override {}

    // The buttons' callback, by the sender's tag.
    virtual void menuCallback(eng::Ref* sender) = 0;

protected:
    struct Look {
        const char* title;
        float confirmY;
        int confirmTag;
    };
    explicit CredentialDialog(Look look) : comSubLayer(ViewType::Framed, kFrameSize), look_(look) {}

    // The dialog's own boxes, built on the frame after the common parts.
    virtual void initEditBox() = 0;
    eng::EditBox* box(int tag) const { return credential_dialog::findBox(getContextSprite(), tag); }

private:
    Look look_;
};

} // namespace hall
