// The operation banners over the two-player table: when a player claims, declares ting, wins or doubles, a big
// picture of the operation pops, pulses and bursts with a light, particles and a voice line; my own peng and gang
// also raise the dragon banner and shake the table. A double is stamped onto a strip piece by piece instead. A new
// banner always replaces the running one, and every step is an action of this node, so `clear` cuts it off.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <string>

namespace hall::mahjong {

class HandHost;

class MJGamePlayOpTipManage : public eng::Node {
public:
    static constexpr int kDouble = 144; // the double's code beside the operation codes
    enum class Tag : int { Banner = 8, Shadow = 10, Light = 12 };
    enum class Z : int { Strip = 6, Echo = 9, Banner = 10, Shadow = 20, DoubleEcho = 20, White = 30, Light = 40 };
    static constexpr float kOpponentScale = 0.75f, kOpponentDrop = 120;
    static constexpr float kTingMyY = 105, kTingOpponentX = 176, kTingOpponentDrop = 92;
    // The common banner's steps: the pop, the pulse, the burst, and the end of the burst.
    static constexpr float kPop = 0.06f, kPulse = 0.42f, kBurst = 0.7f;
    // The double banner: a step every 0.1 s, the end at 1.2 s mine and 0.8 s the opponent's.
    static constexpr float kDoubleStep = 0.1f, kDoubleEnd = 1.2f, kOpponentDoubleEnd = 0.8f;
    static constexpr float kPieceWidth = 114, kDigitWidth = 74, kDigitHeight = 84;
    inline static const char* const kTingSound = "game_effect_17";
    inline static const char* const kPulseSound = "game_p_tanpai";
    inline static const char* const kStampSound = "game_p_discard";

    static eng::RefPtr<MJGamePlayOpTipManage> create() { return eng::make<MJGamePlayOpTipManage>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* parent) { parent_ = parent; }

    // Starts the banner of an operation for a view; the multiplier counts only for a double.
    void startTip(int view, int operation, int multiplier);
    void clear();
    void displayYan1();
    void displayYan2();
    void displayLong();
    static void nodeClear(eng::Node* node);

    // The pictures of an operation: empty names for a code outside the table.
    static std::string getOpFile(int operation, int view);
    static std::string getShadowFile(int operation);
    static int getLongAlpah(int operation);
    // The digit cells of a double multiplier, and the centres of the double's four pieces on a line of width w.
    static int digitsOf(int multiplier);
    static std::array<float, 4> doublePieceXs(float width, float scale, int multiplier);

    int getView() const { return view_; }
    int getOperation() const { return operation_; }
    eng::Vec2 getEffectPoint() const { return point_; }
    float getEffectScale() const { return scale_; }

private:
    void effectStart();
    void effect1();
    void effect2();
    void jiaBeiStart();
    void jiaBeiStamp(int piece);
    void jiaBeiEcho(int piece);
    void jiaBeiPlayer0();
    void jiaBeiPlayer1();
    eng::RefPtr<eng::Node> makePiece(int piece) const;
    void echo(eng::Node& piece, int z);
    void later(float seconds, void (MJGamePlayOpTipManage::*step)());
    void playLight(eng::Vec2 at, bool restart);
    void playParticle(const char* file, eng::Vec2 at);
    void playVoice() const;

    HandHost* parent_ = nullptr;
    eng::Size size_;
    std::array<eng::Vec2, 2> places_{};
    int view_ = 0;
    int operation_ = 0;
    eng::Vec2 point_;
    float scale_ = 1;
    int multiplier_ = 0;
    std::array<eng::Vec2, 4> pieces_{};
};

} // namespace hall::mahjong
