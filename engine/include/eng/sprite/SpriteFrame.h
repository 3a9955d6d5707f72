// A named rectangle of a texture (possibly rotated and trimmed in its sheet), and the process-wide frame cache
// that .plist sheets fill.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture2D;

class SpriteFrame : public Ref {
public:
    SpriteFrame();
    ~SpriteFrame() override;
    bool init(RefPtr<Texture2D> texture, const Rect& rectInPixels, bool rotated, const Vec2& offset,
              const Size& originalSize);
    static RefPtr<SpriteFrame> create(RefPtr<Texture2D> texture, const Rect& rect);
    static RefPtr<SpriteFrame> create(RefPtr<Texture2D> texture, const Rect& rect, bool rotated, const Vec2& offset,
                                      const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }     // in the texture, unrotated size
    bool isRotated() const { return rotated_; }       // stored turned 90° clockwise in the sheet
    const Vec2& getOffset() const { return offset_; } // trim offset of the centre
    const Size& getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    // Loads a sheet: the .plist beside its picture (the plist's metadata names the texture file).
    // A missing or corrupt sheet logs one line and adds nothing. Returns whether frames were added.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // Removes a sheet's frames, unless counted holds keep the sheet: then the last give-back removes them.
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Counted holds, for screens that share a sheet and come and go in any order: the sheet stays while any hold
    // is out, and the last give-back removes it. The first hold loads the sheet. A sheet loaded by
    // addSpriteFramesWithFile and not held stays its loader's: the hold on it is not counted and gives false.
    bool holdSheet(const std::string& plistPath);
    // Gives back one counted hold.
    void releaseSheet(const std::string& plistPath);
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isSheetLoaded(const std::string& plistPath) const;
    // Names of the frames a loaded sheet added, aliases included, sorted by name.
    std::vector<std::string> frameNamesOfSheet(const std::string& plistPath) const;
    // Forgets every frame, sheet and hold; the director's reset does this too.
    void removeAll();
    std::size_t frameCount() const;

private:
    SpriteFrameCache();
    ~SpriteFrameCache();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
