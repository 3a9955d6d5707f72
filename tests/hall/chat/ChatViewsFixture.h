// The chat views' test ground: the dialogs' fixture (offscreen surface, built resources, a running scene) with a
// panel bound to a table and a store that keep what they are handed, and a recorder that needs no microphone.
#pragma once

#include "../dialogs/DialogFixture.h"
#include "chat/panel/ChatPanel.h"
#include "chat/panel/XLCHChatLayer.h"
#include "hall/chat/ChatFakes.h"
#include "net/wire/ByteIo.h"

namespace hall::chat::testing {

// Gives chat panel tests a player, a room and recording callbacks, so that a test can make a
// panel, act on it and then read what it sent or stored. The panel is built from callbacks into
// the fixture plus the fixture's own store and recorder, and it is taken down before the scene it
// hangs in.
inline constexpr std::int32_t kMe = 5001;
inline constexpr std::int32_t kOther = 5002;

// TearDown removes only the panel held in the member, so make one panel per test.
class ChatViewsTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        room.lead[0] = 1;
        // The room's numbers are packed little-endian into its leading bytes, four bytes each from
        // offsets 5 and 25.
        net::storeU32le(room.lead.data() + 5, 3000);
        net::storeU32le(room.lead.data() + 25, 2);
    }
    void TearDown() override {
        // The panel has to leave the scene before the base class tears its ground down; a test
        // that made none passes through.
        if (panel) panel->removeFromParent();
        panel = nullptr;
        DialogTest::TearDown();
    }

    // The player and room are copied out anew at each call, so a test can change me or room after
    // the panel exists and the next call returns the new values.
    PanelTable boundTable() {
        PanelTable table;
        table.myGameInfo = [this] { return me; };
        table.roomConfig = [this] { return std::optional{room}; };
        table.myChair = [] { return 1; };
        table.ownSeat = [] { return OwnSeat{.faceId = 2, .female = false, .vipLv = 3, .nickname = "我"}; };
        table.sendQuickChat = [this](std::int32_t index) { quickChats.push_back(index); };
        table.sendVoiceText = [this](std::string_view text) { voiceTexts.emplace_back(text); };
        return table;
    }
    ChatPanel& makePanel(const ChatPanelLook& look = kTwoPlayerPanel) {
        panel = ChatPanel::create(look, boundTable(), store, device);
        scene_->addChild(panel, 27, 28);
        step();
        return *panel;
    }
    // The reference keeps the concrete type for the caller, while the member holds the panel under
    // its base type for TearDown and centreOf.
    XLCHChatLayer& makeSichuanPanel() {
        auto made = XLCHChatLayer::create(boundTable(), store, device);
        XLCHChatLayer& sichuan = *made;
        panel = made;
        scene_->addChild(panel, 32, 30);
        step();
        return sichuan;
    }
    static std::vector<ChatRowItem> history(const std::string& phrase, const std::string& voiceText) {
        return sampleHistory(kMe, kOther, phrase, voiceText);
    }
    // The panel slid out (or in) and settled.
    void settle() { step(ChatPanel::kSlideSeconds + 0.2f); }
    // Takes half the part's own size and converts that point to world space, so it follows the
    // panel as it slides; the part must exist.
    eng::Vec2 centreOf(ChatPanel::Tag tag) const {
        eng::Node* node = panel->part(tag);
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }

    mjtable::LoginSuccess me{.userId = kMe, .nickname = "我", .female = false, .gems = 10, .gold = 50000};
    mjtable::RoomConfig room;
    KeptStore store;
    QuietDevice device;
    std::vector<std::int32_t> quickChats;
    std::vector<std::string> voiceTexts;
    eng::RefPtr<ChatPanel> panel;
};

} // namespace hall::chat::testing
