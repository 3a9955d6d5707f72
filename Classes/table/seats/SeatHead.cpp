// The seat head every game table shows: its picture, frame, frame light, texts and badge.
#include "table/seats/SeatHead.h"

#include <eng/action/Actions.h>
#include <eng/action/Animation.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/ClippingNode.h>
#include <eng/render/Image.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "app/config/MyGameConfig.h"
#include "dialogs/game/GameRankLayer.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {

// Builds a seat's head out of tagged children and replaces them as the player's data changes.
// initHead lays the plate and the texts and must run first, because the setters look their labels
// up by tag and setName needs the plate's width. roundHead bakes the mask into a new texture where
// it can and otherwise uses a clipping node. Choosing a frame (frameFor, frameAfterGold) is kept
// apart from drawing it (layFrame, frameLight), and the lay functions take a layout so they can
// serve any node. Mask alphas and stock face cells are kept between calls.
enum HeadZ : int { kZText = 1, kZHead = 2, kZFrame = 3, kZFrameLight = 4, kZVip = 5, kZVipCover = 103 };
constexpr float kNameRightMargin = 8;
constexpr float kFrameScale = 1.1f;
// Half a turn each second, so the turning light goes round once in two seconds.
constexpr float kTurnSeconds = 1, kTurnDegrees = 180;
constexpr int kStockFaces = 3; // lob_men_0..2 and lob_women_0..2
using anchor::kMiddle;

// The light's first picture, its animation (none for the turning light) and whether it is laid on additively.
struct LightArt {
    const char* picture;
    const char* animation;
    bool additive;
};

LightArt artOf(FrameLight light) {
    switch (light) {
    case FrameLight::Turning:
        return {"user_head_cheng.png", nullptr, false};
    case FrameLight::Phoenix:
        return {"user_head_feng_00000.png", "feng_ka_anim", true};
    case FrameLight::Dragon:
        return {"user_head_long_00000.png", "long_ka_anim", false};
    case FrameLight::Supreme:
        return {"touxiang_zhizun_00000.png", "zz_ka_anim", true};
    case FrameLight::None:
        break;
    }
    // A null picture is how frameLight learns that there is nothing to draw.
    return {nullptr, nullptr, false};
}

void fitWidth(eng::Node& node, float width) {
    const float own = node.getContentSize().width;
    // A node without width keeps its scale, which avoids a division by zero. The one factor serves
    // both axes, so the proportions hold.
    if (own > 0) node.setScale(width / own);
}

// A picture file decoded afresh (premultiplied, as its texture is); nothing when it cannot be read.
std::optional<eng::Image> decodedFile(const std::string& path) {
    const std::optional<std::string> bytes = eng::FileUtils::instance().getDataFromFile(path);
    std::string error;
    return bytes ? eng::Image::decode(*bytes, error) : std::nullopt;
}

