// The pictures of each way a shake run leans toward.
#include "shake/ShakeWays.h"

#include <array>

namespace desktop::shake {

namespace {

using Names = std::vector<std::string_view>;

Names joined(Names first, const Names& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The two-player table's controls and claims, shared by its offline and online hands and by the tournament's table.
const Names kTwoPlayerControls = {
    "game_bt_zb.png",      "game_end_bt_01.png",  "game_end_bt_01a.png",
    "ttz_talk_txt_01.png", "ttz_talk_txt_04.png", "qhb_bt_01.png",
};
const Names kTwoPlayerClaims = {
    "game_op_chi1.png",  "game_op_peng1.png", "game_op_gang1.png",   "game_op_hu1.png",
    "game_op_ting1.png", "game_op_guo1.png",  "game_op_jiabei1.png",
};
// The betting tables' chat and their common buttons.
const Names kBettingControls = {"ttz_talk_p1.png", "ttz_talk_bt_hb.png", "pcbz_ljj_bt.png", "ttz_bt_sz.png"};
// From the lobby to the entertainment page, and past the entry reward into one of its tables.
const Names kEntertainment = {"lob_room_5_btn_1.png", "lob_enter_reward_enter.png"};
const Names kLevels = {"lob_room_chu.png", "lob_room_zhong.png", "lob_room_gao.png"};

const std::array<WayPictures, kWayCount>& ways() {
    static const std::array<WayPictures, kWayCount> all = {{
        {{"lob_dj_btn_1.png"}, "MJGameLayer", kTwoPlayerControls, kTwoPlayerClaims},
        {joined({"lob_ksks_btn_1.png", "lob_room_1_btn_1.png"}, kLevels), "MJGameLayer", kTwoPlayerControls,
         kTwoPlayerClaims},
        {joined({"lob_room_7_btn_1.png"}, kLevels),
         "XLCHGameLayer",
         {"xlch_game_start_btn.png", "xlch_game_dis_text_ok.png", "xlch_game_color_tong.png", "xlch_game_msg_btn.png",
          "xlch_game_end_next_game.png", "qhb_bt_01.png"},
         {"xlch_op_peng_1.png", "xlch_op_gang_1.png", "xlch_op_hu_1.png", "xlch_op_guo_1.png"}},
        {{"lob_room_2_btn_1.png", "match_bm_bt_1.png"},
         "MatchGameLayer",
         joined(kTwoPlayerControls, {"game_dj_bt_4.png"}),
         kTwoPlayerClaims},
        {joined(kEntertainment, {"lob_room_ttz.png"}), "TTZGameLayer", kBettingControls},
        {joined(kEntertainment, {"lob_room_xrdb.png"}), "BenzLayer", joined(kBettingControls, {"sgj_bc.jpg"})},
        {joined(kEntertainment, {"lob_room_bzw.png"}), "YBaoLayer", joined(kBettingControls, {"yb_bj_zsdt.png"})},
    }};
    return all;
}

} // namespace

const WayPictures& picturesOf(Way way) { return ways()[std::size_t(way)]; }

const std::vector<std::string_view>& wayOutPictures() {
    static const Names pictures = {
        "game_bt_back_1.png", "game_bt_back.png", "xlch_game_back_btn.png", "ttz_bt_back.png",
        "lob_bt_back_1.png",  "sz_bt_7.png",      "sz_gb_btn.png",          "qhb_bt_off.png",
    };
    return pictures;
}

} // namespace desktop::shake
