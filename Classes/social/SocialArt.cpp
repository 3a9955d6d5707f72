// The social dialogs' shared drawing: heads, amounts, safe texts and emoji tags.
#include "social/SocialArt.h"

#include "app/Texts.h"
#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "net/hub/Protocol.h"
#include "net/records/Json.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Utf8.h>

#include <cctype>

namespace hall::social {

namespace {

// Turns user records and server strings into texts, sprites and rows that the social dialogs can
// show. Pictures are created by sprite frame name, so loadSocialSheets has to run before the
// drawing functions. Strings for display go through shownText, which limits their length and
// control characters, and both kinds of button are finished by buttonOf. Nothing is remembered
// here between calls: account, gold level and photos are read afresh from the shared objects and
// the user's image file.
constexpr long long kWanFrom = 100000;
constexpr long long kYiFrom = 100000000;

} // namespace

void loadSocialSheets() {
    loadDialogSheets();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    // Besides the area's own sheets: the emoji faces, the newer dialogs' grounds, the wooden button (the login
    // road's), the sunken text panel (the lobby's extras) and the prop cards the profiles count.
    for (const char* sheet : {"friend_new_texture.plist", "profile_new_texture.plist", "social_dialogs.plist",
                              "social_rows.plist", "chatEmojiRes.plist", "com_new_res_texture.plist",
                              "login_new_texture.plist", "lobby_extras.plist", "game_props.plist"})
        frames.addSpriteFramesWithFile(sheet);
}

// A face number outside 0 to kStockFaces - 1 falls back to 0, so -1 for a woman gives
// lob_women_0.jpg.
std::string stockFace(bool female, int faceId) {
    const int face = faceId >= 0 && faceId < kStockFaces ? faceId : 0;
    return printed(female ? "lob_women_%d.jpg" : "lob_men_%d.jpg", face);
}

// Tries the sources in order: the service picture for ids up to kServiceUserId, then the user's
// local photo, then a stock face. A photo file that exists but yields no sprite also ends at the
// stock face.
eng::RefPtr<eng::Sprite> headSprite(int userId, bool female, int faceId) {
    if (userId <= kServiceUserId) return eng::Sprite::createWithSpriteFrameName(kServiceHead);
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    if (eng::FileUtils::instance().isFileExist(file)) {
        eng::TextureCache::instance().removeTexture(file); // a newer download shows
        if (eng::RefPtr<eng::Sprite> photo = eng::Sprite::create(file)) return photo;
    }
    return eng::Sprite::createWithSpriteFrameName(stockFace(female, faceId));
}

// Width and height are scaled separately, so proportions are not kept: a node of 100 by 50 fitted
// to 50 by 50 gets scales of 0.5 and 1. A node without a size is left alone, which avoids dividing
// by zero.
void fitTo(eng::Node& node, float width, float height) {
    const eng::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) node.setScale(width / size.width, height / size.height);
}

// The letter depends on the amount alone: 99999 gets none, 100000 gets W, and 100000000 gets Y.
// Negative amounts get none either.
std::string goldWithSuffix(long long gold) {
    std::string text = UserData::getFormatDisplayByWanOrYi(gold, false);
    if (gold >= kWanFrom && gold < kYiFrom) text += "W";
    if (gold >= kYiFrom) text += "Y";
    return text;
}

// Counts and cuts decoded characters, not bytes, so a cut never splits a multi-byte character.
// Control characters other than the line break become spaces: a tab between two letters turns into
// one space.
std::string shownText(const std::string& text, std::size_t characters) {
    std::u32string points = eng::utf8::decode(text);
    if (points.size() > characters) points.resize(characters);
    for (char32_t& c : points)
        if (c < 0x20 && c != U'\n') c = U' ';
    return eng::utf8::encode(points);
}

// Only the first tag in the text is looked at, wherever it stands, and exactly two digits are read
// after it: 07 gives chat_emoji_07.png, and whatever follows is ignored.
std::optional<std::string> emojiPicture(const std::string& text) {
    const std::size_t at = text.find(kEmojiTag);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t digits = at + std::char_traits<char>::length(kEmojiTag);
    // Both digits must lie inside the text before they are read.
    if (digits + 2 > text.size()) return std::nullopt;
    // The cast is needed because isdigit is undefined for negative values, which bytes of
    // non-ASCII text can have where char is signed.
    if (!std::isdigit(static_cast<unsigned char>(text[digits])) ||
        !std::isdigit(static_cast<unsigned char>(text[digits + 1])))
        return std::nullopt;
    return printed("chat_emoji_%02d.png", (text[digits] - '0') * 10 + (text[digits + 1] - '0'));
}

