// The effect sets and the spoken lines as data: lists of names, and the number of recorded variants per tile.
#include "utils/audio/EffectNames.h"

#include "utils/text/Printed.h"

namespace hall {

namespace {

using Names = std::vector<std::string>;

const char* voiceOf(bool girl) { return girl ? "girl" : "boy"; }

// Both lists must be different objects, because growing `out` would invalidate iterators into
// itself.
void append(Names& out, const Names& more) { out.insert(out.end(), more.begin(), more.end()); }

// `stem` + "_" + n for n from `first` to `last`.
Names numbered(const std::string& stem, int first, int last) {
    Names out;
    // Both ends are included and numbers are not padded: ("game_boy_chat", 1, 9) gives
    // "game_boy_chat_1" to "game_boy_chat_9". A `last` below `first` gives an empty list.
    for (int n = first; n <= last; ++n) out.push_back(stem + "_" + std::to_string(n));
    return out;
}

// The two-player table's spoken lines of one voice, in preload order.
Names twoPlayerVoice(bool girl) {
    // The common prefix, "game_boy_" or "game_girl_". voice::tile(), voice::operate() and
    // voice::flower() build their names from the same parts, so a renamed file has to be changed
    // there and here.
    const std::string v = std::string("game_") + voiceOf(girl) + "_";
    Names out;
    for (const char* line : {"buhua", "op_chi", "op_chi_1", "op_peng", "op_peng_1", "op_gang", "op_gang_1", "op_ting",
                             "op_ting_1", "op_hu", "op_hu_1", "op_hu_zimo", "op_hu_zimo_1"})
        out.push_back(v + line);
    append(out, numbered(v + "wan", 1, 6));
    // Tile 6 has a second recording, so the run of numbers is split to keep both of its files
    // together. voice::tile() picks between the same two names.
    out.push_back(v + "wan_6_1");
    append(out, numbered(v + "wan", 7, 9));
    append(out, numbered(v + "feng", 1, 4));
    for (const char* line : {"zhong", "facai", "facai_1", "baiban"}) out.push_back(v + line);
    return out;
}

Names lobbySet() {
    return {"lob_004",       "lob_005",    "lob_015",    "hongbao_begin", "hongbao_btn", "hongbao_get",
            "hongbao_light", "lob_cq_010", "lob_cq_011", "lob_cq_012",    "lob_cq_013",  "lob_cq_014_loop",
            "lob_cs_006",    "lob_cs_007", "lob_cs_010", "lob_cs_008",    "lob_cs_009",  "lob_cq_015"};
}

Names twoPlayerSet() {
    Names out{"game_p_discard",  "game_p_select_card", "game_p_tanpai", "game_p_start",
              "game_p_sendcard", "game_hu_long",       "game_p_egg"};
    // Both voices are loaded because the voice is chosen per call, by the `girl` argument, when a
    // line is played.
    append(out, twoPlayerVoice(false));
    append(out, twoPlayerVoice(true));
    append(out, {"game_effect_16", "game_effect_17", "game_effect_18", "game_effect_19", "game_effect_22",
                 "game_effect_23", "game_effect_24_1", "game_effect_24_2", "game_effect_25"});
    // The range matches the phrases voice::chat() accepts, 1 to 9.
    append(out, numbered("game_boy_chat", 1, 9));
    append(out, numbered("game_girl_chat", 1, 9));
    return out;
}

Names tournamentSet() {
    // Starts from the whole two-player set, so a name added there is preloaded for this set too.
    // Each set has its own loaded flag, so the shared names are requested again even when the
    // two-player set is loaded.
    Names out = twoPlayerSet();
    append(out, {"match_bm_room_turn", "match_bm_light_1", "match_bm_light_2", "match_bm_light_3", "match_pz_find",
                 "match_pz_sit", "match_start_1", "match_start_2", "match_end_type", "match_end_win_1",
                 "match_end_win_2", "match_end_los_1", "match_end_los_2", "match_end_suc"});
    return out;
}

Names bankerSet() {
    return {"game_p_select_card", "ttz_card_send",      "ttz_card_open",      "ttz_card_shuffle",   "ttz_my_board",
            "ttz_my_gold",        "ttz_chip_collect",   "ttz_chip_me",        "ttz_chip_player",    "ttz_chip_many",
            "ttz_player_voice",   "ttz_player_voice_1", "ttz_player_voice_2", "ttz_player_voice_3", "ttz_rock_sezi",
            "ttz_time_run",       "ttz_time_out",       "ttz_xj_lose",        "ttz_xj_win",         "ttz_xj_win_2",
            "ttz_xz_tip",         "ttz_xz_tip_2",       "ttz_xz_tip_3",       "ttz_tstp_lost",      "ttz_tstp_win",
            "ttz_tstp_chop",      "ttz_winner",         "ttz_exit_tip"};
}

Names wheelSet() {
    Names out{"ttz_time_run",     "ttz_time_out",       "ttz_xz_tip_2",    "ttz_xz_tip_3",
              "ttz_chip_collect", "ttz_chip_me",        "ttz_chip_player", "ttz_xj_lose",
              "ttz_xj_win",       "ttz_my_board",       "ttz_tstp_chop",   "ttz_winner",
              "ttz_exit_tip",     "game_p_select_card", "game_girl_facai", "game_girl_facai_1"};
    // Only the girl's voice is listed for this set, and only tiles 1 to 4 of each of these two
    // families.
    append(out, numbered("game_girl_feng", 1, 4));
    append(out, numbered("game_girl_wan", 1, 4));
    append(out, {"benz/benz_run_1", "benz/benz_run_2", "benz/benz_run_3", "benz/benz_pdkj", "benz/benz_zjsg",
                 "benz/benz_gold", "benz/benz_bomb", "benz/benz_facai_jin", "benz/benz_facai_lv"});
    return out;
}

// Both the preload and the unload pass over the names holding "%d": "ybao/laugh%d" is skipped,
// while "ybao/laugh_hongbao" is loaded like any plain name.
Names diceSet() {
    return {"ttz_time_run",       "ttz_time_out",       "ttz_chip_collect",
            "ttz_chip_me",        "ttz_chip_player",    "ttz_chip_many",
            "ttz_xj_lose",        "ttz_xj_win",         "ttz_my_board",
            "ttz_winner",         "ttz_exit_tip",       "ttz_my_gold",
            "game_p_select_card", "ybao/roll",          "ybao/openCup0",
            "ybao/openCup1",      "ybao/openCup2",      "ybao/light",
            "ybao/baozi",         "ybao/dice%d",        "ybao/xz%d",
            "ybao/xzTip",         "ybao/kpTip",         "ybao/bigwin_hongbao%d",
            "ybao/laugh%d",       "ybao/laugh_hongbao", "ybao/player_hongbao%d",
            "ybao/lose%d"};
}

// Recorded variants of each Sichuan tile's name, by voice. Tiles are 0x01-0x09 characters, 0x11-0x19 bamboo and
// 0x21-0x29 dots.
struct TileVariants {
    // The counts are numbers of files, whose suffixes run from 0 to the count less one. {0x02, 2,
    // 3} means _0 and _1 for the boy and _0 to _2 for the girl.
    int tile, boy, girl;
};
// Serves both the preload list and the choice at play time, so a changed count takes effect in
// both. A count above the number of files would make some picks name a file that does not exist.
constexpr TileVariants kXlchTiles[] = {
    {0x01, 2, 2}, {0x02, 2, 3}, {0x03, 2, 2}, {0x04, 2, 2}, {0x05, 1, 1}, {0x06, 1, 1}, {0x07, 2, 2},
    {0x08, 1, 1}, {0x09, 2, 2}, {0x11, 5, 5}, {0x12, 4, 4}, {0x13, 2, 2}, {0x14, 2, 2}, {0x15, 2, 2},
    {0x16, 2, 2}, {0x17, 2, 2}, {0x18, 3, 3}, {0x19, 3, 3}, {0x21, 3, 3}, {0x22, 2, 2}, {0x23, 3, 3},
    {0x24, 3, 3}, {0x25, 3, 3}, {0x26, 2, 2}, {0x27, 2, 2}, {0x28, 2, 2}, {0x29, 2, 2},
};

// Sichuan claims: the line's stem and its variants. The girl's claim files are spelled "gril".
struct ClaimLine {
    // Compared for equality, so a value that combines several claims matches no row.
    int op;
    const char* stem;
    int variants;
};
// Claims 4 and 8 share one stem and so the same two recordings. Both rows are needed for the
// lookup by claim, while the preload list uses just one of them.
constexpr ClaimLine kXlchClaims[] = {
    {2, "peng", 4},     {4, "gang_ming", 2},   {8, "gang_ming", 2},
    {16, "gang_an", 3}, {64, "hu_dianpao", 1}, {128, "hu_zimo", 2},
};

// Gives the name without its variant number, such as "xlch/xlch_gril_peng", which numbered()
// completes. The spelling has to match the files, so voiceOf() cannot be used here.
std::string xlchClaimStem(bool girl, const char* stem) {
    return std::string("xlch/xlch_") + (girl ? "gril_" : "boy_") + stem;
}

Names sichuanSet() {
    Names out;
    // Takes the tile names from the function that also supplies them for playing, so the preloaded
    // names and the played ones cannot drift apart.
    for (bool girl : {false, true})
        for (const TileVariants& t : kXlchTiles) append(out, voice::xlchTile(girl, t.tile));
    // Claim 8 is left out because its files are those of claim 4, and listing it would name each
    // of them twice.
    for (bool girl : {false, true})
        for (const ClaimLine& c : kXlchClaims)
            if (c.op != 8) append(out, numbered(xlchClaimStem(girl, c.stem), 0, c.variants - 1));
    append(out, {"xlch/xlch_dingque_action", "xlch/xlch_guafeng_big", "xlch/xlch_guafeng_small", "xlch/xlch_xiayu_big",
                 "xlch/xlch_xiayu_small", "xlch/xlch_game_my_sit", "xlch/xlch_toushi_action", "xlch/xlch_game_3s_tis",
                 "xlch/xlch_game_start", "xlch/xlch_swap_card", "xlch/xlch_sel_swap_btn", "xlch/xlch_check_zhu_jiao",
                 "xlch/xlch_cha_dajiao_action", "xlch/xlch_huazhu_add_gold", "xlch/xlch_huazhu_sub_gold",
                 "xlch/xlch_hu_zm_effect"});
    append(out, numbered("xlch/xlch_boy_chat", 1, 10));
    append(out, numbered("xlch/xlch_girl_chat_txt", 1, 10));
    append(out, {"game_effect_16", "game_effect_24_1", "game_effect_24_2", "game_effect_25", "game_p_discard",
                 "game_p_select_card", "game_p_tanpai", "game_p_sendcard", "match_pz_find"});
    return out;
}

} // namespace

std::vector<std::string> effectSetNames(int set) {
    switch (set) {
    case kLobbyEffects:
        return lobbySet();
    case kMJGameEffects:
        return twoPlayerSet();
    case kMatchEffects:
        return tournamentSet();
    case kTTZEffects:
        return bankerSet();
    case kBenzEffects:
        return wheelSet();
    case kYBaoEffects:
        return diceSet();
    case kXLCHEffects:
        return sichuanSet();
    default:
        // An unknown number gives an empty list instead of failing, so a caller that loops over
        // the names does nothing.
        return {};
    }
}

namespace voice {

std::vector<std::string> tile(bool girl, int tile) {
    const std::string v = std::string("game_") + voiceOf(girl) + "_";
    // Must come before the range test below, which also covers 6 and would return just one of its
    // two recordings.
    if (tile == 6) return {v + "wan_6", v + "wan_6_1"};
    if (tile >= 1 && tile <= 9) return {v + "wan_" + std::to_string(tile)};
    // The low digit is the file number: 0x13 less 0x10 gives "feng_3".
    if (tile >= 0x11 && tile <= 0x14) return {v + "feng_" + std::to_string(tile - 0x10)};
    if (tile == 0x15) return {v + "zhong"};
    if (tile == 0x16) return {v + "facai", v + "facai_1"};
    if (tile == 0x17) return {v + "baiban"};
    // playOneOf() plays nothing for an empty list, so an unknown code is silent.
    return {};
}

std::vector<std::string> operate(bool girl, int op) {
    const std::string v = std::string("game_") + voiceOf(girl) + "_op_";
    // Most claims here have two recordings, the plain name and the same name with "_1": "chi" in
    // the boy's voice gives "game_boy_op_chi" and "game_boy_op_chi_1".
    auto pair = [&v](const char* line) { return Names{v + line, v + line + "_1"}; };
    switch (op) {
    // Three claim codes share one spoken line.
    case 1:
    case 2:
    case 4:
        return pair("chi");
    case 8:
        return pair("peng");
    case 16:
        return pair("gang");
    case 32:
        return pair("ting");
    case 64:
        return pair("hu");
    case 128:
        // The plain "hu" line serves as a third variant, so each of the three names plays about
        // one time in three.
        return {v + "hu_zimo", v + "hu_zimo_1", v + "hu"};
    case 144:
        return pair("jb");
    default:
        return {};
    }
}

std::string flower(bool girl) { return std::string("game_") + voiceOf(girl) + "_buhua"; }

std::string chat(bool girl, int phrase) {
    // Phrases outside the recorded range give an empty name, which the caller tests before
    // playing.
    if (phrase < 1 || phrase > 9) return {};
    return std::string("game_") + voiceOf(girl) + "_chat_" + std::to_string(phrase);
}

std::vector<std::string> xlchTile(bool girl, int tile) {
    for (const TileVariants& t : kXlchTiles) {
        if (t.tile != tile) continue;
        // The code is printed as two lowercase hex digits and the suffix starts at 0. Tile 0x02 in
        // the girl's voice has three variants, from "xlch/xlch_card_02_girl_0" to
        // "xlch/xlch_card_02_girl_2".
        return numbered(printed("xlch/xlch_card_%02x_%s", tile, voiceOf(girl)), 0, (girl ? t.girl : t.boy) - 1);
    }
    return {};
}

// Claim 16 in the boy's voice gives "xlch/xlch_boy_gang_an_0" to "xlch/xlch_boy_gang_an_2". A
// claim without a row gives an empty list and so no sound.
std::vector<std::string> xlchOperate(bool girl, int op) {
    for (const ClaimLine& c : kXlchClaims)
        if (c.op == op) return numbered(xlchClaimStem(girl, c.stem), 0, c.variants - 1);
    return {};
}

std::string xlchChat(bool girl, int phrase) {
    // Phrase 16 is the tenth recorded line; phrase 10 has none.
    if (phrase == 16)
        phrase = 10;
    else if (phrase < 1 || phrase > 9)
        return {};
    // By now the phrase is a file number from 1 to 10. Phrase 16 in the boy's voice gives
    // "xlch/xlch_boy_chat_10".
    return std::string(girl ? "xlch/xlch_girl_chat_txt_" : "xlch/xlch_boy_chat_") + std::to_string(phrase);
}

} // namespace voice

} // namespace hall
