// The head of a seat at a game table, shared by every table: the round head picture (the player's cached picture or
// a stock face), its frame with the frame's light, the nickname, gems and gold, and the VIP badge, laid on the seat
// plate. A seat on the right-hand side of the table is the same plate mirrored: every x counts from the plate's
// right edge and the pictures are flipped.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/Label.h>

#include <cstdint>
#include <optional>
#include <string>

namespace hall::table {

// The light that plays round a head frame.
enum class FrameLight : int {
    None = 0,
    Turning = 1, // a light turning round the fourth gold level's frame
    Phoenix = 2, // the phoenix frame's flames
    Dragon = 3,  // the dragon frame's flames
    Supreme = 4, // the supreme frame's flames
};

struct HeadFrame {
    std::string picture;
    FrameLight light = FrameLight::None;
    bool operator==(const HeadFrame&) const = default;
};

class SeatHead : public eng::Node {
public:
    // Children of the head, by tag (z-orders beside them in the source).
    enum Tag : int { kHead = 1, kFrame = 2, kName = 3, kGems = 5, kGold = 7, kVip = 8, kFrameLight = 12 };
    static constexpr const char* kPlate = "game_user_head_bg_1.png";
    static constexpr const char* kMask = "game_user_head_zz.png";
    static constexpr const char* kNumberFont = "fonts/game_js_num_1.png";
    static constexpr int kNumberCellW = 14, kNumberCellH = 17;
    static constexpr float kNameFontSize = 16;
    static constexpr int kTopGoldLevel = 4; // gold levels above it keep the fourth frame
    static constexpr int kTopVipLevel = 11;
    static constexpr int kFirstVipCover = 11; // the restricted mode's covers follow the eleven badges
    // Where the parts sit on an unmirrored plate.
    static constexpr float kHeadX = 35, kHeadY = 39, kNameX = 72, kNameY = 60, kNumberX = 100, kGemsY = 34, kGoldY = 12,
                           kVipX = 8, kVipY = 18;
    static constexpr float kHeadSide = 60; // the drawn size of the head picture; its frame is a tenth larger
    static constexpr eng::Color3B kNameColor{143, 255, 234};

    // A table may write its players' names in a colour of its own.
    bool initHead(bool mirrored, eng::Color3B nameColor = kNameColor);
    bool isMirrored() const { return mirrored_; }
    float plateWidth() const { return plateWidth_; }
    // An x on the unmirrored plate, as it is placed on this one.
    float placeX(float x) const { return mirrored_ ? plateWidth_ - x : x; }
    eng::Vec2 headPoint() const { return {placeX(kHeadX), kHeadY}; }

    // The player's picture cached under their user id, read afresh; else the stock face of the gender and face id
    // (the first face for an id outside the stock).
    static eng::RefPtr<eng::Sprite> headPicture(int userId, bool female, int faceId);
    // A picture scaled to the mask's width and clipped round by it, centred at (0, 0) in the node answered. A
    // picture of its own file (a player's photo) is masked once into a picture of its own, drawn without a stencil:
    // a seat then costs no stencil draws and no flushes. A frame of a sheet (a stock face) is clipped by the mask
    // through a clipping node, and stays on its sheet.
    static eng::RefPtr<eng::Node> roundHead(eng::RefPtr<eng::Sprite> picture, const std::string& mask = kMask);
    // The picture of its own file with every pixel outside the mask cleared (the mask laid centred over the picture
    // scaled to its width, a pixel kept where the mask is more opaque than the clipping threshold); null for a
    // frame of a sheet, a mask turned or trimmed in its sheet, or a file that cannot be read again.
    static eng::RefPtr<eng::Sprite> maskedPicture(const eng::Sprite& picture, const eng::Sprite& mask);
    // The stock face of a gender and face id with every pixel outside `mask` cleared, cut from one picture that
    // holds all the stock faces so masked (made once and kept by the texture cache): a row of seats showing stock
    // faces draws its heads in one call, with no stencil. Null when a face or the mask is turned or trimmed in its
    // sheet or its sheet cannot be read again.
    static eng::RefPtr<eng::Sprite> maskedStockFace(bool female, int faceId, const std::string& mask);
    // Which frame a head wears: a special frame tag (1 to 5) picks its own, else the level of the player's gold.
    static HeadFrame frameFor(int specialTag, int goldLevel);
    static HeadFrame goldLevelFrame(int goldLevel);
    // The frame a seat shows afresh on entry, or after a gold change only when it moved a player without a special
    // frame to another gold level; keeps the level shown in `shownLevel`.
    static std::optional<HeadFrame> frameAfterGold(bool entry, int specialTag, int goldLevel, int& shownLevel);
    // The VIP badge of a level (none below 1, levels past the top shown as the top) and its restricted-mode cover.
    static std::string vipBadge(int level);
    static std::string vipCover(int level);
    // The light that plays round a frame, running; flipped for a mirrored seat. None for a frame without one.
    static eng::RefPtr<eng::Node> frameLight(FrameLight light, bool mirrored);

    // Where a seat lays the parts of its head: the head's centre, the drawn width of the round picture and of the
    // frame, and the tag and z-order of each part among the seat's children.
    struct Child {
        int tag, z;
    };
    struct PartsLayout {
        eng::Vec2 centre;
        float headSide, frameSide;
        Child head, frame, light;
    };
    // The round head of a picture on a seat, in place of the one it showed; nothing more when the picture is missing.
    static void layHead(eng::Node& seat, eng::RefPtr<eng::Sprite> picture, const PartsLayout& layout);
    // A frame and its light on a seat, in place of those it showed; flipped for a mirrored seat.
    static void layFrame(eng::Node& seat, const HeadFrame& frame, bool mirrored, const PartsLayout& layout);

    void setHeadPicture(eng::RefPtr<eng::Sprite> picture);
    void setName(const std::string& name);
    // Shows a name on a label, cut at the last whole character that fits `room` when it is wider.
    static void fitName(eng::Label& label, const std::string& name, float room);
    void setGemsText(std::int32_t gems);
    void setGoldText(std::int64_t gold);
    void setVip(int level, bool restricted);
    void showFrame(const HeadFrame& frame);
    const HeadFrame& shownFrame() const { return frame_; }
    // The width of the gold as drawn.
    float goldWidth() const;

private:
    PartsLayout partsLayout() const;

    bool mirrored_ = false;
    float plateWidth_ = 0;
    HeadFrame frame_;
};

} // namespace hall::table