eng::RefPtr<eng::Label> textLabel(const std::string& text, float size, eng::Color3B color, float wrapWidth) {
    auto label = eng::Label::create(shownText(text), "Arial", size);
    if (!label) return label;
    label->setColor(color);
    // The width is set only when the text exceeds it, so a short text keeps its natural size for
    // callers that measure it.
    if (wrapWidth > 0 && label->getContentSize().width > wrapWidth) label->setDimensions(eng::Size(wrapWidth, 0));
    return label;
}

// The view points into the envelope's own buffer and is valid only as long as that is; keep a copy
// for later use. A missing envelope or missing data gives an empty view.
std::string_view answerText(const CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return {};
    return std::string_view(envelope->data(), envelope->dataLen());
}

// Replaces the first %s only and inserts the value as it is, so percent signs in a player's name
// are not read as conversions. A format without the mark comes back unchanged.
std::string fillText(const std::string& format, const std::string& value) {
    const std::size_t at = format.find("%s");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}

namespace {

constexpr float kEmojiHeight = 30;
constexpr float kLineGap = 10;

eng::RefPtr<eng::Sprite> emojiSprite(const std::string& frame) {
    // Checking the frame first turns an unknown emoji number into null, and speakerLine then shows
    // the content as text.
    if (!eng::SpriteFrameCache::instance().getSpriteFrameByName(frame)) return nullptr;
    auto picture = eng::Sprite::createWithSpriteFrameName(frame);
    if (picture && picture->getContentSize().height > 0)
        picture->setScale(kEmojiHeight / picture->getContentSize().height);
    return picture;
}

} // namespace

// Places name and content side by side and sizes the node to hold both, so callers can measure it.
// If the content has a tag whose picture is loaded, the picture stands for the whole content,
// including any words around the tag.
eng::RefPtr<eng::Node> speakerLine(const std::string& name, const std::string& content, const SpeakerLineStyle& style) {
    auto node = eng::Node::create();
    const std::size_t at = content.find(kEmojiTag);
    const std::optional<std::string> emoji = emojiPicture(content);
    eng::RefPtr<eng::Sprite> picture = emoji ? emojiSprite(*emoji) : nullptr;
    // With this style, a message that begins with an emoji is drawn as the picture alone, without
    // the name.
    if (picture && at == 0 && style.emojiAloneAtStart) {
        const eng::Size s = picture->getBoundingBox().size;
        picture->setAnchorPoint(eng::Vec2(0, 0));
        node->setContentSize(s);
        node->addChild(picture);
        return node;
    }
    auto nameLabel = textLabel(shownText(name, 24), style.size, picture ? style.emojiNameColor : style.nameColor);
    const eng::Size n = nameLabel->getContentSize();
    eng::RefPtr<eng::Node> second;
    if (picture) {
        second = picture;
    } else {
        // Line breaks, which shownText keeps, become spaces so that the text stays on one line.
        std::u32string points = eng::utf8::decode(shownText(content, style.characters));
        for (char32_t& c : points)
            if (c == U'\n') c = U' ';
        auto label = textLabel(eng::utf8::encode(points), style.size, style.textColor);
        // A line longer than the room loses characters from its end, one ellipsis standing for them.
        while (style.maxWidth > 0 && !points.empty() &&
               n.width + kLineGap + label->getContentSize().width > style.maxWidth) {
            // With a maxWidth of 300 and a name 100 wide, the text has 190 left after the gap of
            // 10. One character goes per turn and the label is measured again with its ellipsis;
            // if nothing fits, the ellipsis alone remains.
            points.pop_back();
            label->setText(eng::utf8::encode(points) + "…");
        }
        second = label;
    }
    // The bounding box includes the scale, so an emoji counts with its drawn height of 30 and not
    // with its original size.
    const eng::Size t = second->getBoundingBox().size;
    const float height = std::max(n.height, t.height);
    node->setContentSize(eng::Size(n.width + kLineGap + t.width, height));
    // Name and text stand on the line's foot; a picture is centred on the name's height.
    const float y = picture ? 0.5f : 0.0f;
    nameLabel->setAnchorPoint(eng::Vec2(0, y));
    nameLabel->setPosition(eng::Vec2(0, height * y));
    node->addChild(nameLabel);
    second->setAnchorPoint(eng::Vec2(0, y));
    second->setPosition(eng::Vec2(n.width + kLineGap, height * y));
    node->addChild(second);
    return node;
}

