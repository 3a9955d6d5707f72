// The dice rules page's frame, headings, example dice and words.
#include "dice/view/dialogs/YBaoHelpLayer.h"

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

// Fills the rules frame from two fixed tables, pictures first and then lines of text, so a change
// of wording or layout is made in the tables.
constexpr eng::Color3B kWhite{255, 255, 255};

struct Picture {
    const char* name;
    eng::Vec2 at;
};
// The upper group shows the triple 6, 6, 6 and the lower one 1, 2, 3, which has to agree with the
// sum spelled out in the last entry of kLines.
constexpr Picture kPictures[] = {
    {"yb_sm_baozi.png", {70, 278}},   {"ttz_sezi_d_6.png", {166, 218}}, {"ttz_sezi_d_6.png", {226, 218}},
    {"ttz_sezi_d_6.png", {286, 218}}, {"yb_sm_dianshu.png", {70, 128}}, {"ttz_sezi_d_1.png", {166, 68}},
    {"ttz_sezi_d_2.png", {226, 68}},  {"ttz_sezi_d_3.png", {286, 68}},
};
struct Line {
    const char* text;
    eng::Vec2 at;
};
constexpr Line kLines[] = {
    {"三个骰子点数一样，例如：", {138, 270}},
    {"开出豹子大小通吃。", {138, 188}},
    {"三个骰子点数总和，例如：", {138, 120}},
    {"1点 ＋ 2点 ＋ 3点  ＝ 6点", {138, 38}},
};

} // namespace

bool YBaoHelpLayer::init() {
    if (!TapAwayLayer::init()) return false;
    eng::Node* frame = addFrame(0);
    // Without a frame the page still opens, just empty.
    if (!frame) return true;
    for (const Picture& picture : kPictures)
        MyPixoUtils::addImageWithFrameName(frame, picture.name, picture.at, anchor::kMiddleBottom, 1, -1);
    for (const Line& line : kLines)
        MyPixoUtils::addLabel(frame, line.at, line.text, kTextSize, kWhite, anchor::kBottomLeft, -1, 1);
    return true;
}

} // namespace hall::dice
