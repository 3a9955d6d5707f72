// A table's profile card closed through the close its owner gave it: the owner takes the card off in that close,
// and what the close still holds (its captures) stays readable until it returns.
#include "hall/social/SocialFixture.h"

#include "social/ProfileLayer.h"

namespace hall::testing {
namespace {

TEST_F(SocialTest, ACardsOwnCloseMayTakeTheCardOff) {
    auto holder = eng::Node::create();
    lobby_->addChild(holder);
    auto card = social::SmallProfileLayer::create(90005);
    ASSERT_NE(card, nullptr);
    holder->addChild(card);
    int closes = 0;
    eng::Node* owner = holder.get();
    card->setCloseCallback([owner, &closes] {
        owner->removeAllChildren(); // the card, and with it its stored close, goes here
        ++closes;                   // and the close still reads its captures after that
    });
    social::SmallProfileLayer* shown = card.get();
    card = nullptr; // the holder owns it alone, as the table does
    shown->exitCallback(nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(holder->getChildren().empty());
}

} // namespace
} // namespace hall::testing
