// One tile of my own hand, shared by the mahjong tables: the tile sprite with its code, the drawn and untouchable
// flags, the grey overlay that dims it, the selected and held looks, and the sort-in arc of a drawn tile finding its
// place. Each table's tile is a thin subclass that picks its pictures and its drop of a drawn tile.
#pragma once

#include <cstdint>
#include <string>

#include "table/TileSprite.h"

namespace hall::mjtable {

class HandTile : public table::TileSprite {
public:
    static constexpr int kGreyTag = 6;
    static constexpr float kSelectedScale = 1.3f;
    static constexpr std::uint8_t kHeldOpacity = 80;
    static constexpr int kDimmed = 200;
    static constexpr float kMoveSeconds = 0.3f;

    int getCardData() const { return tile_; }
    void setCardData(int tile) { tile_ = tile; }
    bool getCatchCard() const { return drawn_; }
    void setCatchCard(bool drawn) { drawn_ = drawn; }
    bool getUnTouchMode() const { return untouchable_; }
    void setUnTouchMode(bool untouchable) { untouchable_ = untouchable; }
    bool getEggCovered() const { return eggCovered_; }
    void setEggCovered(bool covered) { eggCovered_ = covered; }
    int getCurCoverTime() const { return coverTime_; }
    void setCurCoverTime(int seconds) { coverTime_ = seconds; }
    int getGreyOpcity() const { return greyOpacity_; }
    void setGreyOpcity(int opacity) { greyOpacity_ = opacity; }

    void setSelect(bool selected);
    void setHoldOn(bool held);
    // Stops, jumps to the final position upright and shows the tile.
    void moveEnd() {
        table::TileSprite::moveEnd();
        setRotation(0);
    }
    void moveToFinalPosition() { table::TileSprite::moveToFinalPosition(kMoveSeconds); }
    void moveToFinalPosition(float seconds) { table::TileSprite::moveToFinalPosition(seconds); }
    // The drawn tile finds its place inside the hand: up, across above the hand, down.
    void insertToFinalPosition();
    // The grey overlay at the opacity (0 clear, 200 dimmed, 255 covered), made on first use.
    void setCardGray(int opacity);
    void setUnTouch(bool untouchable);
    // The drawn tile's drop onto its slot.
    virtual void catchShake() = 0;

protected:
    // The tile's code and drawn flag, kept once its pictures are up; the grey overlay's picture and the size it
    // covers (its own size when zero).
    void takeTile(int tile, bool drawn) {
        tile_ = tile;
        drawn_ = drawn;
    }
    void setGreyLook(std::string picture, float width = 0, float height = 0) {
        greyPicture_ = std::move(picture);
        greyWidth_ = width;
        greyHeight_ = height;
    }

private:
    int tile_ = 0;
    bool drawn_ = false;
    bool untouchable_ = false;
    bool eggCovered_ = false;
    int coverTime_ = 0;
    int greyOpacity_ = 0;
    std::string greyPicture_ = "game_mjd_bg2.png";
    float greyWidth_ = 0, greyHeight_ = 0;
};

} // namespace hall::mjtable
