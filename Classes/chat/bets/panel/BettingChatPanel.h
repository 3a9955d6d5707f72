// The chat drawer of a betting table: the tables' slide-out chat panel with the room's players in place of the
// phrases. Its chat tab lists the room's history and records voice messages; its players tab lists who is in the
// room with their gold and sends red packets, one share of gold for every player online. The three betting tables
// differ in a few rules (given as data) and in what their logic answers (given as a binding).
#pragma once

#include "chat/bets/panel/RedPacketCheck.h"
#include "chat/panel/ChatPanel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hall::chat {

// A player of the room as the drawer lists them.
struct DrawerPlayer {
    std::int32_t userId = 0;
    std::string name;
    std::int64_t gold = 0;
    bool female = false;
    std::int32_t faceId = 0;
    std::int32_t vipLv = 0;
};

// Which user ids a touched head opens a profile for.
enum class ProfileIds { Any, Positive, NotZero };

// How one betting table's drawer differs.
struct DrawerRules {
    bool zeroAmountRefused = true;     // a room without a share per player refuses red packets at once
    bool playersListEveryPress = true; // else the players list is asked for only when the tab changes to it
    ProfileIds chatHeads = ProfileIds::Positive;
    ProfileIds playerHeads = ProfileIds::Positive;
};

inline constexpr DrawerRules kBankerDrawer{.zeroAmountRefused = false,
                                           .playersListEveryPress = false,
                                           .chatHeads = ProfileIds::Positive,
                                           .playerHeads = ProfileIds::Any};
inline constexpr DrawerRules kWheelDrawer{};
inline constexpr DrawerRules kDiceDrawer{.chatHeads = ProfileIds::NotZero, .playerHeads = ProfileIds::NotZero};

// What the drawer asks of its table; the table's logic outlives the drawer.
struct DrawerTable {
    std::function<std::int32_t()> myUserId;
    std::function<OwnSeat()> ownSeat;
    std::function<std::vector<DrawerPlayer>()> players;
    std::function<RedPacketRoom()> redPacket;
    std::function<std::int32_t()> redPacketShare; // the gold per player the note names
    std::function<bool()> voiceToSpeaker;         // the room sends recognised words as a loudspeaker line too
    std::function<void()> askOnline;
    std::function<void()> askPlayers;
    std::function<void()> sendRedPacket;
    std::function<void(std::string_view)> sendVoiceText;
    std::function<void(std::int32_t userId)> openProfile;
    // The loudspeaker line of recognised words; the lobby's loudspeaker request when empty.
    std::function<void(std::string_view)> sendSpeaker;
};

// The drawer's talk limits: a recording ends by itself after 8 s, and finding the sound already turned down it
// leaves both volumes as they are.
inline constexpr TalkLimits kBettingTalk{.maxRecordSeconds = 8, .leaveQuietVolumes = true};
inline constexpr ChatPanelLook kBettingDrawerLook{.talk = kBettingTalk,
                                                  .restrictedBadge = false,
                                                  .secondCaption = "ttz_talk_txt_02.png",
                                                  .secondCaptionDown = 120,
                                                  .secondListHeight = 334,
                                                  .voiceTextField = 1023,
                                                  .markUnsentVoice = true,
                                                  .slideInAfterClip = false,
                                                  .endTalkOnExit = true};

class BettingChatPanel : public ChatPanel {
public:
    enum class DrawerTag : int { RedPacket = 114, RedPacketNote = 115, HeadArea = 400 /* + the row */ };
    static constexpr eng::Size kPlayerRow{281, 62};
    static constexpr float kRefreshSeconds = 2.0f;
    static constexpr float kNearEnd = 90; // points from the history's end within which it refreshes itself

    static eng::RefPtr<BettingChatPanel> create(const DrawerRules& rules, DrawerTable table, PanelChatStore& store,
                                                TalkDevice& device = voiceKitDevice()) {
        return eng::make<BettingChatPanel>(rules, std::move(table), store, device);
    }
    bool init(const DrawerRules& rules, DrawerTable table, PanelChatStore& store, TalkDevice& device);
    ~BettingChatPanel() override;

    void update(float dt) override;
    bool onTouchBegan(eng::Touch& touch) override;

    // The players list arrived: it is listed again while the players tab shows.
    void refreshPlayerView();
    // The red-packet button: sent, or refused with a toast.
    void sendRedPacket();
    // A touched head: the profile of the row's player, when the table opens one for that id.
    void clickUserCB(std::size_t row);
    const std::vector<DrawerPlayer>& listedPlayers() const { return players_; }
    bool autoRefreshing() const;

protected:
    void initChatLayer() override;
    void setLayerTitle() override;
    void showView() override;
    std::size_t secondRows() const override { return players_.size(); }
    eng::Size secondRowSize() const override { return kPlayerRow; }
    void secondRowTouched(std::size_t row) override;
    void fillPhraseRow(eng::TableViewCell& cell, int row) override;
    void tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) override;
    void tabPressed(Tag tab) override;
    std::int32_t myUserId() const override { return drawer_.myUserId ? drawer_.myUserId() : 0; }

private:
    static PanelTable panelTableOf(const DrawerTable& drawer);
    eng::Node* drawerPart(DrawerTag tag) const;
    void buildRedPacket();
    void autoRefresh();
    bool onHead(eng::TableViewCell& cell, bool chatRow) const;
    void openProfile(std::int32_t userId, ProfileIds test) const;
    void speakerSent(CCProtocol*) {}

    DrawerRules rules_;
    DrawerTable drawer_;
    std::vector<DrawerPlayer> players_; // the room's players as last listed
    eng::Vec2 lastTouch_;
};

// Amounts as the players list shows them: groups of three below 100,000; whole 万 below 10^8; whole 亿 above.
std::string drawerAmount(std::int64_t amount);

} // namespace hall::chat

namespace hall::chat {

// The three tables' drawers: the banker table's, the wheel table's and the dice table's.
template <const DrawerRules& Rules>
class TableDrawer : public BettingChatPanel {
public:
    static eng::RefPtr<TableDrawer> create(DrawerTable table, PanelChatStore& store,
                                           TalkDevice& device = voiceKitDevice()) {
        return eng::make<TableDrawer>(Rules, std::move(table), store, device);
    }
};
using TTNewChatLayer = TableDrawer<kBankerDrawer>;
using BenzChatLayer = TableDrawer<kWheelDrawer>;

class YBaoChatLayer : public TableDrawer<kDiceDrawer> {
public:
    static eng::RefPtr<YBaoChatLayer> create(DrawerTable table, PanelChatStore& store,
                                             TalkDevice& device = voiceKitDevice()) {
        return eng::make<YBaoChatLayer>(kDiceDrawer, std::move(table), store, device);
    }
    // The dice room's players list (3201) was filed by the table's logic: the players tab lists it again.
    void showNoChairPlayer() { refreshPlayerView(); }
};

} // namespace hall::chat