// The alpha of a sheet frame, read once from the sheet's file; empty for a frame turned or trimmed in its sheet.
struct AlphaPlane {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha; // top row first
    bool empty() const { return alpha.empty(); }
    std::uint8_t at(int x, int y) const {
        // Outside the plane counts as clear, so sample may read one pixel past any edge and the
        // mask fades out there.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    // Linear between the four pixels round (x, y), pixel centres at whole numbers, as the GPU samples it.
    float sample(float x, float y) const {
        // floor, not a plain cast, because x can be negative: -0.5 must fall between columns -1
        // and 0, while a cast would give 0. An edge pixel of 255 then yields 127.5.
        const float fx = std::floor(x), fy = std::floor(y);
        const int x0 = int(fx), y0 = int(fy);
        const float tx = x - fx, ty = y - fy;
        const float top = float(at(x0, y0)) * (1 - tx) + float(at(x0 + 1, y0)) * tx;
        const float bottom = float(at(x0, y0 + 1)) * (1 - tx) + float(at(x0 + 1, y0 + 1)) * tx;
        return top * (1 - ty) + bottom * ty;
    }
};

const AlphaPlane& maskAlpha(const eng::Sprite& mask) {
    // Callers keep references into this map. Adding another mask does not move the stored planes,
    // so those references stay valid.
    static std::map<std::string, AlphaPlane> planes;
    static const AlphaPlane none;
    const eng::RefPtr<eng::SpriteFrame> frame = mask.getSpriteFrame();
    const eng::Texture2D* texture = mask.getTexture();
    // Only an upright, untrimmed frame can be copied row by row from its rectangle in the file; a
    // turned or trimmed one would give a wrong shape.
    if (!frame || !texture || texture->getPath().empty() || frame->isRotated() ||
        frame->getRect().size != frame->getOriginalSize())
        return none;
    const eng::Rect rect = frame->getRect();
    // The rectangle is part of the key because several masks can lie on the same sheet.
    const std::string key = printed("%s@%g,%g,%g,%g", texture->getPath().c_str(), rect.origin.x, rect.origin.y,
                                    rect.size.width, rect.size.height);
    if (const auto known = planes.find(key); known != planes.end()) return known->second;
    AlphaPlane plane;
    const std::optional<eng::Image> sheet = decodedFile(texture->getPath());
    const int x0 = int(rect.origin.x), y0 = int(rect.origin.y), w = int(rect.size.width), h = int(rect.size.height);
    if (sheet && x0 >= 0 && y0 >= 0 && w > 0 && h > 0 && x0 + w <= sheet->width() && y0 + h <= sheet->height()) {
        plane.width = w;
        plane.height = h;
        plane.alpha.resize(std::size_t(w) * std::size_t(h));
        // The fourth byte of each pixel is its alpha. For a frame at (10, 20) in a sheet 100 wide,
        // the first pixel is number 2010 and its alpha is byte 8043.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                plane.alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                    sheet->data()[(std::size_t(y0 + y) * std::size_t(sheet->width()) + std::size_t(x0 + x)) * 4 + 3];
    }
    // A plane left empty by a failed read is stored too, so the same file is not decoded again at
    // every call.
    return planes.emplace(key, std::move(plane)).first->second;
}

} // namespace

bool SeatHead::initHead(bool mirrored, eng::Color3B nameColor) {
    if (!eng::Node::init()) return false;
    mirrored_ = mirrored;
    eng::RefPtr<eng::Sprite> plate = eng::Sprite::createWithSpriteFrameName(kPlate);
    if (!plate) return false;
    // Anchored at its corner, the plate shares its coordinates with the node, so the places of the
    // texts can be counted from the plate's edge.
    plate->setAnchorPoint({0, 0});
    plate->setFlippedX(mirrored);
    plateWidth_ = plate->getContentSize().width;
    setContentSize(plate->getContentSize());
    addChild(plate, 0);
    // On a mirrored plate the texts hang from their right end, so a longer name or number grows to
    // the left.
    const eng::Vec2 textAnchor = mirrored ? eng::Vec2{1, 0.5f} : eng::Vec2{0, 0.5f};
    MyPixoUtils::addLabel(this, {placeX(kNameX), kNameY}, "", kNameFontSize, nameColor, textAnchor, kName, kZText);
    MyPixoUtils::addLabelAtlas(this, "0", kNumberFont, kNumberCellW, kNumberCellH, U'0', {placeX(kNumberX), kGemsY},
                               textAnchor, kZText, kGems);
    MyPixoUtils::addLabelAtlas(this, "0", kNumberFont, kNumberCellW, kNumberCellH, U'0', {placeX(kNumberX), kGoldY},
                               textAnchor, kZText, kGold);
    return true;
}

eng::RefPtr<eng::Sprite> SeatHead::headPicture(int userId, bool female, int faceId) {
    const std::string file = MyGameConfig::getLocalUserImage(userId);
    if (!file.empty() && eng::FileUtils::instance().isFileExist(file)) {
        // A picture saved again under the same name must not come from the old texture.
        eng::TextureCache::instance().removeTexture(file);
        // A file that exists but does not load falls through to the stock face.
        if (eng::RefPtr<eng::Sprite> own = eng::Sprite::create(file)) return own;
    }
    return eng::Sprite::createWithSpriteFrameName(GameRankRow::headPicture(female ? 1 : 0, faceId));
}

