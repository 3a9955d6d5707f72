// The two checks at the end of a Sichuan hand, each a caption, a mark at every seat it catches, a sound by my own
// result and, a second later, that check's gold changes: the flower-pig check (a player still holding the suit he
// declared missing, gold kind 32) and the not-ready check (a player without a ready hand, gold kind 64). The marks
// stay until the next check or the hand's clear.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>

#include "sichuan/rules/Operations.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameEndAnima : public eng::Node {
public:
    static constexpr std::uint32_t kFlowerPigKind = 32, kNotReadyKind = 64;
    static constexpr float kGoldDelay = 1;
    // Children by tag.
    static constexpr int kCaptionTag = 6;
    inline static const char* const kNotReadyCaption = "xlch_game_dis_text_cdj.png";
    inline static const char* const kFlowerPigCaption = "xlch_game_dis_text_chz.png";
    inline static const char* const kPig = "chahuazhu_04.png";
    inline static const char* const kPigAnimation = "game_end_chahuazhu";
    inline static const char* const kPigStamp = "xlch_game_dis_text_chz_b.png";
    inline static const char* const kNotReadyStamp = "xlch_game_dis_text_cdj_b.png";
    inline static const char* const kCheckSound = "xlch/xlch_check_zhu_jiao";
    inline static const char* const kStampSound = "xlch/xlch_cha_dajiao_action";
    inline static const char* const kGainSound = "xlch/xlch_huazhu_add_gold";
    inline static const char* const kLossSound = "xlch/xlch_huazhu_sub_gold";

    static eng::RefPtr<XLCHGameEndAnima> create() { return eng::make<XLCHGameEndAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // The logic whose kept hand-end record names the seats caught and whose gold table gives my result.
    void setGameLogic(const XLCHGameLogic* logic) { logic_ = logic; }

    // The flower-pig check ("cha hua zhu") and the not-ready check ("cha da jiao").
    void showChaHuaZhu();
    void showChaDaJiao();
    void clear();

    // The caption of a check (true: the not-ready check), and the marks at a view.
    void txtDisplay(bool notReady);
    void pigDisplay(int view);
    void stampDisplay(int view);
    // The gold changes of each check, and the sound of a not-ready stamp.
    void displayGoldChangeHuaZhu();
    void displayGoldChangeDaJiao();
    void playDaJiaoEffect();

    eng::Vec2 getPigPosition(int view) const { return pigPos_[static_cast<std::size_t>(view & (kSeats - 1))]; }
    eng::Vec2 getStampPosition(int view) const { return stampPos_[static_cast<std::size_t>(view & (kSeats - 1))]; }

private:
    // The seats a check catches (true for the not-ready check), by view, from the kept hand-end record.
    std::array<bool, kSeats> caught(bool notReady) const;
    void playResultSound(std::uint32_t kind) const;
    void runCheck(bool notReady);

    XLCHGameLayer* parent_ = nullptr;
    const XLCHGameLogic* logic_ = nullptr;
    eng::Size visible_;
    std::array<eng::Vec2, kSeats> pigPos_{};
    std::array<eng::Vec2, kSeats> stampPos_{};
};

} // namespace hall::sichuan
