// The discard area of a mahjong table, for any number of seats: each view's own copy of its discard list (tile and
// claimed flag), the tiles drawn at the places of that view's place table, the flight of a new discard from the
// hand to its place, the bobbing arrow over the latest discard, the closing up of a list when a claim takes a
// discard, same-tile marks, and the reloading of a list from the hand model. What differs between tables is data
// (place tables, tags, the arrow and the flights per view) and a few overrides: which pictures a desk tile and a
// flying tile are, whose voice names a tile, and where the hand model keeps its lists.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "table/mahjong/view/DeskTile.h"

namespace hall::mjtable {

// The longest discard list of a view.
inline constexpr int kMaxDeskEntries = 30;

// One entry of a view's discard list.
struct DiscardEntry {
    std::uint8_t tile = 0;
    bool claimed = false; // another player took it
};

// Where a shown discard lies: the point, z-order and scale, and the picture variant its table draws there.
struct DeskPlace {
    eng::Vec2 point;
    int z = 0;
    float scale = 1;
    int variant = 0;
};

// Each view's places, in the order the view's discards fill them. When a view shows more discards than it has
// places, the next layer starts again at its first place, lifted by `layerLift` and `layerZ` above the layer below.
struct DiscardPlaces {
    struct View {
        std::vector<DeskPlace> places;
        eng::Vec2 layerLift;
        int layerZ = 0;
    };
    std::vector<View> views;

    int viewCount() const { return static_cast<int>(views.size()); }
    // The place of the p-th shown discard of a view (a view or place out of range: the origin).
    DeskPlace at(int view, int place) const;
};

// How a view's discard lands: its flying tile's tag, the flight (seconds by the distance flown when `fixedSeconds`
// is 0, the ease-in rate, the scale the tile shrinks to; 1 keeps it), whether the arrow shows the moment the tile
// leaves the hand, and the arrow's offset from the place and scale.
struct DiscardFlight {
    int firstTag = 0; // tag of list entry 0
    int flyingTag = 0;
    float fixedSeconds = 0;
    float easeRate = 2.5f;
    float endScale = 1;
    bool arrowAtOnce = false;
    bool appendsLocally = false; // my own discard: the list grows before the model has it
    eng::Vec2 arrowOffset;
    float arrowScale = 1;
};

struct DiscardLook {
    std::string arrowFrame;
    int arrowTag = 8;
    int arrowZ = 10;
    std::vector<DiscardFlight> views;
};

class DiscardArea : public eng::Node {
public:
    bool init() override { return eng::Node::init(); }
    // The place tables and the look; set once before the first discard.
    void setLayout(DiscardPlaces places, DiscardLook look);

    const DiscardPlaces& places() const { return places_; }
    bool isView(int view) const { return view >= 0 && view < places_.viewCount(); }
    int getCount(int view) const { return isView(view) ? count_[view] : 0; }
    const DiscardEntry& getRecord(int view, int entry) const;

    // A discard of a view leaves the hand from `from` and flies to the view's next place.
    void throwToDesk(int view, std::uint8_t tile, eng::Vec2 from);
    // The end of a flight: the arrow shows, the flying tile goes and the list is drawn again.
    void throwEnd(int view);

    // Entries with a tile and no claim.
    int getDisplayCardNum(int view) const;
    DeskPlace getNextCardPlace(int view, int place) const { return places_.at(view, place); }
    eng::Vec2 getNextCardPoint(int view, int place) const { return getNextCardPlace(view, place).point; }
    int getNextCardOrder(int view, int place) const { return getNextCardPlace(view, place).z; }
    float getNextCardScale(int view, int place) const { return getNextCardPlace(view, place).scale; }
    int getNextCardTag(int view, int entry) const;
    // A desk tile for an entry at a place, unless the entry has one.
    void addThrowCard(int view, std::uint8_t tile, int place, int entry, bool visible);
    // Redraws a view from its list: claimed entries lose their tile, changed ones get a new one, and every shown
    // tile moves to its place among the shown.
    void checkAllDisplayCard(int view);
    void clearRunCard(int view);

    // 0: the model holds a discard not shown yet; 1: both hold the same count above 0 and the same last tile;
    // -1 otherwise.
    int checkPlayerOutCard(int view) const;
    // Copies the model's list of a view; with `redraw` also drops the flying tile and redraws.
    void updatePlayerOutCard(int view, bool redraw);
    // A claim took the view's latest discard: the arrow hides and the view is reloaded from the model.
    void removeClaimed(int view);
    // The newest shown desk tile of a view showing `tile`, marked claimed; null when none.
    eng::Node* takeNewest(int view, std::uint8_t tile);
    // Sets a view's list, its count clamped to the list, and draws its shown entries at once.
    void setEntries(int view, int count, std::span<const DiscardEntry> entries);

    void setCardArrowPostion(int view, eng::Vec2 place);
    void displayCardArrow();
    void clearCardArrow();
    void updateSelCardSameCard(std::uint8_t tile, bool on);
    void clear();

protected:
    // The desk tile of a view at a place, positioned and scaled by the caller; null when it cannot be built.
    virtual eng::RefPtr<DeskTile> makeDeskTile(int view, const DeskPlace& place, std::uint8_t tile) = 0;
    // The tile that flies from the hand to a place, at the start point; null to land at once.
    virtual eng::RefPtr<eng::Sprite> makeFlyingTile(int view, const DeskPlace& place, std::uint8_t tile) = 0;
    // The tile's voice at its discard.
    virtual void playTileVoice(int view, std::uint8_t tile) = 0;
    // The hand model's list of a view: its count (clamped by the caller) and entries; false without a model.
    virtual bool modelEntries(int view, int& count, std::array<DiscardEntry, kMaxDeskEntries>& entries) const = 0;

private:
    void fly(int view, const eng::RefPtr<eng::Sprite>& tile, eng::Vec2 from, const DeskPlace& to);

    DiscardPlaces places_;
    DiscardLook look_;
    std::vector<int> count_;
    std::vector<std::array<DiscardEntry, kMaxDeskEntries>> entries_;
};

// A flight's length by its straight distance.
float flightSecondsByDistance(float distance);

} // namespace hall::mjtable