eng::RefPtr<eng::Node> SeatHead::roundHead(eng::RefPtr<eng::Sprite> picture, const std::string& maskFrame) {
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(maskFrame);
    if (!picture || !mask) return nullptr;
    // Must come before the masking, since the rounded sprite takes over this scale. The new
    // texture has the picture's pixel size, so the same factor fits.
    fitWidth(*picture, mask->getContentSize().width);
    if (eng::RefPtr<eng::Sprite> rounded = maskedPicture(*picture, *mask)) {
        rounded->setAnchorPoint(kMiddle);
        rounded->setScale(picture->getScaleX(), picture->getScaleY());
        // The wrapper node leaves its own scale free: layHead sets it without overwriting the
        // scale that fits the picture to the mask.
        eng::RefPtr<eng::Node> head = eng::Node::create();
        head->addChild(rounded);
        return head;
    }
    // Reached when the mask could not be baked in, for instance for a face that is a frame of a
    // sheet. The look is the same at the price of a clipping node.
    return MyPixoUtils::addCliperSprite(nullptr, std::move(picture), mask, {0, 0}, kMiddle, 0, 0);
}

// Null means the picture cannot be masked this way, not that it has no head: roundHead then clips
// it instead.
eng::RefPtr<eng::Sprite> SeatHead::maskedPicture(const eng::Sprite& picture, const eng::Sprite& mask) {
    const eng::Texture2D* texture = picture.getTexture();
    if (!texture || texture->getPath().empty()) return nullptr;
    const int width = texture->getPixelsWide(), height = texture->getPixelsHigh();
    // Only a picture that is its whole file: a frame of a sheet stays on its sheet, where it batches.
    if (picture.getTextureRect() != eng::Rect(0, 0, float(width), float(height))) return nullptr;
    const AlphaPlane& shape = maskAlpha(mask);
    std::optional<eng::Image> image = decodedFile(texture->getPath());
    // The loops below index by the texture's size, so a file whose decoded size differs must be
    // turned away here.
    if (shape.empty() || !image || image->width() != width || image->height() != height) return nullptr;
    // Each pixel of the picture is kept where the mask, laid centred over the picture at its drawn scale, is more
    // than the clipping threshold opaque; elsewhere it becomes clear.
    const float scale = float(shape.width) / float(width);
    // The alpha samples run from 0 to 255, so the threshold is brought to the same range.
    const float threshold = MyPixoUtils::kRoundHeadAlphaThreshold * 255;
    std::vector<std::uint8_t> pixels(image->data(), image->data() + image->byteSize());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The half steps go through pixel centres. With a mask 100 wide and a picture 200
            // wide, column 0 gives (0.5 - 100) * 0.5 + 50 = 0.25, which is sampled at -0.25: a
            // quarter from outside the mask and three quarters from its first column.
            const float mx = (float(x) + 0.5f - float(width) / 2) * scale + float(shape.width) / 2;
            const float my = (float(y) + 0.5f - float(height) / 2) * scale + float(shape.height) / 2;
            if (shape.sample(mx - 0.5f, my - 0.5f) > threshold) continue;
            // The colour goes with the alpha. In premultiplied pixels, colour left behind at zero
            // alpha would still be added to the background.
            std::fill_n(pixels.begin() + (std::ptrdiff_t(y) * width + x) * 4, 4, std::uint8_t{0});
        }
    eng::RefPtr<eng::Texture2D> rounded = eng::Texture2D::createWithRGBA(pixels.data(), width, height, true);
    return rounded ? eng::Sprite::createWithTexture(std::move(rounded)) : nullptr;
}