void addInnerPanel(eng::Node& frame, eng::Size size, int z) {
    const eng::Size s = frame.getContentSize();
    MyPixoUtils::add9ImageWithFrameName(&frame, kDialogPanel, eng::Vec2(s.width / 2, s.height / 2), size,
                                        eng::Rect(50, 50, 16, 16), eng::Vec2(0.5f, 0.5f), z, -1);
}

// Returns the right edge of the head's frame, 12 + 63 = 75, from which a caller can place the rest
// of the row. The head is drawn at z 100, below its frame at 101, and is 56.5 wide from 14.4, so
// it ends at 70.9, inside the frame.
float addRowHead(eng::Node& row, int userId, bool female, int faceId, int frameTag, int headTag) {
    constexpr eng::Size kGround{673, 84};
    constexpr eng::Vec2 kFrameAt{12, 0};
    constexpr eng::Size kFrame{63, 68};
    const float middle = row.getContentSize().height / 2;
    MyPixoUtils::add9ImageWithFrameName(&row, "hy_lb_db.png", eng::Vec2(0, 1), kGround, eng::Rect(60, 20, 5, 5),
                                        eng::Vec2(0, 0), 0, -1);
    MyPixoUtils::add9ImageWithFrameName(&row, kHeadFrame, eng::Vec2(kFrameAt.x, middle), kFrame, kHeadFrameInsets,
                                        eng::Vec2(0, 0.5f), 101, frameTag);
    if (auto head = headSprite(userId, female, faceId)) {
        fitTo(*head, 56.5f, 57);
        head->setAnchorPoint(eng::Vec2(0, 0.5f));
        head->setPosition(eng::Vec2(14.4f, middle + 3));
        row.addChild(head, 100, headTag);
    }
    return kFrameAt.x + kFrame.width;
}

// The column starts 6 inside the panel's left edge and ends at the given right. For the compact
// card's frame of 580 and panel of 558 by 314, left is 11 + 6 = 17, so a right of 161 makes it 144
// wide and 302 high.
void addProfileColumn(eng::Node& frame, float right, eng::Size panel) {
    constexpr float kMargin = 6;
    const eng::Size size = frame.getContentSize();
    const float left = (size.width - panel.width) / 2 + kMargin;
    MyPixoUtils::add9ImageWithFrameName(&frame, "lobby_profile_bg2.png", eng::Vec2(right, size.height / 2),
                                        eng::Size(right - left, panel.height - 2 * kMargin), eng::Rect(10, 7, 1, 5),
                                        eng::Vec2(1, 0.5f), 2, -1);
}

// The cards outrank the gold, in the order of the tests, so a player with several gets the first
// match only.
std::string headFrameName(int zCard, int lCard, int fCard, long long gold) {
    if (zCard == 1) return "lobby_user_head_ql.png";
    if (lCard == 1) return "lobby_user_head_lk.png";
    if (fCard == 1) return "lobby_user_head_fk.png";
    static constexpr const char* kLevelFrames[] = {"lobby_user_head_0.png", "lobby_user_head_1.png",
                                                   "lobby_user_head_2.png", "lobby_user_head_3.png",
                                                   "lobby_user_head_4.png"};
    // The level is clamped to 0 to 4 because it indexes the five frames above.
    return kLevelFrames[std::min(4, std::max(0, UserData::getInstance()->getPlayerHeadLvlByGold(gold)))];
}

