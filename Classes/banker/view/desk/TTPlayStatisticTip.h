// The banners for a banker who pays or takes every area: "banker pays all" flashes in under a star burst and two
// sword strikes cross it, each with its chop, while it beats twice; "banker takes all" swells in under a burst that
// flattens away, with three twinkles on it. Each opens with a cheer or a groan, as the round went for me.
#pragma once

#include <eng/scene/Node.h>

namespace hall::banker {

struct BankerTable;

class TTPlayStatisticTip : public eng::Node {
public:
    enum class Tag : int { Title = 6, Strike = 8, SecondStrike = 9, Burst = 10, Twinkle = 11 };
    enum class Z : int { Title = 6, Burst = 8, Strike = 8, SecondStrike = 9, Twinkle = 1 };
    static constexpr const char* kPaysAll = "ttz_tstp_1.png";
    static constexpr const char* kTakesAll = "ttz_tstp_2.png";
    static constexpr const char* kPaysBurst = "ttz_tstp_star_2.png";
    static constexpr const char* kTakesBurst = "ttz_tstp_star_3.png";
    static constexpr const char* kTwinkle = "ttz_tstp_star_1.png";
    static constexpr const char* kStrike = "ttz_zjtp_right";
    static constexpr const char* kChop = "ttz_tstp_chop";
    static constexpr const char* kWinSound = "ttz_tstp_win";
    static constexpr const char* kLostSound = "ttz_tstp_lost";
    static constexpr float kStrikeRotation = -10, kStrikeScale = 1.38f;
    static constexpr float kFirstStrike = 0.15f, kSecondStrike = 0.25f; // the second after the first
    static constexpr float kTakesAllShown = 1.5f;

    static eng::RefPtr<TTPlayStatisticTip> create(BankerTable& table) { return eng::make<TTPlayStatisticTip>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    void ZJTP_Tip();
    void ZJTS_Tip();
    void clear();

private:
    void strike(bool second);
    void addTwinkles(eng::Node& title);
    eng::Vec2 middle() const;

    BankerTable* table_ = nullptr;
};

} // namespace hall::banker
