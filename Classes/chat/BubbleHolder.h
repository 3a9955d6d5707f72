// The node of a table layer that shows its seat bubbles, one at a time: it builds the bubble of a chat item, keeps
// it for the bubble's time, then lets it go and tells the store, which shows the next. Whether a bubble is on screen
// is the holder's own state, so a holder that goes with its table leaves no store waiting. Each kind of table gives
// the look of its bubbles (a subclass) and where its seats are (a binding).
#pragma once

#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>

#include <functional>
#include <optional>
#include <string>

#include "chat/ChatStore.h"

namespace hall::chat {

// What the bubbles need of their table; any may be left empty (no seats, no voice).
struct BubbleSeats {
    std::function<int(int chair)> view;                           // the seat's view, negative when none
    std::function<std::optional<eng::Vec2>(int view)> headMiddle; // the centre of that seat's head picture
    std::function<bool()> roomVoiceOn;                            // the room lets clips play at the seats
};

class BubbleHolder : public eng::Node, public BubbleShow {
public:
    void setSeats(BubbleSeats seats) { seats_ = std::move(seats); }

    bool showing() const override { return bubble_ != nullptr; }
    void show(const ChatItem& item, std::function<void()> done) override;
    // Takes the bubble down without ending it: nobody is told.
    void clear();
    eng::Node* getBubble() const { return bubble_.get(); }

protected:
    // The bubble of the item and how long it stays, or none for a kind this table does not show (it then still
    // keeps its time, so that the queue drains at the table's pace).
    struct Built {
        eng::RefPtr<eng::Node> bubble;
        float seconds = 0;
    };
    virtual Built build(const ChatItem& item) = 0;
    // The seconds a bubble of the item that drew nothing keeps the holder: those its kind would have stayed.
    virtual float emptySeconds(const ChatItem& item) const = 0;

    int viewOf(int chair) const { return seats_.view ? seats_.view(chair) : -1; }
    std::optional<eng::Vec2> headOf(int view) const;
    // Plays a voice item's clip at the seat, when the room and the player's setting allow it.
    void playClip(const ChatItem& item) const;

private:
    void end();

    BubbleSeats seats_;
    eng::RefPtr<eng::Node> bubble_;
    std::function<void()> done_;
};

} // namespace hall::chat
