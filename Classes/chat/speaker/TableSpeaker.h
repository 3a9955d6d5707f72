// The loudspeaker ticker of a table: the lobby's loudspeaker lines that arrive while the player takes them, taken one
// at a time (on the mahjong tables every 6 s, shown for 5 s) into a bar near the top, the sender's name coloured by
// the line's class, a known emoji drawn as its picture, and a line too long for the bar scrolled once to its end.
// Each table gives the bar's size, place and width limit, the pace, whether its logic lets the ticker show at the
// moment, and (a subclass) what becomes of a line taken.
#pragma once

#include "net/hub/Protocol.h"
#include "net/store/MessageRecords.h"

#include <eng/base/Geometry.h>
#include <eng/scene/Node.h>

#include <deque>
#include <functional>

namespace hall::chat {

inline constexpr float kSpeakerTimerSeconds = 6;
inline constexpr float kSpeakerShowSeconds = 5;

// Where a table's bar stands, how wide its line may be before it scrolls, and the ticker's pace.
struct SpeakerBarLook {
    eng::Size bar;                             // the ticker and its bar
    eng::Vec2 belowTop;                        // the bar's top-left corner: x, and its distance below the visible top
    float widthLimit = 436;                    // the line's window in the bar
    float textX = 35;                          // where the line starts in the bar
    float timerSeconds = kSpeakerTimerSeconds; // one line taken every so often
    float showSeconds = kSpeakerShowSeconds;   // a line's time before the bar fades
    bool centred = false;                      // the bar is centred across the screen (belowTop.x is then unused)
    bool aboveMiddle = false;                  // belowTop.y is the bar top's height above the visible middle instead
    std::size_t queueLimit = 0;                // a line that finds this many waiting is dropped; 0 for no limit
};

inline constexpr SpeakerBarLook kTournamentSpeakerBar{{480, 28}, {124, 52}, 436};
inline constexpr SpeakerBarLook kSichuanSpeakerBar{{344, 28}, {228, 71}, 300};

class TableSpeaker : public eng::Node {
public:
    enum class Tag : int { Line = 10, Icon = 11, Bar = 6 };
    static constexpr float kTimerSeconds = kSpeakerTimerSeconds;
    static constexpr float kShowSeconds = kSpeakerShowSeconds;
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kHornDelay = 0.1f;
    static constexpr float kScrollDelay = 2;
    static constexpr float kScrollSeconds = 2;
    static constexpr float kTextSize = 16;
    static constexpr std::size_t kShownChars = 80; // a line's content is cut there, on a character boundary
    static constexpr const char* kBarPicture = "game_laba_bg.png";
    static constexpr const char* kIconPicture = "lob_lb_icon.png";
    static constexpr const char* kHornAnimation = "lob_spk_action";

    // Whether the table lets the ticker show a line now; a line taken while it does not is lost.
    using CanDisplay = std::function<bool()>;

    static eng::RefPtr<TableSpeaker> create(const SpeakerBarLook& look, CanDisplay canDisplay) {
        return eng::make<TableSpeaker>(look, std::move(canDisplay));
    }
    // Leaves the message store too: a table taken down without `clear` must not be called on.
    ~TableSpeaker() override;
    using eng::Node::init;
    bool init(const SpeakerBarLook& look, CanDisplay canDisplay);

    void gameSpeakerNotice(CCProtocol* envelope);
    void speakerTimer(float dt);
    // Forgets the waiting lines, stops every timer and leaves the message store.
    void clear();
    void disappear1(); // the bar fades out
    void disappear2(); // the bar hides at once

    std::size_t waiting() const { return queue_.size(); }
    const SpeakerBarLook& look() const { return look_; }

protected:
    // What a line taken off the queue becomes: here, a line in the bar in its class's colours, a player's (every
    // class but 0 and 1) with a colon after the name.
    virtual void takeLine(const SpeakerMsg& line);
    void displayContent(const std::string& name, const std::string& content, eng::Color3B nameColor,
                        eng::Color3B contentColor);

private:
    void initBG();
    eng::Node* bar() const { return getChildByTag(static_cast<int>(Tag::Bar)); }

    SpeakerBarLook look_;
    CanDisplay canDisplay_;
    std::deque<SpeakerMsg> queue_;
    bool observing_ = false;
};

// The tournament table's and the Sichuan table's tickers.
class MatchSpeaker : public TableSpeaker {
public:
    static eng::RefPtr<MatchSpeaker> create(CanDisplay canDisplay) {
        return eng::make<MatchSpeaker>(kTournamentSpeakerBar, std::move(canDisplay));
    }
};

class XLCHSpeaker : public TableSpeaker {
public:
    static eng::RefPtr<XLCHSpeaker> create(CanDisplay canDisplay) {
        return eng::make<XLCHSpeaker>(kSichuanSpeakerBar, std::move(canDisplay));
    }
};

} // namespace hall::chat
