// Tile pictures of the two-player table as nodes: the body with its face laid on it, for every tile that is not a
// sprite of its own (melds, flying tiles, the claim panel's choices). The own, opponent and desk tiles are
// table::TileSprite subclasses built from the same names.
#pragma once

#include <eng/sprite/Sprite.h>

#include <functional>

#include "mahjong/rules/MJCard.h"
#include "table/mahjong/view/TileArt.h"

namespace hall::mahjong {

// The tile pictures a view draws with: the two-player table's unless the table that shows the view names its own
// (the tournament's bodies differ, its faces do not).
class TileSetUser {
public:
    const TilePictureSet& tileSet() const { return *set_; }
    void setTileSet(const TilePictureSet& set) { set_ = &set; }

private:
    const TilePictureSet* set_ = &kTwoPlayerTiles;
};

// A tile of the family showing the code (its back for code 0 where the family has one); null when its body is
// missing.
eng::RefPtr<eng::Sprite> tileNode(TileFamily family, std::uint8_t code, const TilePictureSet& set = kTwoPlayerTiles);
// A face-down tile.
eng::RefPtr<eng::Sprite> backNode(TileBack back, const TilePictureSet& set = kTwoPlayerTiles);
// The body and face of a picture, built: the face anchored middle-bottom at half the body's width and its height.
eng::RefPtr<eng::Sprite> pictureNode(const TilePicture& picture);
mjtable::TilePlacement placementOf(const TilePicture& picture);

// The tile pictures of one table's set as a static factory, each builder returning a new sprite for the caller to
// add: the table's tile class derives from it with its set (the two-player table's rules class keeps the rules).
template <const TilePictureSet& Set>
struct TileFactory {
    static const TilePictureSet& tiles() { return Set; }
    // My upright tile; code 0 a blank body.
    static eng::RefPtr<eng::Sprite> getCardNormal(std::uint8_t code) { return tileNode(TileFamily::Normal, code, Set); }
    // My tile highlighted at the upright size: a winning tile, a meld to choose.
    static eng::RefPtr<eng::Sprite> getCardNormalHu(std::uint8_t code) {
        return tileNode(TileFamily::NormalHu, code, Set);
    }
    static eng::RefPtr<eng::Sprite> getCardNormalBack() { return backNode(TileBack::Normal, Set); }
    static eng::RefPtr<eng::Sprite> getCardNormalBackFP() { return backNode(TileBack::NormalFP, Set); }
    // A tile of a laid-out meld (no flower faces); code 0 its back.
    static eng::RefPtr<eng::Sprite> getCardStand(std::uint8_t code) { return tileNode(TileFamily::Stand, code, Set); }
    static eng::RefPtr<eng::Sprite> getCardStandBack() { return backNode(TileBack::Stand, Set); }
    // The opponent's tile shown face up; code 0 its back.
    static eng::RefPtr<eng::Sprite> getCardPlayer(std::uint8_t code) { return tileNode(TileFamily::Player, code, Set); }
    static eng::RefPtr<eng::Sprite> getCardPlayerBack() { return backNode(TileBack::Player, Set); }
    // A discard on the desk (no flower faces); code 0 its back.
    static eng::RefPtr<eng::Sprite> getCardOnDesk(std::uint8_t code) { return tileNode(TileFamily::OnDesk, code, Set); }
    static eng::RefPtr<eng::Sprite> getCardOnDeskBack() { return backNode(TileBack::OnDesk, Set); }
};

// The egg of the block prop over a tile, both hands alike: shown (created at `at` the first time, transparent when
// `startHidden`), it fades in after half a second, stays `seconds`, fades out in a second, and then `off` runs.
void coverWithEgg(eng::Sprite& tile, const char* frame, eng::Vec2 at, int z, int tag, int seconds, bool startHidden,
                  std::function<void()> off);
void uncoverEgg(eng::Sprite& tile, int tag);

} // namespace hall::mahjong
