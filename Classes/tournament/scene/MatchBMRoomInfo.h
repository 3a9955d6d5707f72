// The registration hall's grade panel: the crest with my grade's board (the boards of the grades I gave up rolling
// down to it first), the champion's phone-credit prize under its turning light and stars, the entry gold of my
// current grade and the sign-up button with its shine. It is redrawn when my grade arrives; the sign-up goes through
// the hall's checks.
#pragma once

#include <eng/scene/Node.h>

namespace hall::tournament {

class MatchBMLayer;

class MatchBMRoomInfo : public eng::Node {
public:
    enum Tag : int { kBackground = 5, kTitle = 6, kEntryGold = 7, kSignUp = 10 };
    static constexpr int kFirstBoard = 10; // board i of a roll, in the crest
    enum Z : int {
        kWing = 0,
        kBoardZ = 1,
        kCrest = 2,
        kBackgroundZ = 2,
        kLight = 3,
        kTitleZ = 6,
        kPrizeZ = 8,
        kEntryGoldLine = 8,
        kButton = 10
    };
    static constexpr const char* kCrestPicture = "match_bm_bg1c.png";
    static constexpr const char* kWingPicture = "match_bm_bg1b.png";
    static constexpr const char* kBoardPicture = "match_bm_bg1d.png";
    static constexpr const char* kBackgroundPicture = "match_bm_bg1a.png";
    static constexpr const char* kLightPicture = "cq_dh_05.png";
    static constexpr const char* kPrizeIcon = "com_icon_big_hf.png";
    static constexpr const char* kStarPicture = "com_icon_star.png";
    static constexpr const char* kPrizeCaption = "match_bm_txt_1.png"; // before the prize
    static constexpr const char* kPrizeUnit = "match_cg_7.png";        // after it
    static constexpr const char* kPrizeFont = "fonts/match_cg_8.png";
    static constexpr int kPrizeGlyphW = 26, kPrizeGlyphH = 31;
    static constexpr const char* kButtonPicture = "match_bm_bt_1.png";
    static constexpr const char* kShinePicture = "lob_ksks_anim_6_3.png";
    static constexpr const char* kEntryGoldFont = "fonts/match_bm_txt_7.png";
    static constexpr int kEntryGoldGlyphW = 12, kEntryGoldGlyphH = 11;
    static constexpr const char* kEntryGoldCaption = "match_bm_txt_6.png"; // written after the entry gold
    static constexpr const char* kBoardFont = "fonts/match_pz_qzw_10.png";
    static constexpr int kBoardGlyphW = 25, kBoardGlyphH = 27;
    static constexpr const char* kTurnSound = "match_bm_room_turn";
    static constexpr float kButtonDrop = 116;    // the button's top below the middle
    static constexpr float kEntryGoldDrop = 100; // the entry gold line's middle below it
    static constexpr float kBoardTop = 27;       // a board's top in the crest
    static constexpr float kBoardRollTop = 55;   // where the next board comes in from
    static constexpr float kStepSeconds = 0.5f, kFastStepSeconds = 0.35f;
    static constexpr int kFastRollBoards = 5; // more boards than this roll at the fast step
    static constexpr int kPhoneCreditUnit = 100;

    static eng::RefPtr<MatchBMRoomInfo> create(MatchBMLayer* hall);
    bool init() override;

    MatchBMLayer* getParentLayer() const { return hall_; }
    void setParentLayer(MatchBMLayer* hall) { hall_ = hall; }

    // My grade has arrived: its entry gold line and its board, rolled down to from the grade I gave up at.
    void displayRoomNum();
    void menuBM();
    // One turn of the roll: the shown board shrinks away and the next grade's comes down in its place.
    void gradeRoll(eng::Node* holder);
    // A board showing the grade (grades past 9 as "0").
    eng::RefPtr<eng::Node> getRoomNumBoard(int grade) const;
    // A board of my current grade dropping into the crest.
    void gradeNew(eng::Node* holder);

    int boardCount() const { return boards_; }
    int rollIndex() const { return rollIndex_; }
    float stepTime() const { return stepTime_; }
    eng::Node* titleHolder() const { return getChildByTag(kTitle); }

private:
    void addTitle();
    void addBackground();
    void addPrize();
    void addSignUpButton();
    void showEntryGold(std::int64_t entryGold);
    void showBoards(int current, int before);

    MatchBMLayer* hall_ = nullptr;
    eng::Size visible_;
    int gradeBefore_ = 0, grade_ = 0, boards_ = 0, rollIndex_ = 0;
    float stepTime_ = kStepSeconds;
};

} // namespace hall::tournament