namespace {

// Where each stock face lies in the picture of all of them masked, by gender then face id.
struct StockFaces {
    std::vector<eng::Rect> cells;
};

std::map<std::string, StockFaces>& stockFaceCells() {
    static std::map<std::string, StockFaces> cells;
    return cells;
}

// The picture of every stock face masked by `maskName`, the faces side by side; nothing when one cannot be made.
eng::RefPtr<eng::Texture2D> buildStockFaces(const std::string& maskName, StockFaces& layout) {
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(maskName);
    if (!mask) return nullptr;
    const AlphaPlane& shape = maskAlpha(*mask);
    if (shape.empty()) return nullptr;
    struct Face {
        const eng::SpriteFrame* frame;
        const eng::Image* sheet;
    };
    // Faces on the same sheet share one decoded image. The faces keep pointers into this map,
    // which stay valid as more sheets are added.
    std::map<std::string, eng::Image> sheets;
    std::vector<Face> faces;
    int width = 0, height = 0;
    for (int gender : {0, 1})
        for (int face = 0; face < kStockFaces; ++face) {
            const eng::SpriteFrame* frame =
                eng::SpriteFrameCache::instance().getSpriteFrameByName(GameRankRow::headPicture(gender, face));
            if (!frame || !frame->getTexture() || frame->isRotated() ||
                frame->getRect().size != frame->getOriginalSize())
                return nullptr;
            const std::string& path = frame->getTexture()->getPath();
            auto sheet = sheets.find(path);
            if (sheet == sheets.end()) {
                std::optional<eng::Image> decoded = decodedFile(path);
                if (!decoded) return nullptr;
                sheet = sheets.emplace(path, std::move(*decoded)).first;
            }
            faces.push_back({frame, &sheet->second});
            // The faces stand in one row: widths add up and the tallest sets the height, so six
            // faces of 100 by 100 need 600 by 100.
            width += int(frame->getRect().size.width);
            height = std::max(height, int(frame->getRect().size.height));
        }
    // Starts out clear, so pixels outside the mask and below a shorter face need no writing.
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4, 0);
    const float threshold = MyPixoUtils::kRoundHeadAlphaThreshold * 255;
    int left = 0;
    for (const Face& face : faces) {
        const eng::Rect rect = face.frame->getRect();
        const int x0 = int(rect.origin.x), y0 = int(rect.origin.y), w = int(rect.size.width), h = int(rect.size.height);
        // The frame's rectangle comes from the sheet's description, so it is checked against the
        // decoded image before any pixel is read.
        if (x0 < 0 || y0 < 0 || x0 + w > face.sheet->width() || y0 + h > face.sheet->height()) return nullptr;
        // The mask laid centred over the face scaled to its width, as the round head draws it.
        const float scale = float(shape.width) / float(w);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float mx = (float(x) + 0.5f - float(w) / 2) * scale + float(shape.width) / 2;
                const float my = (float(y) + 0.5f - float(h) / 2) * scale + float(shape.height) / 2;
                if (shape.sample(mx - 0.5f, my - 0.5f) <= threshold) continue;
                const std::uint8_t* from =
                    face.sheet->data() +
                    (std::size_t(y0 + y) * std::size_t(face.sheet->width()) + std::size_t(x0 + x)) * 4;
                // left moves the pixel into its face's cell. Pixel (5, 2) of the second face, 100
                // wide in a row of 600, is number 2 * 600 + 100 + 5 = 1305.
                std::copy_n(from, 4, pixels.begin() + (std::ptrdiff_t(y) * width + left + x) * 4);
            }
        layout.cells.emplace_back(float(left), 0, float(w), float(h));
        left += w;
    }
    return eng::Texture2D::createWithRGBA(pixels.data(), width, height, true);
}

} // namespace

eng::RefPtr<eng::Sprite> SeatHead::maskedStockFace(bool female, int faceId, const std::string& mask) {
    // The prefix keeps the atlas apart from textures cached under a file name, and each mask gets
    // an atlas of its own.
    const std::string key = "stock-faces-masked:" + mask;
    eng::Texture2D* atlas = eng::TextureCache::instance().find(key);
    StockFaces& layout = stockFaceCells()[key];
    if (!atlas) {
        // The builder appends, so cells of an earlier atlas or of a build that stopped halfway
        // would shift every index.
        layout.cells.clear();
        eng::RefPtr<eng::Texture2D> made = buildStockFaces(mask, layout);
        if (!made) return nullptr;
        eng::TextureCache::instance().add(key, made);
        atlas = made.get();
    }
    const int face = faceId >= 0 && faceId < kStockFaces ? faceId : 0;
    // The builder lays gender 0 first, so the female faces start at cell 3: female face 2 is cell
    // 5. An id outside the stock was already turned into face 0.
    const std::size_t cell = static_cast<std::size_t>(female ? kStockFaces : 0) + static_cast<std::size_t>(face);
    if (cell >= layout.cells.size()) return nullptr;
    eng::RefPtr<eng::Sprite> sprite = eng::make<eng::Sprite>();
    if (!sprite || !sprite->initWithTexture(eng::RefPtr<eng::Texture2D>(atlas), layout.cells[cell])) return nullptr;
    return sprite;
}

