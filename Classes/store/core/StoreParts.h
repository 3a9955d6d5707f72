// The pieces the store's dialogs share: its sheets, the text formatter, the amount nodes (a number with a unit or
// money picture beside it), the balance bar at the top of the shop and the VIP dialog, and the reading of an
// answer's envelope.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/Json.h"

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <initializer_list>
#include <string>

namespace hall::store {

// Constructs a dialog from its arguments, then runs its init(); null when that fails.
template <class T, class... Args>
eng::RefPtr<T> build(Args&&... args) {
    eng::RefPtr<T> object(new T(std::forward<Args>(args)...), eng::adopt);
    if (!object->init()) return nullptr;
    return object;
}

inline constexpr const char* kBarFont = "lobFont/lob_vip_font_8.fnt";
inline constexpr int kToastSize = 22;

// Adds the store's sheets (and the dialogs' shared ones).
void loadStoreSheets();

// The text of `key` with its conversions (%d, %lld, %s, in order) filled from `values`; a conversion without a
// value, or of another kind, stays as it is written.
std::string fillText(const std::string& key, std::initializer_list<std::string> values);

// The envelope's JSON, or null when it carries none.
json::Owned readAnswer(CCProtocol* envelope);

// A bitmap-font amount (the short display of the balance) with the unit picture beside it, both middle-left at
// half the node's height. `unitFirst` puts the picture first; `gap` is the space between them.
eng::RefPtr<eng::Node> amountNode(long long amount, const std::string& font, const std::string& picture, bool unitFirst,
                                  float gap);
// A character-map number ("0" first) with a picture beside it, side by side with no gap, as high as the picture.
eng::RefPtr<eng::Node> atlasNumberNode(int number, const std::string& atlas, const std::string& picture, int glyphWidth,
                                       int glyphHeight, bool pictureFirst);
// A row of pieces laid left to right from x 0, each anchored middle-left on one line; gives its width.
float layRow(eng::Node& row, std::initializer_list<eng::Node*> pieces, float gap = 0);

// The two tabs of the shop and the VIP dialog: the tag of the topmost frame child in [first, last] under a touch
// as it begins, and the tab (0 left, 1 right, -1 none) a touch ends on, counted only when it began on that tab.
struct TabTags {
    int leftGround, leftCaption, rightGround, rightCaption;
};
int pieceUnder(const eng::Node& frame, eng::Vec2 world, int first, int last);
int tabEndedOn(const eng::Node& frame, eng::Vec2 world, int began, const TabTags& tabs);

// The balance bar of the shop and the VIP dialog: gold and gems with their add buttons, two card counters. The two
// dialogs give it their own tags.
struct TopBarTags {
    int goldPlate, goldIcon, goldValue, goldAdd;
    int gemPlate, gemIcon, gemValue, gemAdd;
    int cardPlate, tsIcon, tsCount, zdIcon, zdCount;
};
void buildTopBar(eng::Node& layer, const TopBarTags& tags, float y, const eng::MenuItem::Callback& add, float unitGap);
// Redraws a value of the bar at its place.
void redrawBarValue(eng::Node& layer, int tag, long long amount, float unitGap);
// Sets a counter label's text, when it is there.
void setCount(eng::Node& layer, int tag, int count);

} // namespace hall::store
