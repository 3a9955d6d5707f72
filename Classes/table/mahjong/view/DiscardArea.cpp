// The discard area: place tables, flights, the arrow, reconciling with the hand model.
#include "table/mahjong/view/DiscardArea.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include <algorithm>

#include "utils/audio/Audio.h"

namespace hall::mjtable {

namespace {
// Keeps a list of discards per view and draws it as child tiles found again by tag. A throw places
// a hidden tile at the next place, records the entry, and sends a separate flying tile along a
// curve; throwEnd then drops the flying tile and redraws the view from the list. An entry's index
// fixes its tag, while its rank among the unclaimed entries fixes its place, so tiles close up
// after a claim without changing tags. setLayout has to come first, since it sizes the per-view
// lists that the other methods index.
constexpr float kArrowFadeIn = 0.4f;
constexpr float kArrowBob = 10, kArrowBobSeconds = 0.5f;
// Keeps a count from the model or a caller within the fixed entry arrays, so loops up to count_
// stay in bounds.
constexpr int clampCount(int count) { return std::clamp(count, 0, kMaxDeskEntries); }
} // namespace

float flightSecondsByDistance(float distance) {
    // The limits are exclusive: a distance of exactly 450 falls to the next step and takes 0.35
    // seconds.
    if (distance > 450) return 0.38f;
    if (distance > 400) return 0.35f;
    if (distance > 300) return 0.3f;
    if (distance > 200) return 0.25f;
    return 0.2f;
}

DeskPlace DiscardPlaces::at(int view, int place) const {
    if (view < 0 || view >= viewCount() || place < 0) return {};
    const View& v = views[static_cast<std::size_t>(view)];
    if (v.places.empty()) return {};
    const int n = static_cast<int>(v.places.size());
    // With 20 places, place 43 is layer 2, index 3: the fourth place, raised by twice the lift and
    // twice layerZ.
    const int layer = place / n;
    DeskPlace result = v.places[static_cast<std::size_t>(place % n)];
    result.point += v.layerLift * static_cast<float>(layer);
    result.z += v.layerZ * layer;
    return result;
}

void DiscardArea::setLayout(DiscardPlaces places, DiscardLook look) {
    places_ = std::move(places);
    look_ = std::move(look);
    // One look per view, so look_.views can be indexed by any view that passes isView; views
    // without a look get the default flight.
    look_.views.resize(places_.views.size());
    count_.assign(places_.views.size(), 0);
    entries_.assign(places_.views.size(), {});
}

const DiscardEntry& DiscardArea::getRecord(int view, int entry) const {
    // Static because a reference is returned; it stands in for any view or entry out of range.
    static const DiscardEntry none;
    if (!isView(view) || entry < 0 || entry >= kMaxDeskEntries) return none;
    return entries_[static_cast<std::size_t>(view)][static_cast<std::size_t>(entry)];
}

int DiscardArea::getDisplayCardNum(int view) const {
    if (!isView(view)) return 0;
    int shown = 0;
    for (int i = 0; i < count_[view]; ++i) {
        const DiscardEntry& entry = entries_[view][i];
        // The sum is also the place index of the next discard: with three entries, one of them
        // claimed, the next tile goes to place 2.
        shown += entry.tile != 0 && !entry.claimed;
    }
    return shown;
}

int DiscardArea::getNextCardTag(int view, int entry) const {
    // Children are looked up by tag alone, so the 30 tags from a view's firstTag must not meet
    // another view's, a flying tag or the arrow's.
    return isView(view) ? look_.views[view].firstTag + entry : -1;
}

void DiscardArea::addThrowCard(int view, std::uint8_t tile, int place, int entry, bool visible) {
    const int tag = getNextCardTag(view, entry);
    // An entry that already has a tile keeps it; checkAllDisplayCard removes a wrong tile before
    // it calls here.
    if (tag < 0 || entry < 0 || entry >= kMaxDeskEntries || getChildByTag(tag)) return;
    const DeskPlace at = places_.at(view, place);
    eng::RefPtr<DeskTile> card = makeDeskTile(view, at, tile);
    if (!card) return;
    card->setFinalPosition(at.point);
    if (at.scale != 1) card->setScale(at.scale);
    card->setVisible(visible);
    addChild(card, at.z, tag);
}

void DiscardArea::checkAllDisplayCard(int view) {
    if (!isView(view)) return;
    int shown = 0;
    for (int i = 0; i < count_[view]; ++i) {
        const DiscardEntry& entry = entries_[view][i];
        const int tag = getNextCardTag(view, i);
        auto* card = getChildByTag<DeskTile>(tag);
        // Claimed and empty entries do not advance `shown`, so the tiles after them move up one
        // place.
        if (entry.tile == 0 || entry.claimed) {
            if (card) removeChild(card);
            continue;
        }
        if (card && card->getCardData() != entry.tile) {
            removeChild(card);
            card = nullptr;
        }
        if (!card) {
            addThrowCard(view, entry.tile, shown, i, true);
        } else {
            // The tile may have been added hidden for a flight, or its rank may have changed, so
            // place, visibility and z-order are all set again.
            const DeskPlace at = places_.at(view, shown);
            card->setFinalPosition(at.point);
            card->setVisible(true);
            reorderChild(card, at.z);
        }
        ++shown;
    }
    // Clears tiles left behind when the list has become shorter, for example after a reload from
    // the model.
    for (int i = count_[view]; i < kMaxDeskEntries; ++i) removeChildByTag(getNextCardTag(view, i));
}

void DiscardArea::clearRunCard(int view) {
    if (isView(view)) removeChildByTag(look_.views[view].flyingTag);
}

void DiscardArea::fly(int view, const eng::RefPtr<eng::Sprite>& tile, eng::Vec2 from, const DeskPlace& to) {
    const DiscardFlight& flight = look_.views[view];
    // The middle point lies a fifth of the way across and four fifths of the way up: flying from
    // (0, 0) to (100, 200) it is (20, 160).
    const eng::BezierPath path{
        from, eng::Vec2(from.x + (to.point.x - from.x) / 5, from.y + 4 * (to.point.y - from.y) / 5), to.point};
    const float seconds =
        flight.fixedSeconds > 0 ? flight.fixedSeconds : flightSecondsByDistance(from.distance(to.point));
    tile->setPosition(from);
    addChild(tile, to.z, flight.flyingTag);
    eng::RefPtr<eng::FiniteTimeAction> motion =
        eng::Ease::create(eng::BezierTo::create(seconds, path), eng::EaseCurve::In, flight.easeRate);
    // The scaling runs beside the curve for the same time, so the tile reaches its end scale as it
    // lands.
    if (flight.endScale != 1) motion = eng::Spawn::create(motion, eng::ScaleTo::create(seconds, flight.endScale));
    tile->runAction(eng::Sequence::create(motion, eng::CallFunc::create(this, [this, view] { throwEnd(view); })));
}

void DiscardArea::throwToDesk(int view, std::uint8_t tile, eng::Vec2 from) {
    if (!isView(view)) return;
    const DiscardFlight& flight = look_.views[view];
    // Both flights of a view would share one flying tag, so the earlier tile goes before a new one
    // starts.
    clearRunCard(view);
    if (flight.appendsLocally && count_[view] >= kMaxDeskEntries) return;
    // Place and entry index are taken before the list grows; afterwards both would point one past
    // this discard.
    const int place = getDisplayCardNum(view);
    const DeskPlace target = places_.at(view, place);
    // Added hidden under the flying tile's target; the redraw in throwEnd makes it visible.
    addThrowCard(view, tile, place, count_[view], false);
    setCardArrowPostion(view, target.point);
    if (flight.arrowAtOnce) displayCardArrow();
    if (flight.appendsLocally)
        entries_[view][count_[view]++] = {tile, false};
    else
        updatePlayerOutCard(view, false);
    if (eng::RefPtr<eng::Sprite> flying = makeFlyingTile(view, target, tile))
        fly(view, flying, from, target);
    else
        throwEnd(view);
    playTileVoice(view, tile);
}

void DiscardArea::throwEnd(int view) {
    displayCardArrow();
    clearRunCard(view);
    checkAllDisplayCard(view);
    Audio::getInstance()->playEffect("game_p_discard");
}

int DiscardArea::checkPlayerOutCard(int view) const {
    int model = 0;
    std::array<DiscardEntry, kMaxDeskEntries> entries{};
    if (!isView(view) || !modelEntries(view, model, entries)) return -1;
    model = clampCount(model);
    if (count_[view] < model) return 0;
    // Two empty lists give -1, not 1, as there is no last tile to compare.
    if (count_[view] == model && model > 0 && entries_[view][model - 1].tile == entries[model - 1].tile) return 1;
    return -1;
}

void DiscardArea::updatePlayerOutCard(int view, bool redraw) {
    if (!isView(view)) return;
    int model = 0;
    std::array<DiscardEntry, kMaxDeskEntries> entries{};
    // Without a model the view's own list stays as it is, and a requested redraw uses that list.
    if (modelEntries(view, model, entries)) {
        count_[view] = clampCount(model);
        entries_[view] = entries;
    }
    if (!redraw) return;
    clearRunCard(view);
    checkAllDisplayCard(view);
}

void DiscardArea::removeClaimed(int view) {
    clearCardArrow();
    updatePlayerOutCard(view, true);
}

eng::Node* DiscardArea::takeNewest(int view, std::uint8_t tile) {
    if (!isView(view) || tile == 0) return nullptr;
    // Searches from the newest entry back, so with equal tiles at entries 2 and 5 the one at 5 is
    // taken. The node stays a child until the next redraw removes it as claimed.
    for (int i = count_[view] - 1; i >= 0; --i) {
        DiscardEntry& entry = entries_[view][i];
        if (entry.claimed || entry.tile != tile) continue;
        if (auto* card = getChildByTag<DeskTile>(getNextCardTag(view, i)); card && card->getCardData() == tile) {
            entry.claimed = true;
            return card;
        }
    }
    return nullptr;
}

void DiscardArea::setEntries(int view, int count, std::span<const DiscardEntry> entries) {
    if (!isView(view)) return;
    entries_[view] = {};
    // The count is held to both the 30 entries and the length of the span, so no entry beyond the
    // given ones is drawn.
    const int n = std::min(clampCount(count), static_cast<int>(entries.size()));
    std::copy_n(entries.begin(), std::min<std::size_t>(entries.size(), kMaxDeskEntries), entries_[view].begin());
    count_[view] = n;
    int shown = 0;
    for (int i = 0; i < n; ++i) {
        const DiscardEntry& entry = entries_[view][i];
        if (entry.tile == 0 || entry.claimed) continue;
        addThrowCard(view, entry.tile, shown++, i, true);
    }
}

void DiscardArea::setCardArrowPostion(int view, eng::Vec2 place) {
    if (!isView(view)) return;
    // One arrow serves all views and is made on first use; without its picture the throw goes on
    // with no arrow.
    auto* arrow = getChildByTag<eng::Sprite>(look_.arrowTag);
    if (!arrow) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName(look_.arrowFrame);
        if (!made) return;
        made->setAnchorPoint({0.5f, 0});
        addChild(made, look_.arrowZ, look_.arrowTag);
        arrow = made.get();
    }
    arrow->setPosition(place + look_.views[view].arrowOffset);
    arrow->setScale(look_.views[view].arrowScale);
    // Ends the bobbing at the former place, which would otherwise go on moving the arrow from its
    // new position.
    arrow->stopAllActions();
    arrow->setVisible(false);
}

