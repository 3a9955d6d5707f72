// The slide-out chat panel of a mahjong table: at rest only its handle shows at the left edge; a tab on the handle
// slides it out in the chat view (the room's history with heads, bubbles and push-to-talk) or the phrase view (the
// nine canned phrases, each sent as a quick chat when touched). A held talk button records a voice message through
// the voice kit; the clip is listed, uploaded, played back once to its sender and sent to the table. The two-player
// table's panel is the model; the tournament's differs only in its talk limits and the second VIP badge.
#pragma once

#include "chat/panel/PushToTalk.h"
#include "net/hub/Protocol.h"
#include "table/mahjong/protocol/TableRecords.h"

#include <eng/scene/Scene.h>
#include <eng/ui/TableView.h>
#include <voice/VoiceKit.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall::chat {

// A history item as the panel lists it.
struct ChatRowItem {
    enum Type : int { Text = 0, Emoji = 1, Voice = 5 };
    int type = Text;
    int userId = 0;
    int faceId = 0;
    bool female = false;
    int vipLv = 0;
    std::string name;
    std::string roomName; // shown in brackets before the name when not empty
    std::string content;
    std::string time;
    std::string url;       // a voice clip's address
    std::string timeStamp; // a voice clip's path id as decimal text
    std::string path;      // the local file of an own clip
};

// The own voice message filed before its text is known.
struct OwnVoiceItem {
    int userId = 0;
    int chair = -1;
    int faceId = 0;
    bool female = false;
    int vipLv = 0;
    std::string name;
    std::string content;
    std::string timeStamp;
    std::string url;
    std::string path;
};

// What the panel needs of the table's chat store.
class PanelChatStore {
public:
    virtual ~PanelChatStore() = default;
    virtual std::vector<ChatRowItem> getRoomChatItems() const = 0;
    virtual void setVKMsgLayer(const OwnVoiceItem& item) = 0;
    // The own item of the clip `pathId` gets its address and recognised text.
    virtual void freshRoomChatData(const std::string& pathId, const std::string& url, const std::string& text) = 0;
};

// A 48 × 48 head of a listed player: the photo or stock face, its frame and the VIP badge.
eng::RefPtr<eng::Node> chatHead(const ChatRowItem& item, bool restrictedBadge,
                                const std::string& framePicture = "game_user_head_box_1.png");

// The own seat as the table shows it.
struct OwnSeat {
    int faceId = 0;
    bool female = false;
    int vipLv = 0;
    std::string nickname;
};

// What the panel needs of the table: my record, the room's chat settings, my seat, and the two requests.
struct PanelTable {
    std::function<mjtable::LoginSuccess()> myGameInfo;
    std::function<std::optional<mjtable::RoomConfig>()> roomConfig;
    std::function<int()> myChair;
    std::function<OwnSeat()> ownSeat;
    std::function<void(std::int32_t index)> sendQuickChat;
    std::function<void(std::string_view voiceText)> sendVoiceText;
    // Recognised words also go out as a loudspeaker line, when the room says so; empty where tables never do.
    std::function<void(std::string_view words)> sendSpeaker;
};

// How one table's panel differs.
struct ChatPanelLook {
    TalkLimits talk = kTwoPlayerTalk;
    bool restrictedBadge = true; // the restricted display mode lays a second badge on the VIP one
    int firstView = 0;           // the view shown at creation: 0 chat, 1 phrases
    // The phrases' text keys, numbered from 1, by the own player's gender.
    const char* malePhrases = "game_boy_chat_txt_%d";
    const char* femalePhrases = "game_girl_chat_txt_%d";
    // The second tab: its caption, how far below the captions' top it hangs, and the height of its list's frame.
    const char* secondCaption = "ttz_talk_txt_04.png";
    float secondCaptionDown = 126;
    float secondListHeight = 400;
    // The voice message's text field, as the table's receivers read it.
    std::size_t voiceTextField = 1024;
    // A clip that could not be sent shows so in the history, in place of its words.
    bool markUnsentVoice = false;
    // A recorded clip, once listed, slides the panel in (else the history shows it where it is).
    bool slideInAfterClip = true;
    // Leaving the screen stops a recording still running and turns the sound back up.
    bool endTalkOnExit = false;
    // Any touched history row stops the clip playing, a row without a clip too (else only a row with a clip does,
    // as it starts its own).
    bool everyRowStopsPlay = false;
};