HeadFrame SeatHead::goldLevelFrame(int goldLevel) {
    // Levels past the top wear the top frame without a light; only the top level itself has the
    // turning one.
    if (goldLevel > kTopGoldLevel) return {printed("game_user_head_box_%d.png", kTopGoldLevel), FrameLight::None};
    // Before the head levels are known no range holds the gold: the first frame stands in.
    const int level = std::max(goldLevel, 1);
    return {printed("game_user_head_box_%d.png", level),
            level == kTopGoldLevel ? FrameLight::Turning : FrameLight::None};
}

HeadFrame SeatHead::frameFor(int specialTag, int goldLevel) {
    switch (specialTag) {
    case 0:
        return goldLevelFrame(goldLevel);
    case 2:
    case 4:
        return {"game_user_head_box_a.png", FrameLight::Dragon};
    case 1:
    case 3:
        return {"game_user_head_box_b.png", FrameLight::Phoenix};
    case 5:
        return {"game_user_head_box_c.png", FrameLight::Supreme};
    // Any other tag, negative ones included, gets the top gold frame without its light.
    default:
        return {printed("game_user_head_box_%d.png", kTopGoldLevel), FrameLight::None};
    }
}

std::optional<HeadFrame> SeatHead::frameAfterGold(bool entry, int specialTag, int goldLevel, int& shownLevel) {
    // Nothing means the frame on show can stay. With tag 0 and shown level 2, a gold level of 3
    // returns the frame for 3 and records it, and the same call again returns nothing. A card
    // holder's frame does not depend on gold, so only an entry draws it.
    if (!entry && (specialTag != 0 || goldLevel == shownLevel)) return std::nullopt;
    if (specialTag == 0) shownLevel = goldLevel;
    return frameFor(specialTag, goldLevel);
}

std::string SeatHead::vipBadge(int level) {
    if (level < 1) return {};
    // The file numbers start at 0, so level 1 shows v0. Levels above the top keep the top badge.
    return printed("lob_vip_v%d.png", std::min(level, kTopVipLevel) - 1);
}

std::string SeatHead::vipCover(int level) {
    if (level < 1) return {};
    // The whole-number division lets two levels share a cover: 2 and 3 both take the one after
    // kFirstVipCover, while level 1 takes kFirstVipCover itself.
    return printed("lob_vip_v%d.png", std::min(level, kTopVipLevel) / 2 + kFirstVipCover);
}

SeatHead::PartsLayout SeatHead::partsLayout() const {
    // The frame is drawn a tenth wider than the head, so a head side of 100 gets a frame of 110.
    return {headPoint(),     kHeadSide,         kHeadSide * kFrameScale,
            {kHead, kZHead}, {kFrame, kZFrame}, {kFrameLight, kZFrameLight}};
}

void SeatHead::layHead(eng::Node& seat, eng::RefPtr<eng::Sprite> picture, const PartsLayout& layout) {
    // The old head goes first, so a picture that cannot be made leaves the place empty and does
    // not keep another player's face.
    seat.removeChildByTag(layout.head.tag);
    eng::RefPtr<eng::Node> head = roundHead(std::move(picture));
    if (!head) return;
    head->setPosition(layout.centre);
    // The picture fills the mask; the mask is drawn at the head's size.
    if (eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(kMask))
        head->setScale(layout.headSide / std::max(1.0f, mask->getContentSize().width));
    seat.addChild(head, layout.head.z, layout.head.tag);
}

void SeatHead::setHeadPicture(eng::RefPtr<eng::Sprite> picture) { layHead(*this, std::move(picture), partsLayout()); }

