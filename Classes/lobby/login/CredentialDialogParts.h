// What the account dialog and the password change dialog are both made of: the parchment panel with its button
// band, the confirm button, the editor ground and a text box in the dialogs' brown.
#pragma once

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
