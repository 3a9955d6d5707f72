// The lobby's chat with one partner: a friend or a stranger who wrote (text and voice), the help desk (text only) or
// the public loudspeaker channel. The history comes from the message store; a sent message joins it once the server
// has taken it. Voice messages are recorded, uploaded and played through the voice kit, with the hall's sound turned
// down meanwhile and turned up again however the dialog ends.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/store/MessageRecords.h"

#include <eng/ui/EditBox.h>
#include <eng/ui/TableView.h>
#include <voice/VoiceKit.h>

namespace hall::social {

class ChatLayer : public comSubLayer,
                  public eng::EditBoxDelegate,
                  public eng::TableViewDataSource,
                  public eng::TableViewDelegate,
                  public VoiceKit::VKListern::VKStopRecordListern,
                  public VoiceKit::VKListern::VKFinishSpeechListern,
                  public VoiceKit::VKListern::VKFinishPlayListern {
public:
    enum class Tag : int {
        Hint = 102, // on the dialog
        PartnerName = 101,
        EditBox = 300,
        TalkBar = 301,
        EmojiButton = 400,
        TextMode = 401,
        VoiceMode = 402,
        EmojiPanel = 500,
        EmojiTable = 501,
        Emoji = 600, // + the emoji's number
        History = 700,
        HistoryScroll = 701,
        EmptyHint = 702, // in the history frame while it holds no message
        Play = 800,
    };
    static constexpr eng::Size kFrameSize{700, 416};
    static constexpr int kMaxRecordMs = 20000;
    static constexpr float kQuietVolume = 0.02f;
    static constexpr int kVoiceTask = 32;
    static constexpr int kEmojiRows = 5;
    static constexpr int kEmojiPerRow = 5;
    static constexpr eng::Size kEmojiCell{450, 93};

    static eng::RefPtr<ChatLayer> create(int userId, int gender, int faceId);
    ChatLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    ~ChatLayer() override;
    using comSubLayer::init;
    bool init(int userId, int gender, int faceId);
    void onEnter() override;
    void onExit() override;
    void exitCallback(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void returnPressed(eng::EditBox* box) override;

    int getUserId() const { return userId_; }
    void setUpLayer(eng::Node* node) { upLayer_ = node; }
    bool getRecording() const { return recording_; }
    int getInputMode() const { return inputMode_; }
    void initChatUserName(const std::string& name);
    void renewSpeakerChat();
    void dismiss();

    void switchInput(int mode);
    void sendText(const std::string& text);
    void sendEmoji(int number);
    // Shows the emoji panel, building it the first time, or hides it.
    void initEmojView();
    bool emojiShown() const;
    void playVoice(const UserMsg& msg);
    void chatRspNotify(CCProtocol* envelope);
    void chatUserMsgPush(CCProtocol* envelope);

    void onStopRecordListern(VoiceKit::RecordStopNotify* notify) override;
    void onFinishSpeechListern(VoiceKit::SpeechStopRespond* respond) override;
    void onFinishPlayListern(VoiceKit::StartPlayVoiceRespond* respond) override;

    eng::Size cellSizeForTable(eng::TableView&) override { return kEmojiCell; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView&) override { return kEmojiRows; }

    // The messages the history shows now, newest first.
    const std::vector<UserMsg>& shownMessages() const { return shown_; }

private:
    void initChatLayer();
    void inputStatusView();
    void buildEditBox();
    void buildTalkBar(bool pressed);
    struct HistoryItem {
        eng::RefPtr<eng::Node> node;
        bool own;
    };
    void showHistory(const std::vector<HistoryItem>& items, float gap);
    void addEmptyHint(eng::Node& history);
    void initChatScrollView();
    void initSpeakerScrollView();
    eng::RefPtr<eng::Node> speakerItem(const SpeakerMsg& line, bool mine, const std::string& now);
    eng::RefPtr<eng::Node> chatItem(const UserMsg& msg, bool own);
    eng::RefPtr<eng::Node> bubble(const UserMsg& msg, bool own);
    eng::RefPtr<eng::Node> headFor(int userId);
    void sendToPartner(const std::string& content);
    void startRecording();
    void stopRecording();
    void quieten();
    void restoreVolumes();
    void listen(bool on);
    eng::Vec2 inputOrigin() const;
    eng::Size inputSize() const;

    int userId_ = 0;
    int gender_ = 0;
    int faceId_ = 0;
    eng::Node* upLayer_ = nullptr; // stored only
    bool recording_ = false;
    bool recordFailed_ = false;
    bool playing_ = false;
    int touches_ = 0;
    int inputMode_ = 0;
    float savedMusic_ = 0;
    float savedEffect_ = 0;
    eng::RefPtr<eng::EditBox> box_;
    std::vector<UserMsg> shown_;
};

} // namespace hall::social
