// What the reward dialogs share apart from their figures: the toast of an answer's error text, the parse of an
// answer's JSON, the lobby they belong to, the red-dot refresh after a task or activity answer, and the buttons and
// marks that carry a caption picture (a different one on the pressed look).
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/Assets.h"
#include "net/records/Json.h"
#include "utils/ui/Anchors.h"

#include <eng/sprite/Sprite.h>
#include <eng/ui/EditBox.h>
#include <eng/ui/MenuItem.h>

#include <string>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

inline constexpr int kRewardToastSize = 22;
// The layouts name their anchors by the hall's one set.
using namespace anchor;

// A toast of the reward dialogs' size.
void toast(const std::string& text);
// The JSON of a lobby answer, or null.
json::Owned parseAnswer(const CCProtocol* message);
// The lobby that runs, or null (a dialog opened outside the lobby).
LobbyLayer* runningLobby();
// After a task, activity or award answer: the lobby asks for its red dots again and the spinner goes.
void answerHandled();

// The player's five prop counts from an answer.
void setPropCounts(const PropCounts& props);
// A task award's answer: on success the gold balance and the falling gold, else the toast; true on success.
bool applyTaskAward(const cJSON* json);

// A button's two looks and the captions laid on them (an empty caption lays none).
struct ButtonLook {
    const char* normal;
    const char* pressed;
    const char* caption;
    const char* pressedCaption;
};
// A one-item menu with the look; the caption stands at the sprite's centre raised by `lift`. Null when a picture
// is missing.
eng::RefPtr<eng::MenuItemSprite> addLookButton(eng::Node* parent, const ButtonLook& look, eng::Vec2 at,
                                               eng::Vec2 anchor, eng::MenuItem::Callback callback, int tag, int z,
                                               float lift = 0);
// A picture standing where a button would, with its caption: a button that cannot be pressed now.
eng::RefPtr<eng::Node> addMark(eng::Node* parent, const char* picture, const char* caption, eng::Vec2 at,
                               eng::Vec2 anchor, int tag, int z, float lift = 0);

// Shrinks the node, keeping its proportions, so that it is no wider than `width`; a narrower node stays as it is.
void fitWidth(eng::Node& node, float width);

// A downloaded picture file, or the sheet frame when the file is not there (yet).
eng::RefPtr<eng::Sprite> addFileOrFrame(eng::Node* parent, const std::string& file, const std::string& frame,
                                        eng::Vec2 at, eng::Vec2 anchor, int z, int tag);

// A symmetric ground from its left half (a picture file, else a sheet frame) and a mirrored copy; null when the
// picture is missing.
eng::RefPtr<eng::Node> addHalfGround(eng::Node* parent, const std::string& picture, eng::Vec2 at, int tag, int z);

// A text field of the reward forms on a stretched ground picture; empty at start, its return key "done".
struct FieldLook {
    const char* ground;
    eng::Rect insets;
    eng::InputMode mode;
    std::string placeholder;
    float placeholderSize;
    eng::Color3B placeholderColor;
    float textSize;
    eng::Color3B textColor;
};
eng::RefPtr<eng::EditBox> addField(eng::Node* parent, const FieldLook& look, eng::Size size, eng::Vec2 at,
                                   eng::Vec2 anchor, int tag, int z, eng::EditBoxDelegate* delegate);

} // namespace hall::rewards
