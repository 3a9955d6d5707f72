// What every social dialog draws the same way: a player's head picture (the cached photo, else the stock face by
// gender and face id), amounts with their W and Y suffixes, other players' texts made safe to show, and the emoji
// tag of a chat text.
#pragma once

#include <eng/base/Color.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/Label.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

#include <optional>
#include <string>
#include <string_view>

namespace hall {
class CCProtocol;
}

namespace hall::social {

inline constexpr int kServiceUserId = 0;     // the help desk: first row of every friend list
inline constexpr int kSpeakerChannelId = -1; // the public loudspeaker channel
inline constexpr int kToastSize = 22;
inline constexpr int kStockFaces = 3; // lob_men_0..2 and lob_women_0..2
inline constexpr const char* kServiceHead = "chat_service_mm.png";
inline constexpr const char* kEmojiTag = "/korsa_emoji:";

// Adds the social sheets (friends and chat, profiles) to the frame cache; adding again costs nothing.
void loadSocialSheets();

// The stock face of a gender: "lob_women_%d.jpg" when `female`, else "lob_men_%d.jpg", numbered by the face id when
// it is 0, 1 or 2, else 0.
std::string stockFace(bool female, int faceId);

// The head of a player: the help desk's picture for ids below 1, else the cached photo of the id read afresh (a file
// that is not a picture counts as none), else the stock face.
eng::RefPtr<eng::Sprite> headSprite(int userId, bool female, int faceId);

// Scales a node to fill `width` x `height`.
void fitTo(eng::Node& node, float width, float height);

// A gold amount as the friend lists and profiles write it: the short display without unit, then "W" from 100,000 to
// 99,999,999 and "Y" above.
std::string goldWithSuffix(long long gold);

// Someone else's text as plain text: malformed UTF-8 shown as replacement characters, control characters as
// spaces, and at most `characters` characters.
std::string shownText(const std::string& text, std::size_t characters = 2000);

// The emoji picture named by a text that holds the emoji tag: "chat_emoji_NN.png" with the two characters after the
// tag, only when both are digits; nothing for a text without a well-formed tag.
std::optional<std::string> emojiPicture(const std::string& text);

// A label of someone else's text, wrapped at `wrapWidth` when wider (0: never).
eng::RefPtr<eng::Label> textLabel(const std::string& text, float size, eng::Color3B color, float wrapWidth = 0);

// How a loudspeaker line shows in one row: the sender's name, then 10 further right the first `characters`
// characters of the text, or, for a text holding an emoji tag, the emoji 30 high (alone when the tag opens the text;
// the name then takes `emojiNameColor`). A row wider than `maxWidth` (0: any) loses characters from its end.
struct SpeakerLineStyle {
    float size = 18;
    eng::Color3B nameColor;
    eng::Color3B textColor;
    eng::Color3B emojiNameColor{107, 198, 255};
    std::size_t characters = 32;
    float maxWidth = 0;
    bool emojiAloneAtStart = true;
};
eng::RefPtr<eng::Node> speakerLine(const std::string& name, const std::string& content, const SpeakerLineStyle& style);

// The frame round a head in the lists and the chat, and the stretch it keeps.
inline constexpr const char* kHeadFrame = "hy_txk.png";
inline constexpr eng::Rect kHeadFrameInsets{12, 12, 1, 1};

// The sunken inner panel of a dialog, `size` large in the middle of its frame.
void addInnerPanel(eng::Node& frame, eng::Size size, int z = 1);

// The friend lists' row (the friends' and the gifts'): its ground 673 x 84 in a `row` 86 high, the head frame 63 x 68
// at (12, middle) with the player's head in it. Gives the head frame's right edge.
float addRowHead(eng::Node& row, int userId, bool female, int faceId, int frameTag, int headTag);

// The profile's left column: the sunken panel from the inner panel's left edge to `right`, as high as the inner
// panel less a margin.
void addProfileColumn(eng::Node& frame, float right, eng::Size panel);

// The frame round a profile's head: the Z, L or F card's when the player holds it (in that order), else the one of
// the gold level (4 at most).
std::string headFrameName(int zCard, int lCard, int fCard, long long gold);

// The own profile's upload hint under the head, on its plate (made once, tag `plateTag`) in a white label whose text
// is replaced each call: the uploaded text once a head is up, else the reward for uploading one.
void showUploadHint(eng::Node& frame, eng::Vec2 at, bool uploaded, int reward, int plateTag, int labelTag);

// The login account a profile shows the own player: the platform account after a QQ or WeChat login, else the
// stored one.
std::string ownAccount();

// A text through the platform's word filter; the text as typed when the filter gives nothing back (no platform
// side answering), so that a message is never sent empty.
std::string filteredWords(const std::string& text);

// A vertical list filled from the top, `size` large at `at` in `parent`, its rows from `source`, loaded at once.
template <class Source>
eng::RefPtr<eng::TableView> addList(eng::Node& parent, Source* source, eng::Size size, eng::Vec2 at, int z, int tag) {
    auto view = eng::TableView::create(source, size);
    view->setDirection(eng::ScrollView::Direction::Vertical);
    view->setFillOrder(eng::TableView::FillOrder::TopDown);
    view->setTableDelegate(source);
    view->setPosition(at);
    parent.addChild(view, z, tag);
    view->reloadData();
    return view;
}

// The pictures of a button and the captions laid on them: `caption` in the middle of the normal look and
// `pressedCaption` in the middle of the pressed one (the same caption on both when it is null).
struct ButtonArt {
    const char* normal;
    const char* pressed;
    const char* caption;
    const char* pressedCaption = nullptr;
};
// A button of the two pictures as they are, with their captions.
eng::RefPtr<eng::MenuItemSprite> captionedButton(eng::Node* parent, const ButtonArt& art, eng::Vec2 at,
                                                 eng::Vec2 anchor, eng::MenuItem::Callback callback, int tag,
                                                 int z = 101);
// A button of the two pictures stretched to `size`, with their captions: the rows' buttons, whose pictures are made
// for wider places.
eng::RefPtr<eng::MenuItemSprite> sizedButton(eng::Node* parent, const ButtonArt& art, eng::Vec2 at, eng::Vec2 anchor,
                                             eng::Size size, eng::MenuItem::Callback callback, int tag, int z = 101);

// The JSON text an answer's envelope carries.
std::string_view answerText(const CCProtocol* envelope);

// A text of the text table or the server with its first "%s" replaced by `value` as plain text; no other conversion
// is read, so a "%d" or "%n" in either stays as it is.
std::string fillText(const std::string& format, const std::string& value);
} // namespace hall::social