void DiscardArea::displayCardArrow() {
    auto* arrow = getChildByTag<eng::Sprite>(look_.arrowTag);
    if (!arrow) return;
    arrow->stopAllActions();
    arrow->setOpacity(0);
    arrow->setVisible(true);
    arrow->runAction(
        eng::Sequence::create(eng::FadeTo::create(kArrowFadeIn, 255), eng::CallFunc::create(arrow, [arrow] {
                                  // The bob starts after the fade-in and goes 10 down and 10 up,
                                  // so repeating it does not let the arrow drift.
                                  arrow->runAction(eng::RepeatForever::create(
                                      eng::Sequence::create(eng::MoveBy::create(kArrowBobSeconds, {0, -kArrowBob}),
                                                            eng::MoveBy::create(kArrowBobSeconds, {0, kArrowBob}))));
                              })));
}

void DiscardArea::clearCardArrow() {
    if (eng::Node* arrow = getChildByTag(look_.arrowTag)) {
        arrow->stopAllActions();
        arrow->setVisible(false);
    }
}

void DiscardArea::updateSelCardSameCard(std::uint8_t tile, bool on) {
    for (int view = 0; view < places_.viewCount(); ++view)
        for (int i = 0; i < count_[view]; ++i)
            if (auto* card = getChildByTag<DeskTile>(getNextCardTag(view, i)))
                card->changeSelOnDeskCardStatus(tile, on);
}

void DiscardArea::clear() {
    std::fill(count_.begin(), count_.end(), 0);
    std::fill(entries_.begin(), entries_.end(), std::array<DiscardEntry, kMaxDeskEntries>{});
    // Takes the arrow and any flying tile too; setCardArrowPostion makes a new arrow at the next
    // throw, and the layout stays.
    removeAllChildren();
}

} // namespace hall::mjtable
