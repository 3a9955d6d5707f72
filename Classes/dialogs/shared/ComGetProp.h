// The prop-received celebration over the running scene: a big picture of the prop on a turning light, stars that
// flash and the amount with the prop's name. It closes on the first completed touch or 3 s after it opened, and
// stops the sound it started itself (only that one).
#pragma once

#include <optional>

namespace hall {

class ComGetProp {
public:
    static constexpr int kTag = 2035;
    static constexpr int kZ = 1000;
    static constexpr float kShowSeconds = 3;
    // The sound of a prize arriving.
    inline static const char* const kPrizeEffect = "lob_cs_010";

    // Kinds: 0 gold, 1 phone credit (the amount is in hundredths), 2 to 6 the see-through, loudspeaker, all-ready,
    // block and swap cards; any other kind shows gold.
    enum Kind : int {
        kGold = 0,
        kPhoneCredit = 1,
        kSeeThrough = 2,
        kSpeaker = 3,
        kAllReady = 4,
        kBlock = 5,
        kSwap = 6
    };

    static ComGetProp* getInstance();
    static void desInstance();

    void display(int kind, int amount);
    // Closes the popup (also the 3 s timer's end); `dt` is not read.
    void dismiss(float dt = 0);

    // The effect the popup started and has not stopped yet.
    std::optional<unsigned> getSoundId() const { return soundId_; }

    // The picture, the name picture and the amount shown for a kind.
    struct Look {
        const char* picture;
        const char* name;
        int shown;
    };
    static Look lookOf(int kind, int amount);

private:
    std::optional<unsigned> soundId_;
};

} // namespace hall
