// The wheel's tile kinds.
#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

namespace {

// Maps tile codes to their pictures, size flag and voice line through one fixed table, which
// carKind searches and litTile and darkTile read through it. A code between the entries, such as
// 5, finds nothing.
constexpr CarKind kKinds[] = {
    {1, "sgj_maj_w_1.png", "sgj_maj_ww_1.png", true, "game_girl_wan_1"},
    {2, "sgj_maj_w_2.png", "sgj_maj_ww_2.png", true, "game_girl_wan_2"},
    {3, "sgj_maj_w_3.png", "sgj_maj_ww_3.png", true, "game_girl_wan_3"},
    {4, "sgj_maj_w_4.png", "sgj_maj_ww_4.png", true, "game_girl_wan_4"},
    {17, "sgj_maj_f_1.png", "sgj_maj_wf_1.png", true, "game_girl_feng_1"},
    {18, "sgj_maj_f_2.png", "sgj_maj_wf_2.png", true, "game_girl_feng_2"},
    {19, "sgj_maj_f_3.png", "sgj_maj_wf_3.png", true, "game_girl_feng_3"},
    {20, "sgj_maj_f_4.png", "sgj_maj_wf_4.png", true, "game_girl_feng_4"},
    {car::kGreenDragon, "sgj_maj_t_3.png", "sgj_maj_wt_3.png", false, ""},
    {car::kGoldDragon, "sgj_maj_t_1.png", "sgj_maj_wt_1.png", false, ""},
    {car::kBankerTakesAll, "sgj_maj_t_4.png", "sgj_maj_wt_4.png", false, ""},
    {car::kBankerPaysAll, "sgj_maj_t_2.png", "sgj_maj_wt_2.png", false, ""},
};

} // namespace

// The result points into the static table, so it stays valid and is not the caller's to free; it
// must be checked for null first.
const CarKind* carKind(CAR_TYPE type) {
    for (const CarKind& kind : kKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// Turns an unknown code into an empty string, so callers test for empty rather than null.
std::string litTile(CAR_TYPE type) {
    const CarKind* kind = carKind(type);
    return kind ? kind->lit : "";
}

std::string darkTile(CAR_TYPE type) {
    const CarKind* kind = carKind(type);
    return kind ? kind->dark : "";
}

} // namespace hall::wheel
