// The pieces the store's dialogs share: its sheets, the text formatter, the amount nodes (a number with a unit or
// money picture beside it), the balance bar at the top of the shop and the VIP dialog, and the reading of an
// answer's envelope.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/Json.h"

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

#include <functional>

#include <initializer_list>
#include <span>
#include <string>

namespace hall::store {

// A button callback that calls the dialog's member function only while the dialog lives: the shared message box can
// outlive the dialog whose button it shows.
template <class T>
eng::MenuItem::Callback weakCall(T* dialog, void (T::*method)(eng::MenuItem*)) {
    return [weak = eng::WeakRef<T>(dialog), method](eng::MenuItem* sender) {
        if (eng::RefPtr<T> live = weak.lock()) (live.get()->*method)(sender);
    };
}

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
float layRow(eng::Node& row, std::span<eng::Node* const> pieces, float gap = 0);
inline float layRow(eng::Node& row, std::initializer_list<eng::Node*> pieces, float gap = 0) {
    return layRow(row, std::span<eng::Node* const>(pieces.begin(), pieces.size()), gap);
}

// The package tables of the shop's gem page and the gem list: vertical, filled top down, on `parent` with its lower
// left corner at `at`, loaded, then set to the content offset (0, 0).
eng::TableView* addPackageTable(eng::Node& parent, eng::TableViewDataSource& source, eng::TableViewDelegate& delegate,
                                eng::Size size, eng::Vec2 at, int z, int tag);
// One row of such a table: the cell (a reused one emptied first) with `add(cell, index)` run for each of the row's
// three slots that holds one of the first `count` packages.
eng::RefPtr<eng::TableViewCell> packageRow(eng::TableView& table, std::size_t row, std::size_t count,
                                           const std::function<void(eng::Node&, int)>& add);

// The two tabs of the shop and the VIP dialog: the tag of the topmost frame child in [first, last] under a touch
// as it begins, and the tab (0 left, 1 right, -1 none) a touch ends on, counted only when it began on that tab.
struct TabTags {
    int leftGround, leftCaption, rightGround, rightCaption;
};
int pieceUnder(const eng::Node& frame, eng::Vec2 world, int first, int last);
int tabEndedOn(const eng::Node& frame, eng::Vec2 world, int began, const TabTags& tabs);

// A dialog's touch on its tabs: the piece a touch began on (among the frame's children tagged [first, last]), and
// the tab it ends on.
class TabTouch {
public:
    TabTouch(TabTags tabs, int first, int last) : tabs_(tabs), first_(first), last_(last) {}
    void began(const eng::Node* frame, eng::Vec2 world) {
        began_ = frame ? pieceUnder(*frame, world, first_, last_) : 0;
    }
    // 0 the left tab, 1 the right, -1 neither.
    int ended(const eng::Node* frame, eng::Vec2 world) const {
        return frame ? tabEndedOn(*frame, world, began_, tabs_) : -1;
    }
    const TabTags& tags() const { return tabs_; }

private:
    TabTags tabs_;
    int first_, last_;
    int began_ = 0;
};

// The pictures and places of the two tabs: a ground (the highlight) and a caption on each side.
struct TabLook {
    const char* leftGround;
    const char* rightGround;
    const char* leftCaption;
    const char* rightCaption;
    eng::Vec2 left, right; // the grounds
    float captionLift;     // the captions stand this much higher
};
// Adds each tab piece the frame does not hold yet (grounds z 103, captions z 104), then shows the ground of the
// chosen side (0 left, 1 right; any other value leaves them as they are).
void showTabs(eng::Node& frame, const TabTags& tags, const TabLook& look, int side);

// The balance bar of the shop and the VIP dialog: gold and gems with their add buttons, two card counters. The two
// dialogs give it their own tags.
struct TopBarTags {
    int goldPlate, goldIcon, goldValue, goldAdd;
    int gemPlate, gemIcon, gemValue, gemAdd;
    int cardPlate, tsIcon, tsCount, zdIcon, zdCount;
};
void buildTopBar(eng::Node& layer, const TopBarTags& tags, float y, const eng::MenuItem::Callback& add, float unitGap);
// The set-up the shop and the VIP dialog share: the frame lowered 25 under the bar, the tab strip
// "lob_vip_an_bg.png" at `tabStrip` on it (z `stripZ`), and the balance bar 35 below the top of the screen.
void buildTabbedFrame(eng::Node& dialog, eng::Node& frame, eng::Vec2 tabStrip, int stripZ, const TopBarTags& tags,
                      const eng::MenuItem::Callback& add, float unitGap);
// Redraws a value of the bar at its place.
void redrawBarValue(eng::Node& layer, int tag, long long amount, float unitGap);
// Sets a counter label's text, when it is there.
void setCount(eng::Node& layer, int tag, int count);

} // namespace hall::store
