// Sprite frames and the frame cache that .plist sheets (formats 0 to 3) fill.
#include <eng/base/Log.h>
#include <eng/data/Value.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace eng {

// Turns .plist sheets into named sprite frames and keeps them in one shared cache. Loading
// resolves the path to a key, parses the sheet, gets its texture, then reads and checks the
// entries before any frame is created. The name map serves lookups, while a second map remembers
// which names a sheet brought in, so that the sheet can be taken out again. Counted holds sit on
// top: a held sheet ignores plain removal until its last hold is released. A director reset
// empties all three maps.
SpriteFrame::SpriteFrame() = default;
SpriteFrame::~SpriteFrame() = default;

// Stores its arguments unchecked and always succeeds; bounds are checked by the sheet loader
// before it gets here. For a rotated frame the rect keeps the unrotated width and height, so its
// area in the texture has the two swapped.
bool SpriteFrame::init(RefPtr<Texture2D> texture, const Rect& rectInPixels, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    texture_ = std::move(texture);
    rect_ = rectInPixels;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// A plain frame is unrotated and untrimmed: its offset is zero and its original size equals the
// rect's size.
RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture2D> texture, const Rect& rect) {
    return make<SpriteFrame>(std::move(texture), rect, false, Vec2(), rect.size);
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture2D> texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize) {
    return make<SpriteFrame>(std::move(texture), rect, rotated, offset, originalSize);
}

namespace {

constexpr const char* kKind = "sprite sheet";

// The numbers of a sheet's "{a,b}" or "{{a,b},{c,d}}" text, or nothing when there are not `count` of them.
std::optional<std::vector<float>> numbersIn(const std::string& text, std::size_t count) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // A lone sign or dot passes the test above but converts to nothing; without this exit
            // p would never advance and the loop would not end.
            if (end == p) return std::nullopt;
            numbers.push_back(value);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return std::nullopt;
        }
    }
    if (numbers.size() != count) return std::nullopt;
    return numbers;
}

std::optional<Rect> rectIn(const Value& v) {
    auto n = numbersIn(v.asString(), 4);
    return n ? std::optional<Rect>(Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3])) : std::nullopt;
}
std::optional<Vec2> pointIn(const Value& v) {
    auto n = numbersIn(v.asString(), 2);
    return n ? std::optional<Vec2>(Vec2((*n)[0], (*n)[1])) : std::nullopt;
}
std::optional<Size> sizeIn(const Value& v) {
    auto n = numbersIn(v.asString(), 2);
    return n ? std::optional<Size>(Size((*n)[0], (*n)[1])) : std::nullopt;
}

struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// One frame's entry in the sheet's format; nothing when a field is missing or unreadable.
std::optional<FrameData> readFrame(const Value& f, int format) {
    FrameData d;
    // Format 0 keeps each number under its own key, so nothing goes through the text parser and
    // this branch never returns nothing. A zero or negative width or height is turned away later
    // by fits.
    if (format == 0) {
        d.rect = Rect(f["x"].asFloat(), f["y"].asFloat(), f["width"].asFloat(), f["height"].asFloat());
        d.offset = {f["offsetX"].asFloat(), f["offsetY"].asFloat()};
        // The sign of the original size is dropped here, since fits accepts positive sizes only.
        d.original = {std::abs(f["originalWidth"].asFloat()), std::abs(f["originalHeight"].asFloat())};
        return d;
    }
    // Formats 1 and 2 share their key names; format 3 has names of its own for the same four
    // fields.
    const bool v3 = format == 3;
    auto rect = rectIn(f[v3 ? "textureRect" : "frame"]);
    auto offset = pointIn(f[v3 ? "spriteOffset" : "offset"]);
    auto original = sizeIn(f[v3 ? "spriteSourceSize" : "sourceSize"]);
    if (!rect || !offset || !original) return std::nullopt;
    d.rect = *rect;
    d.offset = *offset;
    d.original = *original;
    // The rotation flag is looked at from format 2 on; a format 1 frame stays unrotated whatever
    // its entry says.
    d.rotated = format >= 2 && f[v3 ? "textureRotated" : "rotated"].asBool();
    if (v3 && f["aliases"].isVector())
        for (const Value& alias : f["aliases"].asVector()) d.aliases.push_back(alias.asString());
    return d;
}

