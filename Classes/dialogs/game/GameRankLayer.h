// The two-player table's rank panel: it slides in from the right edge with the lobby's last top list (wins, top-ups
// or winning hands), shows it for a few seconds and slides out again; a touch outside it sends it away at once. The
// table finds it under its tag to take it away early.
#pragma once

#include "net/records/lobby/LobbyStatus.h"

#include <eng/scene/Scene.h>
#include <eng/ui/TableView.h>

#include <functional>
#include <string>

namespace hall {

// What a list ranks; the top list's "topId" says which (1 wins, 2 top-ups, anything else winning hands).
enum class RankKind { Wins, TopUps, WinningHands };
RankKind rankKindOf(int topId);

// An amount as the panel writes it: below 100000 in full with "," every three digits, then whole units of 10^4
// with "w", from 10^8 whole units of 10^8 with "y".
std::string rankAmountText(long long amount);

// One row of the list, or the player's own entry under it: ground, rank mark, round head in its frame, nickname
// and the kind's value. The three kinds differ only in the value they show.
class GameRankRow : public eng::Node {
public:
    enum class Tag : int { Ground = 1, Rank, RankNumber, Head, HeadFrame, VipBadge, Nickname, GoldIcon, Value };

    static constexpr eng::Size kSize{193, 60};
    static constexpr int kNicknameChars = 5;

    static eng::RefPtr<GameRankRow> create(const RankItem& item, RankKind kind, bool own);
    using eng::Node::init;
    bool init(const RankItem& item, RankKind kind, bool own);

    RankKind getKind() const { return kind_; }
    bool isOwn() const { return own_; }

    // The pictures a row chooses from its record.
    static std::string headPicture(int gender, int faceId);
    static std::string headFrame(int vipKind, int vipLevel);
    // Empty below level 1.
    static std::string vipBadge(int vipLevel);
    static std::string valueText(const RankItem& item, RankKind kind);

private:
    void addRank(int index);
    void addHead(const RankItem& item);
    void addNickname(const std::string& nickname);
    void addValue(const RankItem& item);

    RankKind kind_ = RankKind::Wins;
    bool own_ = false;
};

class GameRankLayer : public eng::Layer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    // The panel's place on the two-player table, and the tags of its parts.
    static constexpr int kTableTag = 27;
    enum class Tag : int { Panel = 100, ListGround = 101, Title = 102, List = 103, OwnEntry = 104 };
    enum class Z : int { Panel = 100 };
    // The panel's slide in or out.
    enum class ActionTag : int { Slide = 1 };

    static constexpr float kPanelWidth = 218, kPanelHeight = 410;
    static constexpr float kPanelDrop = 8; // the panel stands this far below the middle
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kShortDisplaySeconds = 3;
    static constexpr eng::Size kListGroundSize{202, 356};
    static constexpr eng::Vec2 kListGroundAt{109, 16};
    static constexpr eng::Vec2 kTitleAt{109, 380};
    static constexpr eng::Vec2 kOwnEntryAt{101, 6};
    static constexpr eng::Size kListSize{192, 290};
    static constexpr eng::Vec2 kListAt{5, 66};
    static constexpr eng::Size kCellSize{193, 58};
    // The game status in which the panel leaves by itself once its short display is over.
    static constexpr int kLeavingStatus = 1;

    static eng::RefPtr<GameRankLayer> create() { return eng::make<GameRankLayer>(); }
    bool init() override;

    // The two-player game's current status, asked when the short display ends; without a source the panel stays
    // until it is touched outside or dismissed.
    static void setGameStatusSource(std::function<int()> source);

    // True during the first seconds, while the table may not yet take the panel away.
    bool getDisplayShortTime() const { return displayShortTime_; }
    void setDisplayShortTime(bool value) { displayShortTime_ = value; }

    // The row of each kind.
    static eng::RefPtr<GameRankRow> typeWinItem(const RankItem& item, bool own);
    static eng::RefPtr<GameRankRow> typeChargeItem(const RankItem& item, bool own);
    static eng::RefPtr<GameRankRow> typeHuItem(const RankItem& item, bool own);

    eng::Size cellSizeForTable(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    void tableCellTouched(eng::TableView&, eng::TableViewCell&) override {}
    void scrollViewDidScroll(eng::ScrollView&) override {}

    bool onTouchBegan(eng::Touch& touch) override;

    // The short display is over: the flag goes and, in the leaving status, the panel slides out.
    void displayShortTimeEnd(float dt = 0);
    // Stops the timers and takes the panel away at once.
    void dismiss();

    bool isLeaving() const { return leaving_; }

private:
    void initRankLayer();
    void initRankView(eng::Node& listGround);
    eng::RefPtr<GameRankRow> rowFor(const RankItem& item, bool own) const;
    // Slides the panel out and then removes the layer; a second call while it goes does nothing.
    void slideOut();

    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    bool displayShortTime_ = false;
    bool leaving_ = false;
    RankKind kind_ = RankKind::Wins;
    GetTopListRsp list_; // a copy, so that a new answer cannot shift the rows on show
};

} // namespace hall
