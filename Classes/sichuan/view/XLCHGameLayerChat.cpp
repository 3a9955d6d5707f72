// The Sichuan table layer's chat: the holder of the seat bubbles, whose boxes stand at fixed places of each seat, and
// the chat panel that the desk menu's chat button opens, both on every Sichuan table; the logic's chat store is bound
// to them here.
#include "sichuan/view/XLCHGameLayer.h"

#include "app/data/UserData.h"
#include "chat/ChatStore.h"
#include "chat/SeatBubbles.h"
#include "chat/panel/PanelBinding.h"
#include "chat/panel/XLCHChatLayer.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/logic/XLCHGameMsg.h"

namespace hall::sichuan {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void XLCHGameLayer::initChatViews() {
    initChatPop();
    if (!logic_) return;
    XLCHGameLogic& logic = *logic_;
    mjtable::TableChat& chat = logic.getMJChatDataMgr();
    if (!getChatLayer() && chat.panelStore()) {
        auto send = [&logic](std::int32_t index) { logic.getGameMsg()->sendComChatMsg(index); };
        auto voice = [&logic](std::string_view text) { logic.getGameMsg()->sendVKVoiceMsg(text); };
        addTableChild(chat::XLCHChatLayer::create(chat::panelTableOf(logic, send, voice), *chat.panelStore()),
                      TableTag::ChatLayer, TableZ::ChatLayer);
    }
    chat::ChatStore* store = chat.chatStore();
    if (!store) return;
    chat::LayerChat views =
        chat::layerChatOf(*this, static_cast<int>(TableTag::ChatPop), static_cast<int>(TableTag::ChatLayer));
    store->bind(chat::logicBinding(logic, std::move(views.holder), std::move(views.panelIn)));
}

void XLCHGameLayer::initChatPop() {
    if (getChatPop()) return;
    loadAreaSheet(kChatSheet);
    chat::XLCHChatPop* pop = addTableChild(chat::XLCHChatPop::create(), TableTag::ChatPop, TableZ::ChatPop);
    if (!pop) return;
    // In the restricted display mode the bubbles keep their time unseen, so the queue still drains.
    pop->setVisible(!UserData::getInstance()->getisCheck());
    pop->setSeats(
        {.view = [this](int chair) { return logic_ ? logic_->getViewIdByChairId(chair).value_or(-1) : -1; },
         .roomVoiceOn =
             [this] { return logic_ && logic_->getGameRoomConfig() && logic_->getGameRoomConfig()->voiceEnabled(); }});
}

chat::XLCHChatPop* XLCHGameLayer::getChatPop() const { return child<chat::XLCHChatPop>(TableTag::ChatPop); }
chat::ChatPanel* XLCHGameLayer::getChatLayer() const { return child<chat::ChatPanel>(TableTag::ChatLayer); }

// The chat button opens the chat panel, when the table has one.
void XLCHGameLayer::displayChatLayer() {
    if (chat::ChatPanel* panel = getChatLayer()) panel->display();
}

// The panel stops and the bubbles waiting for this table's seats go.
void XLCHGameLayer::clearChatLayer() {
    if (chat::ChatPanel* panel = getChatLayer()) panel->clear();
    if (!logic_) return;
    if (chat::ChatStore* store = logic_->getMJChatDataMgr().chatStore()) store->tableGone();
}

} // namespace hall::sichuan
