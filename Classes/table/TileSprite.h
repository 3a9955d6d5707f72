// A tile of a table's hand or desk: a body picture with its face laid on it, and a final position that every move
// ends at. Setting the final position jumps there unless told to wait; each motion, however it is cut short, ends
// with the tile stopped, placed at its final position and shown. The two-player, tournament and Sichuan tables'
// tile sprites are thin subclasses that pick the pictures.
#pragma once

#include <eng/action/Action.h>
#include <eng/sprite/Sprite.h>

#include <string>

#include "table/mahjong/view/TileArt.h"

namespace hall::table {

class TileSprite : public eng::Sprite {
public:
    // The child tag of the face laid on the body.
    static constexpr int kFaceTag = mjtable::kFaceTag;

    // The body frame and, when `face` is not empty, the face anchored middle-bottom at (half the width, faceY).
    bool initTile(const std::string& body, const std::string& face, float faceY);
    // Replaces the face (none for an empty name).
    void setFace(const std::string& face, float faceY);

    void setFinalPosition(eng::Vec2 point, bool wait = false);
    eng::Vec2 getFinalPosition() const { return final_; }
    // Stops, jumps to the final position and shows the tile.
    void moveEnd();
    // A straight move to the final position in `seconds`, ending as moveEnd does.
    void moveToFinalPosition(float seconds);
    // Runs `motion` and then moveEnd.
    void runMotion(eng::RefPtr<eng::FiniteTimeAction> motion);

private:
    eng::Vec2 final_;
};

} // namespace hall::table
