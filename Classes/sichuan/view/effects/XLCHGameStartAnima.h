// The opening of a Sichuan hand and the wait before it. While the table looks for players, the matching view shows my
// head with my name and gold, and a searching figure at each empty side. When a hand starts, the start show dims the
// table, brings the players' cards in, crosses two streaks, slams the four name plates together in the middle with
// the words and their light, and flies each head to its seat, where the seats then show the players (2.2 s in all,
// inside the sequencer's 2.5 s step).
#pragma once

#include <eng/scene/Node.h>

#include <array>

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;
struct XLCHPlayerInfo;

class XLCHGameStartAnima : public eng::Node {
public:
    enum Tag : int { kDim = 6, kLineA = 7, kLineB = 8, kCard = 10, kPlate = 20, kWords = 30 }; // card, plate: + view
    enum Z : int { kZDim = 0, kZLines = 1, kZCard = 2, kZPlate = 3, kZLight = 4 };
    static constexpr float kShowSeconds = 2.2f;
    inline static const char* const kStartSound = "xlch/xlch_game_start";

    static eng::RefPtr<XLCHGameStartAnima> create() { return eng::make<XLCHGameStartAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // The logic whose players the show seats (by default the parent layer's).
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }

    void start();
    void pzStart();
    void clear();

    // A seated player's round head with its frame, its name-and-gold panel, and the card of both; none without a
    // player at the view.
    eng::RefPtr<eng::Node> getPlayerHead(int view) const;
    eng::RefPtr<eng::Node> getPlayerInfo(int view) const;
    eng::RefPtr<eng::Node> getStartPlayer(int view) const;
    eng::Vec2 seatPoint(int view) const { return points_[static_cast<std::size_t>(view & 3)]; }

private:
    XLCHGameLogic* logic() const;
    const XLCHPlayerInfo* player(int view) const;
    void displayPlayerHead();
    void displayXX();
    void displayPlayerTable();
    void displayLight();
    void displayLight2();
    void txtTip();
    void playerNew();
    void end();

    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_, start_;
    std::array<eng::Vec2, 4> points_{};
};

} // namespace hall::sichuan