void SeatHead::setName(const std::string& name) {
    // A long name is cut at the last whole character that fits the plate.
    if (auto* label = getChildByTag<eng::Label>(kName)) fitName(*label, name, plateWidth_ - kNameX - kNameRightMargin);
}

void SeatHead::fitName(eng::Label& label, const std::string& name, float room) {
    std::string shown = name;
    label.setText(shown);
    // Each round cuts the full name afresh, one shorter than before, and measures the label again.
    // It stops at length 1, so a single wide character may still overrun, and an empty name skips
    // the loop.
    for (int n = MyPixoUtils::getStringLength(name) - 1; n > 0 && label.getContentSize().width > room; --n) {
        MyPixoUtils::getStringByLength(shown, name, n);
        label.setText(shown);
    }
}

void SeatHead::setGemsText(std::int32_t gems) {
    if (auto* label = getChildByTag<eng::AtlasLabel>(kGems)) label->setText(std::to_string(gems));
}

void SeatHead::setGoldText(std::int64_t gold) {
    if (auto* label = getChildByTag<eng::AtlasLabel>(kGold)) label->setText(std::to_string(gold));
}

float SeatHead::goldWidth() const {
    const eng::Node* label = getChildByTag(kGold);
    return label ? label->getContentSize().width : 0;
}

void SeatHead::setVip(int level, bool restricted) {
    // Removed first, so a level below 1 takes the old badge away. The cover is a child of the
    // badge and goes with it.
    removeChildByTag(kVip);
    const std::string badge = vipBadge(level);
    if (badge.empty()) return;
    eng::RefPtr<eng::Sprite> shown =
        MyPixoUtils::addImageWithFrameName(this, badge, {placeX(kVipX), kVipY}, kMiddle, kZVip, kVip);
    if (shown && restricted)
        MyPixoUtils::addImageWithFrameName(shown.get(), vipCover(level), {0, 0}, {0, 0}, kZVipCover, 0);
}

eng::RefPtr<eng::Node> SeatHead::frameLight(FrameLight light, bool mirrored) {
    const LightArt art = artOf(light);
    if (!art.picture) return nullptr;
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(art.picture);
    if (!sprite) return nullptr;
    sprite->setFlippedX(mirrored);
    if (art.additive) sprite->setBlendFunc({0x0001, 0x0304}); // ONE, DST_ALPHA: it lights what lies under it
    eng::RefPtr<eng::ActionInterval> cycle;
    if (art.animation)
        cycle = AnimatePacker::getInstance()->getAnimate(art.animation);
    else
        cycle = eng::RotateBy::create(kTurnSeconds, kTurnDegrees);
    // Repeating the half turn gives a steady spin. If the animation is not found, the light stays
    // as its still first picture.
    if (cycle) sprite->runAction(eng::RepeatForever::create(cycle));
    return sprite;
}

void SeatHead::layFrame(eng::Node& seat, const HeadFrame& frame, bool mirrored, const PartsLayout& layout) {
    // Frame and light go together before the new picture is looked up, so an old light cannot
    // remain round a frame that failed to load.
    seat.removeChildByTag(layout.frame.tag);
    seat.removeChildByTag(layout.light.tag);
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(frame.picture);
    if (!picture) return;
    picture->setFlippedX(mirrored);
    picture->setPosition(layout.centre);
    fitWidth(*picture, layout.frameSide);
    seat.addChild(picture, layout.frame.z, layout.frame.tag);
    // The light is drawn round the frame at the scale the frame is drawn.
    if (eng::RefPtr<eng::Node> light = frameLight(frame.light, mirrored)) {
        light->setPosition(layout.centre);
        // Takes the frame's factor and is not fitted to a width itself, so a light picture larger
        // than the frame still reaches beyond it. A frame 200 wide on a side of 110 gives 0.55 for
        // both.
        light->setScale(picture->getScale());
        seat.addChild(light, layout.light.z, layout.light.tag);
    }
}

void SeatHead::showFrame(const HeadFrame& frame) {
    frame_ = frame;
    layFrame(*this, frame, mirrored_, partsLayout());
}

} // namespace hall::table
