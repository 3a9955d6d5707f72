// The banker table's buttons: the way back, the banker queue (applying, queued with my place, or banker), the
// history, the help and the quick gold, and an invisible touch area over the banker's seat that opens the banker
// queue while the system is banker and the banker's profile while a player is.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <functional>

namespace hall::banker {

struct BankerTable;

class TTDeskMenu : public eng::Node {
public:
    enum class Tag : int {
        Menu = 100,
        Back = 101,
        History = 102,
        Help = 103,
        BankerArea = 104,
        Apply = 105,
        Queued = 106,
        Banker = 107,
        BuyGold = 109,
        Chat = 110,
        QueuePlace = 111, // the place on the queued button
    };
    enum class Z : int { Menu = 5 };
    // Where each button stands, from the visible size w × h.
    static constexpr float kBackX = 8, kBackTop = 12;
    static constexpr float kBankerAreaX = 340, kBankerAreaDy = 120;
    static constexpr eng::Size kBankerArea{120, 75};
    static constexpr float kQueueDx = 64, kQueueDy = 121;
    static constexpr float kHistoryRight = 32, kHelpRight = 80, kBottomY = 6;
    static constexpr float kBuyRight = 8, kBuyTop = 12;
    static constexpr float kPlaceX = 24, kPlaceY = 21;

    // What the buttons do at the table.
    struct Actions {
        std::function<void()> back, queue, history, help, buyGold, chat;
        std::function<void(std::int32_t userId)> profile;
    };

    static eng::RefPtr<TTDeskMenu> create(BankerTable& table, Actions actions) {
        return eng::make<TTDeskMenu>(table, std::move(actions));
    }
    using eng::Node::init;
    bool init(BankerTable& table, Actions actions);

    // Only the banker button of my banker status shows: banker, queued (with my place) or applying.
    void refreashSZMenuStatus();
    void menuCallBack(eng::MenuItem* item);

    eng::MenuItem* item(Tag tag) const;

private:
    BankerTable* table_ = nullptr;
    Actions actions_;
};

} // namespace hall::banker
