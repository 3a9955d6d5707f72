// The banker table's older chat panel, which no screen opens today: a framed box with the nine phrases, the emoji
// grid and the room's history, a text entry (whose next text may go out as a loudspeaker line) and a talk button
// that records through the phone's own recorder. It sends the table's quick chat, typed text and raw voice.
#pragma once

#include "chat/panel/ChatPanel.h"

#include <eng/ui/EditBox.h>
#include <eng/ui/ScrollView.h>

#include <optional>
#include <string>

namespace hall::chat {

// The room's chat settings the panel checks.
struct OlderChatRoom {
    bool quickOpen = false;
    bool typedOpen = false;
    std::int32_t quickMinGold = 0, typedMinGold = 0;
    std::int32_t quickMinGems = 0, typedMinGems = 0;
};

enum class OlderChatKind { Quick, Typed };

// The toast that refuses a quick chat or a typed text, or none when it may go.
std::optional<std::string> olderChatRefusal(OlderChatKind kind, const std::optional<OlderChatRoom>& room,
                                            std::int64_t gold, std::int32_t gems);
// The first `characters` whole characters of a text.
std::string firstCharacters(const std::string& text, std::size_t characters);

// The phone's recorder of raw clips.
class RawRecorder {
public:
    virtual ~RawRecorder() = default;
    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual std::string clip() = 0; // the recorded clip as the platform hands it over
    virtual void play(const std::string& content) = 0;
};
RawRecorder& platformRecorder();

struct OlderPanelTable {
    std::function<std::int32_t()> myUserId;
    std::function<bool()> female;
    std::function<std::optional<OlderChatRoom>()> room;
    std::function<std::int64_t()> myGold;
    std::function<std::int32_t()> myGems;
    std::function<bool()> receiveVoice;
    std::function<void(std::int32_t)> sendQuickChat;
    std::function<void(std::string_view)> sendTypedText;
    std::function<void(std::string_view)> sendRawVoice;
    std::function<void(std::string_view)> sendSpeaker; // the lobby's loudspeaker request when empty
    std::function<void()> forget;                      // the table lets go of its panel before it goes
};

class OlderChatPanel : public eng::Layer,
                       public eng::TableViewDataSource,
                       public eng::TableViewDelegate,
                       public eng::EditBoxDelegate {
public:
    enum class Tag : int {
        Body = 100,
        Inner = 101,
        Recording = 102,
        ModeButton = 104,
        TalkButton = 105,
        Entry = 106,
        History = 107,
        List = 108,
        VoiceButton = 110,
        Emoji = 400, // + the index
    };
    enum Display : int { Phrases = 0, Emojis = 1, HistoryView = 2 };
    static constexpr int kPhrases = 9, kEmojiRows = 6, kEmojiPerRow = 4, kFirstPhraseIndex = 51;
    static constexpr std::size_t kTypedCharacters = 21;
    static constexpr int kLongestSeconds = 5;
    static constexpr float kMoveLimit = 50, kCloseDelay = 0.1f, kSendDelay = 0.2f;

    static eng::RefPtr<OlderChatPanel> create(OlderPanelTable table, PanelChatStore& store,
                                              RawRecorder& recorder = platformRecorder()) {
        return eng::make<OlderChatPanel>(std::move(table), store, recorder);
    }
    using eng::Layer::init;
    bool init(OlderPanelTable table, PanelChatStore& store, RawRecorder& recorder);
    ~OlderChatPanel() override;

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void returnPressed(eng::EditBox* box) override;

    void clickMenuBack(int tag);
    void openBigSpeaker();
    void refreshChatHistory();
    void dismiss();
    void txtChatSelected(bool force) { select(Phrases, force); }
    void emoijChatSelected(bool force) { select(Emojis, force); }
    void historyChatSelected(bool force) { select(HistoryView, force); }
    // A phrase row or an emoji was touched (sent, or refused with a toast), and a typed text entered.
    void sendPhrase(int row);
    void sendEmoji(int index);
    void sendText(const std::string& text);

    int getChatDisplayType() const { return displayType_; }
    bool getEditState() const { return editState_; }
    bool getRecording() const { return recording_; }
    int getRecodingTimer() const { return seconds_; }
    eng::Node* part(Tag tag) const;

    std::size_t numberOfCellsInTableView(eng::TableView& table) override;
    eng::Size cellSizeForTable(eng::TableView& table) override;
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    void tableCellTouched(eng::TableView& table, eng::TableViewCell& cell) override;

private:
    void build();
    void select(int type, bool force);
    void dispChatViewByMode(int type);
    void buildHistory();
    void fillEmojiRow(eng::TableViewCell& cell, int row);
    void sendQuick(std::int32_t index);
    void afterSending();
    void startRecording();
    void endRecording();
    void sendClip();
    void showTip(const std::string& text);
    void toast(const std::string& text) const;
    bool insideBody(const eng::Touch& touch) const;
    void speakerSent(CCProtocol*) {}

    OlderPanelTable table_;
    PanelChatStore* store_ = nullptr;
    RawRecorder* recorder_ = nullptr;
    std::vector<ChatRowItem> rows_; // the history as last taken
    int displayType_ = HistoryView;
    bool editState_ = false;
    bool recording_ = false, recordFailed_ = false, moved_ = false, listTouch_ = true;
    int touches_ = 0, seconds_ = 0;
    eng::Vec2 began_;
};

using TTChatLayer = OlderChatPanel;

} // namespace hall::chat
