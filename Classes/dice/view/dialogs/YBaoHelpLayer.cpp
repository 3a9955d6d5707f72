// The dice rules page's frame, headings, example dice and words.
#include "dice/view/dialogs/YBaoHelpLayer.h"

#include <eng/sprite/Scale9Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

constexpr const char* kFramePicture = "game_talk_bg2.png";
constexpr const char* kCloseNormal = "dt_grxx_bt_2a.png";
constexpr const char* kClosePressed = "dt_grxx_bt_2b.png";
const eng::Rect kFrameInsets{25, 33, 30, 14};
constexpr eng::Color3B kWhite{255, 255, 255};

struct Picture {
    const char* name;
    eng::Vec2 at;
};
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
    eng::RefPtr<eng::Scale9Sprite> frame = MyPixoUtils::add9ImageWithFrameName(
        this, kFramePicture, {kFrameLeft, (visible_.height - kFrameSize.height) / 2}, kFrameSize, kFrameInsets,
        anchor::kBottomLeft, 0, kFrame);
    if (!frame) return true;
    MyPixoUtils::addMenu(
        frame.get(), {kFrameSize.width, kFrameSize.height}, kCloseNormal, kClosePressed,
        [this](eng::MenuItem*) {
            eng::RefPtr<eng::Node> keep(this);
            dismiss();
        },
        kClose, anchor::kTopRight, 2);
    for (const Picture& picture : kPictures)
        MyPixoUtils::addImageWithFrameName(frame.get(), picture.name, picture.at, anchor::kMiddleBottom, 1, -1);
    for (const Line& line : kLines)
        MyPixoUtils::addLabel(frame.get(), line.at, line.text, kTextSize, kWhite, anchor::kBottomLeft, -1, 1);
    return true;
}

} // namespace hall::dice