// A frame that lies outside its texture would sample the neighbours' pixels or beyond: the sheet is broken.
bool fits(const FrameData& d, const Texture2D& texture) {
    // A rotated frame occupies its height across and its width down. A 30 by 50 rect at x 100
    // covers x 100 to 150 when rotated, so it fails on a texture 128 pixels wide, though unrotated
    // it would end at 130 and fail as well; on one 140 wide only the rotated frame fails.
    const float w = d.rotated ? d.rect.size.height : d.rect.size.width;
    const float h = d.rotated ? d.rect.size.width : d.rect.size.height;
    // The tests are phrased as what must hold, so a NaN in the rect or the original size makes one
    // of them false and the frame is refused.
    return d.rect.origin.x >= 0 && d.rect.origin.y >= 0 && w > 0 && h > 0 &&
           d.rect.origin.x + w <= float(texture.getPixelsWide()) &&
           d.rect.origin.y + h <= float(texture.getPixelsHigh()) && d.original.width > 0 && d.original.height > 0;
}

// The real texture name wins over the plain one, and either is resolved relative to the sheet.
// With neither, the sheet's own path changes its extension: "ui/hall.plist" gives "ui/hall.png".
std::string textureFileOf(const Value& sheet, const std::string& plistPath) {
    const Value& meta = sheet["metadata"];
    std::string name = meta["realTextureFileName"].asString();
    if (name.empty()) name = meta["textureFileName"].asString();
    if (name.empty()) {
        const auto dot = plistPath.rfind('.');
        return (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
    }
    return FileUtils::fullPathFromRelativeFile(name, plistPath);
}

} // namespace

struct SpriteFrameCache::Impl {
    // Holds sheet frames, their aliases and frames added singly; a later frame of the same name
    // replaces the earlier one.
    std::map<std::string, RefPtr<SpriteFrame>> frames;
    std::map<std::string, std::vector<std::string>> sheets; // sheet key -> the frame names it added
    std::map<std::string, int> holds;                       // sheet key -> counted holds, none listed at zero

    // Different spellings that resolve to one file share a key. A path that does not resolve
    // stands for itself, so the lookups still have a key to search with.
    static std::string keyOf(const std::string& plistPath) {
        const std::string full = FileUtils::instance().fullPathForFilename(plistPath);
        return full.empty() ? plistPath : full;
    }
};

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

