// The social dialogs' shared drawing: heads, amounts, safe texts and emoji tags.
#include "social/SocialArt.h"

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"

#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Utf8.h>

#include <cctype>
#include <cstdio>

namespace hall::social {

namespace {

constexpr long long kWanFrom = 100000;
constexpr long long kYiFrom = 100000000;

} // namespace

void loadSocialSheets() {
    loadDialogSheets();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : {"friend_new_texture.plist", "profile_new_texture.plist", "social_dialogs.plist",
                              "social_rows.plist", "chatEmojiRes.plist", "com_new_res_texture.plist"})
        frames.addSpriteFramesWithFile(sheet);
}

std::string stockFace(bool female, int faceId) {
    const int face = faceId >= 0 && faceId < kStockFaces ? faceId : 0;
    char name[32];
    std::snprintf(name, sizeof name, female ? "lob_women_%d.jpg" : "lob_men_%d.jpg", face);
    return name;
}

eng::RefPtr<eng::Sprite> headSprite(int userId, bool female, int faceId) {
    if (userId <= kServiceUserId) return eng::Sprite::createWithSpriteFrameName(kServiceHead);
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    if (eng::FileUtils::instance().isFileExist(file)) {
        eng::TextureCache::instance().removeTexture(file); // a newer download shows
        if (eng::RefPtr<eng::Sprite> photo = eng::Sprite::create(file)) return photo;
    }
    return eng::Sprite::createWithSpriteFrameName(stockFace(female, faceId));
}

void fitTo(eng::Node& node, float width, float height) {
    const eng::Size size = node.getContentSize();
    if (size.width > 0 && size.height > 0) node.setScale(width / size.width, height / size.height);
}

std::string goldWithSuffix(long long gold) {
    std::string text = UserData::getFormatDisplayByWanOrYi(gold, false);
    if (gold >= kWanFrom && gold < kYiFrom) text += "W";
    if (gold >= kYiFrom) text += "Y";
    return text;
}

std::string shownText(const std::string& text, std::size_t characters) {
    std::u32string points = eng::utf8::decode(text);
    if (points.size() > characters) points.resize(characters);
    for (char32_t& c : points)
        if (c < 0x20 && c != U'\n') c = U' ';
    return eng::utf8::encode(points);
}

std::optional<std::string> emojiPicture(const std::string& text) {
    const std::size_t at = text.find(kEmojiTag);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t digits = at + std::char_traits<char>::length(kEmojiTag);
    if (digits + 2 > text.size()) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(text[digits])) ||
        !std::isdigit(static_cast<unsigned char>(text[digits + 1])))
        return std::nullopt;
    return "chat_emoji_" + text.substr(digits, 2) + ".png";
}

eng::RefPtr<eng::Label> textLabel(const std::string& text, float size, eng::Color3B color, float wrapWidth) {
    auto label = eng::Label::create(shownText(text), "Arial", size);
    if (!label) return label;
    label->setColor(color);
    if (wrapWidth > 0 && label->getContentSize().width > wrapWidth) label->setDimensions(eng::Size(wrapWidth, 0));
    return label;
}

} // namespace hall::social

#include "net/hub/Protocol.h"
#include "net/records/Json.h"

namespace hall::social {

std::string_view answerText(const CCProtocol* envelope) {
    if (!envelope || !envelope->data()) return {};
    return std::string_view(envelope->data(), envelope->dataLen());
}

std::string answerType(const CCProtocol* envelope) {
    json::Owned root = json::parse(answerText(envelope));
    return root ? DecodeJson::jsonGetString(root.get(), "type") : std::string();
}

} // namespace hall::social

namespace hall::social {

std::string fillText(const std::string& format, const std::string& value) {
    const std::size_t at = format.find("%s");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + value + format.substr(at + 2);
}

} // namespace hall::social
