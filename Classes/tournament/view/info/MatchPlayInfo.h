// The centre panel of the tournament table: the two-player table's turn pointer, turn clock and wall count, beside
// the tournament's table plate, which stands in the middle between hands and moves left of it while a hand runs to
// make room for the wall. There is no room level, fan gold or offline mark here.
#pragma once

#include "mahjong/view/info/MJGamePlayInfo.h"

namespace hall::tournament {

class MatchGameLogic;

class MatchPlayInfo : public mahjong::MJGamePlayInfo {
public:
    static constexpr const char* kPlate = "match_desk_info_c1.png";
    static constexpr Look kLook{.roomPanel = kPlate,
                                .wallPicture = "match_desk_info_remain.png",
                                .wallFont = "fonts/match_hp_txt_07.png",
                                .playingShift = 30,
                                .panelLift = 12};

    static eng::RefPtr<MatchPlayInfo> create() { return eng::make<MatchPlayInfo>(); }
    bool init() override;

    // The game status the plate follows; without a logic no hand runs.
    void setGameLogic(const MatchGameLogic* logic) { logic_ = logic; }

    // The plate, made when missing and placed by the game status.
    void setRoomInfo();
    void setFanGold(int /*gold*/) {} // nothing: the tournament pays no gold per fan

protected:
    bool playing() const override;

private:
    const MatchGameLogic* logic_ = nullptr;
};

} // namespace hall::tournament