void showUploadHint(eng::Node& frame, eng::Vec2 at, bool uploaded, int reward, int plateTag, int labelTag) {
    std::string hint = textFor(uploaded ? "profile_upload_text_1" : "profile_upload_text");
    if (std::size_t mark = hint.find("%d"); !uploaded && mark != std::string::npos)
        hint.replace(mark, 2, std::to_string(reward)); // read as plain text: no other conversion
    eng::Node* plate = frame.getChildByTag(plateTag);
    // The plate is reused when a call finds it by its tag, and only the label on it is replaced. A
    // new plate is kept as a plain pointer, since the frame owns it as a child from then on.
    if (!plate)
        plate = MyPixoUtils::add9ImageWithFrameName(&frame, "lobby_profile_upload_bg.png", at, eng::Size(205, 30),
                                                    eng::Rect(8, 0, 2, 30), eng::Vec2(0.5f, 0.5f), 101, plateTag)
                    .get();
    if (!plate) return;
    plate->removeChildByTag(labelTag);
    MyPixoUtils::addLabel(plate, eng::Vec2(102, 15), hint, 18, eng::Color3B(255, 255, 255), eng::Vec2(0.5f, 0.5f),
                          labelTag, 1);
}

std::string filteredWords(const std::string& text) {
    std::string filtered = VelkUtils::getInstance()->getFilterWords(text);
    return filtered.empty() ? text : filtered;
}

// The login flag decides whether the account comes from the user data or from the saved settings;
// either is cut to 16 characters.
std::string ownAccount() {
    const std::string account = CppCallJava::getInstance()->getHaveQQWXLogin() == 1
                                    ? UserData::getInstance()->getSdkLongAccount()
                                    : Settings::getInstance()->getUserAccout();
    return shownText(account, 16);
}

namespace {

eng::RefPtr<eng::MenuItemSprite> buttonOf(eng::Node* parent, eng::RefPtr<eng::Node> up, eng::RefPtr<eng::Node> down,
                                          const ButtonArt& art, eng::Vec2 at, eng::Vec2 anchor,
                                          eng::MenuItem::Callback callback, int tag, int z) {
    // Each look gets its own centred caption as a child. Without a pressed caption the normal one
    // serves for both, and without any caption the looks stay bare.
    for (auto [look, caption] :
         {std::pair{up.get(), art.caption}, {down.get(), art.pressedCaption ? art.pressedCaption : art.caption}}) {
        if (!caption) continue;
        const eng::Size s = look->getContentSize();
        MyPixoUtils::addImageWithFrameName(look, caption, eng::Vec2(s.width / 2, s.height / 2), eng::Vec2(0.5f, 0.5f),
                                           1, -1);
    }
    // up and down are moved away only here, after the loop, which works on plain pointers to them.
    return MyPixoUtils::addMenu(parent, at, std::move(up), std::move(down), std::move(callback), tag, anchor, z);
}

} // namespace

// The button takes the size of its pictures. If either picture cannot be created the result is
// null and nothing is added to the parent.
eng::RefPtr<eng::MenuItemSprite> captionedButton(eng::Node* parent, const ButtonArt& art, eng::Vec2 at,
                                                 eng::Vec2 anchor, eng::MenuItem::Callback callback, int tag, int z) {
    auto up = eng::Sprite::createWithSpriteFrameName(art.normal);
    auto down = eng::Sprite::createWithSpriteFrameName(art.pressed);
    if (!up || !down) return nullptr;
    return buttonOf(parent, up, down, art, at, anchor, std::move(callback), tag, z);
}

eng::RefPtr<eng::MenuItemSprite> sizedButton(eng::Node* parent, const ButtonArt& art, eng::Vec2 at, eng::Vec2 anchor,
                                             eng::Size size, eng::MenuItem::Callback callback, int tag, int z) {
    auto up = eng::Scale9Sprite::createWithSpriteFrameName(art.normal);
    auto down = eng::Scale9Sprite::createWithSpriteFrameName(art.pressed);
    if (!up || !down) return nullptr;
    for (eng::Scale9Sprite* look : {up.get(), down.get()}) {
        const eng::Size s = look->getContentSize();
        // The ends keep their width and only the middle stretches. A picture 126 wide keeps 40 at
        // each end and stretches 46; one 60 wide keeps 29 and stretches 2, because the 1 taken off
        // always leaves a strip between the ends.
        const float side = std::min(s.width / 2 - 1, 40.0f);
        look->setCapInsets(eng::Rect(side, 0, s.width - 2 * side, s.height));
        look->setPreferredSize(size);
    }
    return buttonOf(parent, up, down, art, at, anchor, std::move(callback), tag, z);
}

} // namespace hall::social