inline constexpr ChatPanelLook kTwoPlayerPanel{};
inline constexpr ChatPanelLook kTournamentPanel{
    .talk = kTournamentTalk, .restrictedBadge = false, .everyRowStopsPlay = true};
inline constexpr ChatPanelLook kSichuanPanel{.talk = kSichuanTalk,
                                             .restrictedBadge = false,
                                             .firstView = 1,
                                             .malePhrases = "xlch_com_chat_txt_%d",
                                             .femalePhrases = "xlch_com_chat_txt_%d",
                                             .everyRowStopsPlay = true};

class ChatPanel : public eng::Layer,
                  public eng::TableViewDataSource,
                  public eng::TableViewDelegate,
                  public VoiceKit::VKListern::VKStopRecordListern,
                  public VoiceKit::VKListern::VKFinishSpeechListern,
                  public VoiceKit::VKListern::VKFinishPlayListern,
                  public VoiceKit::VKListern::VKUpLoadFileListern,
                  public VoiceKit::VKListern::VKDownLoadFileListern,
                  public VoiceKit::VKListern::VKRecordVoiceListern {
public:
    enum class Tag : int {
        Root = 100,
        Body = 101,
        Handle = 102,
        ListFrame = 103,
        ChatList = 104,
        PhraseList = 105,
        TabLabels = 106,
        ChatLabel = 107,
        ChatArrow = 108,
        PhraseLabel = 109,
        PhraseArrow = 110,
        ChatTab = 111,
        PhraseTab = 112,
        TalkButton = 113,
        Recording = 116,
        RecordingMic = 117,
        RecordingLevel = 118,
        RecordingSeconds = 119,
        VoiceIcon = 120,
        PhraseButton = 200, // + the row
    };
    enum OutFlag : int { In = 0, Out = 1 };
    enum CurState : int { ChatView = 0, PhraseView = 1 };
    enum ViewState : int { Idle = 0, ReloadAsked = 1, SlideAsked = 2, Sliding = 3 };

    static constexpr float kShownHandle = 34;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kPhrases = 9;
    static constexpr int kFirstPhraseIndex = 51;
    static constexpr int kToastSize = 22;
    static constexpr eng::Size kChatRow{288, 94};
    static constexpr eng::Size kPhraseRow{292, 56};
    static constexpr const char* kRecognising = "正在识别语音...";
    static constexpr const char* kVoiceUnsent = "语音发送失败";

    static eng::RefPtr<ChatPanel> create(const ChatPanelLook& look, PanelTable table, PanelChatStore& store,
                                         TalkDevice& device = voiceKitDevice()) {
        return eng::make<ChatPanel>(look, std::move(table), store, device);
    }
    ~ChatPanel() override;
    using eng::Layer::init;
    bool init(const ChatPanelLook& look, PanelTable table, PanelChatStore& store, TalkDevice& device);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    // The two tabs; `tab` is Tag::ChatTab or Tag::PhraseTab.
    void clickMenuBack(Tag tab);
    // The chat list is listed again on the next frame, when it shows and nothing else is under way.
    void refreshChatView();
    // Opens the panel (the table's chat button).
    void display();
    // The phrase of a row of the phrase view is sent, or refused with a toast.
    void sendPhrase(int row);
    // A history row touched: its clip plays.
    void playRow(std::size_t row);
    // Stops every timer and leaves the voice kit (the table ends).
    void clear();
    void appPause(CCProtocol* notice);
    void recodingTimer(float dt);

    int getOutFlag() const { return outFlag_; }
    int getCurState() const { return curState_; }
    int getViewState() const { return viewState_; }
    int getRecodeState() const { return static_cast<int>(talk_->state()); }
    int getRecodeTimerCnt() const { return talk_->seconds(); }
    float getSaveMusicVolume() const { return talk_->savedMusic(); }
    float getSaveEffectVolume() const { return talk_->savedEffect(); }
    std::uint64_t getCurPathId() const { return curPathId_; }

    void onStopRecordListern(VoiceKit::RecordStopNotify* notify) override;
    void onFinishSpeechListern(VoiceKit::SpeechStopRespond* respond) override;
    void onFinishPlayListern(VoiceKit::StartPlayVoiceRespond* respond) override;
    void onUpLoadFileListern(VoiceKit::UpLoadFileRespond* respond) override;
    void onDownLoadFileListern(VoiceKit::DownLoadFileRespond* respond) override;
    void onRecordVoiceListern(VoiceKit::RecordVoiceNotify* notify) override;

    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::Size cellSizeForTable(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    void tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) override;

    // The node that slides, and the panel's parts by their two-player tags (a table with its own layout maps them to
    // its own nodes).
    virtual eng::Node* root() const { return getChildByTag(static_cast<int>(Tag::Root)); }
    virtual eng::Node* part(Tag tag) const;

protected:
    // --- what a table with its own layout overrides ---
    virtual void initChatLayer();
    virtual void setLayerTitle();
    // The view of `curState` is built again.
    virtual void showView();
    virtual float slideDistance() const;
    virtual void setTalkPicture(bool pressed);
    virtual void showRecording();
    // The row's voice icon when its item is a voice message.
    virtual eng::RefPtr<eng::Node> fillChatRow(eng::TableViewCell& cell, const ChatRowItem& item);
    virtual void fillPhraseRow(eng::TableViewCell& cell, int row);
    // The second tab's list: its rows, their size, a touched row, and what a press on the tab asks first.
    virtual std::size_t secondRows() const { return kPhrases; }
    virtual eng::Size secondRowSize() const { return kPhraseRow; }
    virtual void secondRowTouched(std::size_t row) { sendPhrase(static_cast<int>(row)); }
    virtual void tabPressed(Tag /*tab*/) {}
    virtual std::int32_t myUserId() const { return table_.myGameInfo ? table_.myGameInfo().userId : 0; }
    // The second list is listed again on the next frame, unless the panel slides.
    void askReload() {
        if (!sliding()) viewState_ = ReloadAsked;
    }
    void askSlideIn();
    bool sliding() const { return viewState_ == Sliding; }
    const PanelTable& panelTable() const { return table_; }
    PanelChatStore& chatStore() const { return *store_; }
    // The chat or phrase list (`which`) under `nodeTag` in `parent`, made the first time; reloaded (the chat list on
    // its newest rows).
    eng::TableView& showList(eng::Node& parent, Tag which, int nodeTag, eng::Size size, eng::Vec2 at, int z);
    bool isPhraseList(const eng::TableView& table) const { return &table == part(Tag::PhraseList); }
    bool isOwn(const ChatRowItem& item) const;
    // A history row's 48 × 48 head with its frame and VIP badge, and its title "[room] name time", both hung from
    // the row's top at their x (by their right corner for my own items); the title, for what goes below it.
    eng::Node& addHeadAndTitle(eng::TableViewCell& cell, const ChatRowItem& item, float headX, float titleX);
    std::string phraseText(int number) const;
    const ChatPanelLook& look() const { return look_; }
    const std::vector<ChatRowItem>& listedRows() const { return rows_; }
    eng::Size visibleSize() const { return visible_; }

private:
    void buildHandle(eng::Node& root);
    void startSlide();
    void slideEnded();
    // While the panel is in, its body and list lie off the screen: they are hidden so that they cost no drawing.
    void setTucked(bool tucked);
    void removeRecording();
    void addVoiceListern();
    void delVoiceListern();
    void playClip(const std::string& path, const std::string& url, std::uint64_t pathId);
    bool hits(Tag tag, const eng::Touch& touch) const;

    ChatPanelLook look_;
    PanelTable table_;
    PanelChatStore* store_ = nullptr;
    std::optional<PushToTalk> talk_;
    int outFlag_ = In;
    int curState_ = ChatView;
    int viewState_ = Idle;
    std::uint64_t curPathId_ = ~std::uint64_t{0};
    eng::Size visible_;
    std::vector<ChatRowItem> rows_;                // the history as last listed
    std::vector<eng::RefPtr<eng::Node>> rowIcons_; // the voice icon of each listed row, or null
};

// The two-player table's and the tournament table's panels.
class MJNewChatLayer : public ChatPanel {
public:
    static eng::RefPtr<MJNewChatLayer> create(PanelTable table, PanelChatStore& store) {
        return eng::make<MJNewChatLayer>(kTwoPlayerPanel, std::move(table), store, voiceKitDevice());
    }
};
class MatchChatLayer : public ChatPanel {
public:
    static eng::RefPtr<MatchChatLayer> create(PanelTable table, PanelChatStore& store) {
        return eng::make<MatchChatLayer>(kTournamentPanel, std::move(table), store, voiceKitDevice());
    }
};

} // namespace hall::chat
