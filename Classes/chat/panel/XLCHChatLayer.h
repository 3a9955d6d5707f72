// The Sichuan table's chat panel: the same views, phrases and push to talk as the other tables' panel, in a body of
// its own that lies wholly left of the screen until the table's chat button opens it, with its tabs inside the
// body, the phrase view first, rows whose bubbles fit their text, and a hint while the history is empty.
#pragma once

#include "chat/panel/ChatPanel.h"

namespace hall::chat {

class XLCHChatLayer : public ChatPanel {
public:
    // The Sichuan panel's own tags.
    enum class XTag : int {
        Body = 0,
        ChatTab = 2,
        PhraseTab = 3,
        ChatTabPicture = 4,
        PhraseTabPicture = 5,
        Divider = 6,
        TalkButton = 7,
        EmptyHint = 8,
        ChatList = 9,
        PhraseList = 10,
        VoiceIcon = 11,
        Recording = 12,
        RecordingSeconds = 13,
        PhrasePressed = 200, // in each phrase row
    };
    static constexpr eng::Size kBodySize{336, 445};
    static constexpr eng::Size kChatRow{280, 94};
    static constexpr eng::Size kPhraseRow{260, 60};
    static constexpr const char* kEmptyHint = "没有聊天记录，说点什么吧";

    static eng::RefPtr<XLCHChatLayer> create(PanelTable table, PanelChatStore& store,
                                             TalkDevice& device = voiceKitDevice()) {
        return eng::make<XLCHChatLayer>(kSichuanPanel, std::move(table), store, device);
    }

    eng::Node* root() const override { return getChildByTag(static_cast<int>(XTag::Body)); }
    eng::Node* part(Tag tag) const override;
    eng::Node* own(XTag tag) const;
    eng::Size cellSizeForTable(eng::TableView& table) override;
    // A phrase row shows its pressed ground while the finger is on it.
    void tableCellHighlight(eng::TableView& table, eng::TableViewCell& cell) override;
    void tableCellUnhighlight(eng::TableView& table, eng::TableViewCell& cell) override;

    // A bubble's size for a label `width` wide: its counted width, height and whether the label wraps.
    struct BubbleFit {
        float counted;
        float height;
        bool wraps;
    };
    static BubbleFit fitBubble(float width);

protected:
    void initChatLayer() override;
    void setLayerTitle() override;
    void showView() override;
    float slideDistance() const override { return kBodySize.width; }
    void setTalkPicture(bool pressed) override;
    void showRecording() override;
    eng::RefPtr<eng::Node> fillChatRow(eng::TableViewCell& cell, const ChatRowItem& item) override;
    void fillPhraseRow(eng::TableViewCell& cell, int row) override;
};

} // namespace hall::chat
