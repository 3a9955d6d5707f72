// The dice of the Sichuan deal: the tray under a glass dome in the middle of the table, in which both dice circle,
// tumble and come to rest showing the two values of the deal record. The dice keep their last faces between
// throws; a throw with a value outside 1 to 6 is dropped and leaves them as they were.
#pragma once

#include <eng/scene/Node.h>

#include <optional>
#include <string>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDiceAnima : public eng::Node {
public:
    enum Tag : int { kTray = 101, kFirst = 102, kSecond = 103, kDome = 104 };
    enum Z : int { kZTray = 1, kZDie = 2, kZDome = 3 };
    static constexpr int kTumbles = 2;
    static constexpr float kTrayLift = 56;
    inline static const char* const kSound = "xlch/xlch_card_dice";
    inline static const char* const kTumble = "ThrowDiceAnim";

    static eng::RefPtr<XLCHDiceAnima> create() { return eng::make<XLCHDiceAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // Throws both dice; about two seconds. Returns at once.
    void throwDiceStart(int first, int second);
    // A point of the throw's path, given from the top of the 450-high design, on this table.
    eng::Vec2 changePoint(float x, float yFromTop) const { return {x, centre_.y + 225 - yFromTop}; }

private:
    void throwDie(int tag, int value);

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_;
};

} // namespace hall::sichuan
