// The tournament table layer's chat: the two-player table's seat bubbles at this table's heads and its chat panel
// with the tournament's talk limits. The chat store is the tournament logic's and outlives each table layer, so every
// new table binds it again and the table's end leaves it nothing of the table's.
#include "tournament/view/MatchGameLayer.h"

#include "chat/ChatStore.h"
#include "chat/SeatBubbles.h"
#include "chat/panel/PanelBinding.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/logic/MatchGameMsg.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void MatchGameLayer::initChatViews() {
    initChatPop();
    if (!logic_) return;
    MatchGameLogic& logic = *logic_;
    mjtable::TableChat& chat = logic.getChatDataMgr();
    if (!getChatLayer() && chat.panelStore()) {
        auto send = [&logic](std::int32_t index) { logic.getGameMsg()->sendGameChatEmojAndMsgIndex(index); };
        auto voice = [&logic](std::string_view text) { logic.getGameMsg()->sendVKVoiceMsg(text); };
        addTableChild(chat::MatchChatLayer::create(chat::panelTableOf(logic, send, voice), *chat.panelStore()),
                      MatchTag::ChatLayer, MatchZ::ChatLayer);
    }
    chat::ChatStore* store = chat.chatStore();
    if (!store) return;
    chat::LayerChat views =
        chat::layerChatOf(*this, static_cast<int>(MatchTag::ChatPop), static_cast<int>(MatchTag::ChatLayer));
    store->bind(chat::logicBinding(logic, std::move(views.holder), std::move(views.panelIn)));
}

void MatchGameLayer::initChatPop() {
    if (getChatPop()) return;
    loadAreaSheet(kChatSheet);
    chat::MatchChatPop* pop = addTableChild(chat::MatchChatPop::create(), MatchTag::ChatPop, MatchZ::ChatPop);
    if (!pop) return;
    pop->setSeats(chat::seatsAtHeads(logic_, [this] { return getUserManage(); }));
}

chat::MatchChatPop* MatchGameLayer::getChatPop() const { return child<chat::MatchChatPop>(MatchTag::ChatPop); }

// The chat panel stops its timers and leaves the voice kit; the bubbles waiting for this table's seats go.
void MatchGameLayer::clearChatLayer() {
    if (auto* panel = dynamic_cast<chat::ChatPanel*>(getChatLayer())) panel->clear();
    if (!logic_) return;
    if (chat::ChatStore* store = logic_->getChatDataMgr().chatStore()) store->tableGone();
}

} // namespace hall::tournament