SpriteFrameCache::SpriteFrameCache() : impl_(std::make_unique<Impl>()) {
    // The hook captures this, which stays valid because the cache is a function-local static and
    // not a temporary object.
    Director::instance().addResetHook([this] { removeAll(); });
}
SpriteFrameCache::~SpriteFrameCache() = default;

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    const std::string key = Impl::keyOf(plistPath);
    // A loaded sheet is neither read again nor counted, so repeated calls need no matching
    // removals.
    if (impl_->sheets.count(key)) return true;
    const std::string full = FileUtils::instance().fullPathForFilename(plistPath);
    if (full.empty()) {
        reportMissingResource(kKind, plistPath, "not found");
        return false;
    }
    const Value sheet = parsePlistFile(full); // reports a corrupt file itself
    if (sheet.isNull()) return false;
    if (!sheet["frames"].isMap()) {
        reportMissingResource(kKind, plistPath, "has no frames");
        return false;
    }
    const int format = sheet["metadata"]["format"].asInt();
    if (format < 0 || format > 3) {
        reportMissingResource(kKind, plistPath, "format " + std::to_string(format) + " is not one we read");
        return false;
    }
    const std::string textureFile = textureFileOf(sheet, full);
    RefPtr<Texture2D> texture = TextureCache::instance().get(textureFile);
    if (!texture) return false; // the cache reported the picture
    // Every frame is checked before any is added, so a broken sheet adds nothing.
    std::vector<std::pair<std::string, FrameData>> parsed;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        auto data = readFrame(entry, format);
        if (!data || !fits(*data, *texture)) {
            reportMissingResource(kKind, plistPath, "frame '" + name + "' is malformed or outside its picture");
            return false;
        }
        parsed.emplace_back(name, std::move(*data));
    }
    // Creating this entry is what marks the sheet as loaded, so it must come after the last
    // failure exit. The reference stays good through the loop because addSpriteFrame touches the
    // frames map, not this one.
    std::vector<std::string>& names = impl_->sheets[key];
    for (auto& [name, d] : parsed) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, d.rect, d.rotated, d.offset, d.original);
        // The name is set before the aliases are added, and addSpriteFrame fills in only an empty
        // name; the shared frame therefore keeps its main name under every alias.
        frame->setName(name);
        addSpriteFrame(frame, name);
        names.push_back(name);
        for (const std::string& alias : d.aliases) {
            addSpriteFrame(frame, alias);
            names.push_back(alias);
        }
    }
    return !parsed.empty();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    const std::string key = Impl::keyOf(plistPath);
    if (impl_->holds.count(key)) return; // the last give-back removes it
    auto sheet = impl_->sheets.find(key);
    if (sheet == impl_->sheets.end()) return;
    // Drops the cache's references; a frame that someone else still holds through a RefPtr lives
    // on.
    for (const std::string& name : sheet->second) impl_->frames.erase(name);
    impl_->sheets.erase(sheet);
}

// True means the caller owes one releaseSheet. A sheet that was loaded without a hold gives false
// and is not counted, so a holder cannot later unload what a plain load brought in.
bool SpriteFrameCache::holdSheet(const std::string& plistPath) {
    const std::string key = Impl::keyOf(plistPath);
    if (auto held = impl_->holds.find(key); held != impl_->holds.end()) {
        ++held->second;
        return true;
    }
    if (impl_->sheets.count(key) || !addSpriteFramesWithFile(plistPath)) return false;
    impl_->holds[key] = 1;
    return true;
}

void SpriteFrameCache::releaseSheet(const std::string& plistPath) {
    auto held = impl_->holds.find(Impl::keyOf(plistPath));
    // Two holds followed by two releases go 2 to 1, which returns here, then 1 to 0, which goes on
    // to remove the sheet. An unknown or already cleared hold is ignored.
    if (held == impl_->holds.end() || --held->second > 0) return;
    // The hold has to go first, because removeSpriteFramesFromFile does nothing while the key is
    // still listed.
    impl_->holds.erase(held);
    removeSpriteFramesFromFile(plistPath);
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    if (!frame) return;
    if (frame->getName().empty()) frame->setName(name);
    impl_->frames[name] = std::move(frame);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { impl_->frames.erase(name); }

// The pointer is borrowed from the cache's entry: removing or replacing that name may end the
// frame's life, so keep a RefPtr to hold on to it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = impl_->frames.find(name);
    return found == impl_->frames.end() ? nullptr : found->second.get();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const {
    return impl_->sheets.count(Impl::keyOf(plistPath)) > 0;
}

std::vector<std::string> SpriteFrameCache::frameNamesOfSheet(const std::string& plistPath) const {
    auto sheet = impl_->sheets.find(Impl::keyOf(plistPath));
    return sheet == impl_->sheets.end() ? std::vector<std::string>{} : sheet->second;
}

// Holds do not protect anything here; a releaseSheet that comes afterwards finds no hold and does
// nothing.
void SpriteFrameCache::removeAll() {
    impl_->frames.clear();
    impl_->sheets.clear();
    impl_->holds.clear();
}

// Counts names, not distinct frames: one frame with two aliases counts as three.
std::size_t SpriteFrameCache::frameCount() const { return impl_->frames.size(); }

} // namespace eng
