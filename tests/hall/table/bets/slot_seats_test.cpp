// The ten-place seats of the betting tables: the gold forms, a seat list that seats the first eight in the lowest
// free slots and moves every chair to the newest list, what a seat view shows of a house banker and of a player,
// the gold a gold change shows, taps through real touch dispatch, the bet gesture and the head downloads.
#include <eng/text/BitmapLabel.h>

#include <algorithm>

#include "app/data/UserData.h"
#include "hall/table/bets/SlotSeatFixture.h"

namespace hall::bets::testing {
namespace {

// The grouped form writes out any amount. The short form equals it below 100'000 and then gives
// whole units only, cutting the rest: 1'234'567'890 is 12亿 here, where shortGold gives 12.34亿.
TEST(SlotSeatGold, GroupedAndShortForms) {
    const struct {
        std::int64_t gold;
        const char* grouped;
        const char* shortForm;
    } cases[] = {{0, "0", "0"},
                 {99'999, "99,999", "99,999"},
                 {100'000, "100,000", "10万"},
                 {123'456, "123,456", "12万"},
                 {99'999'999, "99,999,999", "9999万"},
                 {100'000'000, "100,000,000", "1亿"},
                 {1'234'567'890, "1,234,567,890", "12亿"},
                 {9'000'000'000'000LL, "9,000,000,000,000", "90000亿"}};
    for (const auto& c : cases) {
        EXPECT_EQ(groupedDigits(c.gold), c.grouped) << c.gold;
        EXPECT_EQ(wanOrYi(c.gold), c.shortForm) << c.gold;
    }
}

// Two tables' rules for their seat lists: any player, or real players only with the list's gold for who stays.
SlotSeatLayout testLayout(std::int32_t firstSeated, bool goldOnStay) {
    // Beyond the two rules passed in, the layout is the same for all tests, so differences between
    // the cases come from firstSeated and goldOnStay alone.
    SlotSeatLayout layout;
    layout.seats = twoColumnSeats();
    layout.banker = {376, 118, ScreenPoint::From::Middle};
    layout.own = {73, 32};
    layout.ownScale = 0.85f;
    layout.buttons = {657, -35, ScreenPoint::From::Top};
    layout.applyButton = "ttz_bt_sz.png";
    layout.applyButtonOff = "ttz_bt_sz0.png";
    layout.bankerButton = "ttz_bt_sz4.png";
    layout.firstSeatedId = firstSeated;
    layout.goldOnStay = goldOnStay;
    // Seventeen areas are numbered 0 to 16.
    layout.look = {.systemHead = "yb_tx_lpt.png", .areas = 17};
    return layout;
}

// Builds a layer on the shared fixture. The hooks read the fixture's values, such as me, banker
// and heldBack, so a test sets those before the call that needs them.
class SlotSeatListTest : public SlotSeatTest {
protected:
    SlotSeatLayer& make(std::int32_t firstSeated = 1, bool goldOnStay = false) {
        eng::RefPtr<SlotSeatLayer> layer =
            eng::make<SlotSeatLayer>(testLayout(firstSeated, goldOnStay), hooks(), services());
        return place(layer);
    }
    // The order of the ids matters: a player's place in the list becomes his chair.
    static std::vector<BetPlayer> list(std::initializer_list<std::int32_t> ids) {
        std::vector<BetPlayer> players;
        for (std::int32_t id : ids) players.push_back(betPlayer(id));
        return players;
    }
};

TEST_F(SlotSeatListTest, TheFirstEightAreSeatedAndANewcomerTakesTheLowestFreeSlot) {
    SlotSeatLayer& seats = make();
    // Nine players for eight slots, so the last in the list is left over.
    seats.showChairPlayer(list({5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009}));
    EXPECT_EQ(seated(), (std::vector<std::int32_t>{5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}));
    EXPECT_EQ(seats.seatOfUser(5009), nullptr) << "the ninth stays unseated";
    // Slots run in pairs, one row after another, with the odd ones on the right: slot 5 is in row
    // 5 / 2 = 2, counted from 0.
    EXPECT_EQ(seats.slot(5)->getPosition(), (eng::Vec2{754, 225 - 29})) << "slot 5: right column, third row";

    // 5004 leaves, 5002 leaves; the list is now reordered and a newcomer stands last.
    seats.showChairPlayer(list({5008, 5001, 5003, 5005, 5006, 5007, 5010}));
    // 5002 leaves slot 1 and 5004 leaves slot 3. The newcomer 5010 takes slot 1, and slot 3 stays
    // empty because only seven players are left.
    EXPECT_EQ(seated(), (std::vector<std::int32_t>{5001, 5010, 5003, 0, 5005, 5006, 5007, 5008}))
        << "the others keep their slots; the newcomer takes slot 1, the lowest free";
    // Every chair is the player's place in the newest list, so a seat bet of a chair comes from the right seat.
    EXPECT_EQ(seats.seatOfUser(5008)->getChairId(), 0);
    // Slot and chair are two different numbers. The slot is where a player is drawn and stays put,
    // while the chair is his place in the latest list: 5001 is still in slot 0 but has moved to
    // chair 1.
    EXPECT_EQ(seats.seatOfUser(5001)->getChairId(), 1);
    // The newcomer shows the gap best: drawn in slot 1, but seventh in the list and so chair 6.
    EXPECT_EQ(seats.seatOfUser(5010)->getChairId(), 6);
    EXPECT_EQ(seats.seatOfChair(0)->getUserId(), 5008);
    EXPECT_EQ(seats.seatOfChair(3)->getUserId(), 5005);

    // An empty list means that nobody is there; it is not skipped as if no news had come.
    seats.showChairPlayer({});
    EXPECT_EQ(seated(), std::vector<std::int32_t>(8, 0)) << "an empty list empties every seat";
}

// The first rule seats any id from 1 and keeps the gold a staying seat already shows. The second
// seats ids from 101 only and takes the new list's gold.
TEST_F(SlotSeatListTest, WhoIsSeatedAndWhatAStayingSeatTakes) {
    const struct {
        std::int32_t firstSeated;
        bool goldOnStay;
        std::vector<std::int32_t> seated;
        std::int64_t stayingGold;
    } cases[] = {
        {1, false, {50, 5001, 0, 0, 0, 0, 0, 0}, 123'456},
        {101, true, {5001, 0, 0, 0, 0, 0, 0, 0}, 777},
    };
    for (const auto& c : cases) {
        SlotSeatLayer& seats = make(c.firstSeated, c.goldOnStay);
        // 0 is nobody and gets no seat, and 50 is seated only under the first rule. Both still
        // count as places in the list, so 5001 has chair 2 in either case although it sits in slot
        // 1 or slot 0.
        std::vector<BetPlayer> players = list({0, 50, 5001});
        seats.showChairPlayer(players);
        EXPECT_EQ(seated(), c.seated) << c.firstSeated;
        EXPECT_EQ(seats.seatOfUser(5001)->getChairId(), 2) << "the chair is the place in the list";
        // The same players come again with only this gold changed, so 5001 counts as staying. The
        // first rule keeps 123'456 and the second shows 777.
        players[2].gold = 777;
        seats.showChairPlayer(players);
        EXPECT_EQ(seats.seatOfUser(5001)->getGold(), c.stayingGold) << c.firstSeated;
        // Each case makes its own layer, so the old one has to leave the scene before the next
        // comes in.
        layer_->removeFromParent();
    }
}

TEST_F(SlotSeatListTest, WhatAViewShowsOfAHouseBankerAndOfAPlayer) {
    SlotSeatLook look{.systemHead = "yb_tx_lpt.png", .areas = 17};
    BetPlayer house = betPlayer(50, 80'000'000);
    // A level that would give a player a badge, so the missing badge below comes from being a
    // house banker and not from a level of 0.
    house.vipLevel = 5;
    eng::RefPtr<SlotSeat> system = SlotSeat::create(SeatKind::Banker, house, look);
    eng::Node* head = system->getChildByTag(SlotSeat::Tag::Head);
    ASSERT_NE(head, nullptr);
    // Fatal on purpose: the next line takes the first child and would read past the end of an
    // empty list.
    ASSERT_EQ(head->getChildren().size(), 1u);
    const eng::Node& picture = *head->getChildren()[0];
    EXPECT_EQ(shown(&picture), "yb_tx_lpt.png") << "the house's own picture, unclipped";
    EXPECT_NEAR(picture.getContentSize().width * picture.getScaleX(), SlotSeat::kSide, 0.01f)
        << "fitted to the seat, as a picture the server sent would be";
    EXPECT_EQ(system->getChildByTag(SlotSeat::Tag::Frame), nullptr);
    EXPECT_EQ(system->getChildByTag(SlotSeat::Tag::Vip), nullptr);

    const struct {
        int vip;
        const char* badge;
    } badges[] = {
        {0, ""}, {1, "lob_vip_v0.png"}, {11, "lob_vip_v10.png"}, {12, "lob_vip_v10.png"}, {20, "lob_vip_v10.png"}};
    // Level 0 has no badge. From 1 on the badge is one less than the level, up to v10 at level 11,
    // and higher levels keep v10.
    for (const auto& b : badges) {
        BetPlayer p = betPlayer(5001);
        p.vipLevel = b.vip;
        eng::RefPtr<SlotSeat> seat = SlotSeat::create(SeatKind::Seat, p, look);
        EXPECT_EQ(shown(seat->getChildByTag(SlotSeat::Tag::Vip)), b.badge) << b.vip;
    }

    BetPlayer card = betPlayer(5002, 1000, 1);
    eng::RefPtr<SlotSeat> seat = SlotSeat::create(SeatKind::Seat, card, look);
    EXPECT_EQ(seat->shownFrame().picture, "game_user_head_box_b.png");
    EXPECT_NE(seat->getChildByTag(SlotSeat::Tag::Decoration), nullptr);
    EXPECT_EQ(shown(seat->getChildByTag(SlotSeat::Tag::Gold)), "1,000");
    // A seat changes to the short form at 100'000: 1,000 is written out above, while 123'456
    // becomes 12万.
    seat->setGoldLabel(123'456);
    EXPECT_EQ(shown(seat->getChildByTag(SlotSeat::Tag::Gold)), "12万");
    // A negative amount is held at 0 in the stored value as well as in the text.
    seat->setGoldLabel(-5);
    EXPECT_EQ(seat->getGold(), 0);
    EXPECT_EQ(shown(seat->getChildByTag(SlotSeat::Tag::Gold)), "0");

    // My own plate does not shorten: 123'456 stays 123,456 where a seat shows 12万. It also carries
    // a gem count.
    eng::RefPtr<SlotSeat> own = SlotSeat::create(SeatKind::Own, betPlayer(5003), look);
    own->setGoldLabel(123'456);
    own->setGemLabel(1'234);
    EXPECT_EQ(shown(own->getChildByTag(SlotSeat::Tag::Gold)), "123,456");
    EXPECT_EQ(shown(own->getChildByTag(SlotSeat::Tag::Gem)), "1,234");
    EXPECT_EQ(shown(own->getChildByTag(SlotSeat::Tag::Name)), "玩家5003");

    // The counts are in the seats' number font, every sign of them drawn; my gold narrows to my plate's room.
    const struct {
        SlotSeat* seat;
        std::int64_t gold;
        const char* text;
        std::size_t signs;
    } counts[] = {{seat.get(), 99'999, "99,999", 6},
                  {seat.get(), 1'234'567'890, "12亿", 3},
                  {own.get(), 9'000'000'000'000LL, "9,000,000,000,000", 17}};
    // One quad is drawn for each sign, commas included, so a sign missing from the font would
    // lower the count. 9,000,000,000,000 has 13 digits and 4 commas, which makes 17.
    for (const auto& c : counts) {
        c.seat->setGoldLabel(c.gold);
        const auto* gold = c.seat->getChildByTag<eng::BitmapLabel>(SlotSeat::Tag::Gold);
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->getText(), c.text);
        EXPECT_EQ(gold->glyphs().quadCount(), c.signs) << c.text;
    }
    // The loop's last row left my plate with its longest text, so this measures the hardest case.
    // The width is the scaled one, since the label is narrowed by its scale.
    const eng::Node& ownGold = *own->getChildByTag(SlotSeat::Tag::Gold);
    EXPECT_LE(ownGold.getContentSize().width * ownGold.getScaleX(), SlotSeat::kOwnCountWidth + 0.01f);
}

// Area 16 is the last one and adds up its two bets of 50. 17 and -1 are dropped before they reach
// the total, which stays 100 + 50 + 50 = 200, and reading area 17 gives 0.
TEST_F(SlotSeatListTest, BetsByAreaIgnoreAreasTheTableHasNot) {
    eng::RefPtr<SlotSeat> seat = SlotSeat::create(SeatKind::Seat, betPlayer(5001), {.areas = 17});
    seat->setXZGold(0, 100);
    seat->setXZGold(16, 50);
    seat->setXZGold(16, 50);
    seat->setXZGold(17, 1'000);
    seat->setXZGold(-1, 1'000);
    EXPECT_EQ(seat->getXZGold(16), 100);
    EXPECT_EQ(seat->getXZGold(17), 0);
    EXPECT_EQ(seat->getXZTotalGold(), 200);
    seat->initXZGold();
    EXPECT_EQ(seat->getXZTotalGold(), 0);
}

TEST_F(SlotSeatListTest, AGoldChangeHoldsBackMyBetsUntilTheCountUp) {
    SlotSeatLayer& seats = make();
    me = 5003;
    heldBack = 30'000;
    seats.showMySelf(betPlayer(5003, 100'000));
    seats.showChairPlayer(list({5001, 5003}));
    seats.changePlayerGoldLabel(5003, 200'000);
    EXPECT_EQ(seats.getOwnGold(), 170'000);
    EXPECT_EQ(seats.seatOfUser(5003)->getGold(), 170'000) << "every place of mine";
    EXPECT_EQ(UserData::getInstance()->getGold(), 200'000);
    seats.changePlayerGoldLabel(5001, 50'000);
    EXPECT_EQ(seats.seatOfUser(5001)->getGold(), 50'000) << "another player's gold is his own";
    // The count-up shows the amount as given: 190'000 stays 190'000 although 30'000 is still held
    // back.
    seats.showOwnXZSYGold(5003, 190'000);
    EXPECT_EQ(seats.getOwnGold(), 190'000);
    seats.changePlayerGemLabel(5003, 77);
    EXPECT_EQ(shown(seats.getOwn()->getChildByTag(SlotSeat::Tag::Gem)), "77");
}

// The places draw part by part: a kind of part takes one call for all ten places (a name is a picture of its own),
// and where no two places overlap the screen shows what drawing them one place after another shows. (The tables'
// own columns stand closer: a plate lies over the top rows of the frame below it.)
TEST_F(SlotSeatListTest, TheTenPlacesDrawTheirPartsTogetherWithThePictureOfOneAfterAnother) {
    // The rows are moved 100 apart so that no place touches another. With overlapping places the
    // two drawing orders could give different pictures, and the comparison would prove nothing.
    SlotSeatLayout apart = testLayout(1, false);
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i) {
        const int row = i / 2;
        apart.seats[static_cast<std::size_t>(i)].y = 170.0f - 100.0f * static_cast<float>(row);
    }
    apart.own = {240, 40};
    SlotSeatLayer& seats = place(eng::make<SlotSeatLayer>(apart, hooks(), services()));
    me = 5009;
    banker = betPlayer(5010, 9'000'000);
    seats.showMySelf(betPlayer(5009, 250'000));
    seats.showChairPlayer(list({5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}));
    seats.createZJ();
    seats.showSZItem(true);
    drawFrame(seats);
    // The count and the pixels are read before the next frame begins, because that frame draws
    // over them.
    const int together = renderer().lastFrameStats().drawCalls;
    const std::vector<std::uint8_t> byPart = renderer().readPixels(0, 0, kWidth, kHeight);

    renderer().beginFrame({0, 0, kWidth, kHeight}, {0, 0, kWidth, kHeight}, {0, 0, 0, 1});
    // Naming the base class passes by the layer's own visit and walks the children in plain order,
    // which draws one place completely before the next.
    seats.eng::Node::visit(renderer(), eng::AffineTransform::identity(), true);
    renderer().endFrame();
    const int oneByOne = renderer().lastFrameStats().drawCalls;
    const std::vector<std::uint8_t> byPlace = renderer().readPixels(0, 0, kWidth, kHeight);

    // Fatal on purpose: the loop walks both pictures with one index and relies on equal sizes.
    ASSERT_EQ(byPart.size(), byPlace.size());
    std::size_t differ = 0, lit = 0;
    // A pixel takes four bytes. Only red, green and blue are compared, and a pixel counts as lit
    // when any of them is above 0.
    for (std::size_t i = 0; i < byPart.size(); i += 4) {
        differ += !std::equal(byPart.begin() + i, byPart.begin() + i + 3, byPlace.begin() + i);
        lit += byPart[i] + byPart[i + 1] + byPart[i + 2] > 0;
    }
    EXPECT_EQ(differ, 0u) << "pixels that differ";
    // Two black pictures would be equal too, so enough lit pixels are asked for: an average of 60
    // by 40 for each slot.
    EXPECT_GT(lit, std::size_t(SlotSeatLayer::kSlots) * 60 * 40) << "every place is drawn";
    // Ten names, then one call each for the heads, frames, frame lights, my plate, the plates, my icons, the
    // numbers, the badges and the button.
    EXPECT_LE(together, SlotSeatLayer::kSlots + 9) << "one by one: " << oneByOne;
}

TEST_F(SlotSeatListTest, TapsOpenAProfileOrTheBankerQueue) {
    SlotSeatLayer& seats = make();
    seats.showChairPlayer(list({5001, 5002}));
    // createZJ takes the banker from the fixture, so he is set first.
    banker = betPlayer(50);
    seats.createZJ();
    // Place 1 holds 5002, the second in the list. The profile opens with the gold his seat shows,
    // here the default 123'456.
    tap(seats.place(1));
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0], (std::pair<std::int32_t, std::int64_t>{5002, 123'456}));
    tap(seats.place(SlotSeatLayer::kBankerSlot));
    EXPECT_EQ(queueOpened, 1) << "the house banker leads to the banker queue";
    // A point in the middle, clear of the places: neither a profile nor the queue may open.
    tap({400, 225});
    EXPECT_EQ(profiles.size(), 1u);
    EXPECT_EQ(queueOpened, 1);
    EXPECT_EQ(heardBeneath_, 1) << "a touch beside the seats goes on to the table";
    seats.requestPlayerInfo(9999);
    EXPECT_EQ(profiles.back(), (std::pair<std::int32_t, std::int64_t>{9999, -1})) << "no place holds him";
}

// The second gesture aims at the opposite corner, so it would show as a move to the wrong side.
// After 0.35 seconds in all the seat is free again and back at its starting point.
TEST_F(SlotSeatListTest, TheBetGestureRunsOnceAtATimeAndComesHome) {
    SlotSeatLayer& seats = make();
    seats.showChairPlayer(list({5001}));
    SlotSeat* seat = seats.slot(0);
    const eng::Vec2 home = seat->getPosition();
    seat->xzAction({400, 200});
    step(0.05f);
    EXPECT_GT(seat->getPositionX(), home.x);
    seat->xzAction({0, 0}); // ignored while the first runs
    step(0.3f);
    EXPECT_FALSE(seat->isBusy());
    EXPECT_NEAR(seat->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(seat->getPositionY(), home.y, 0.01f);
}

TEST_F(SlotSeatListTest, HeadsComeOneAtATimeAndAHouseHeadOnlyOnce) {
    SlotSeatLayer& seats = make();
    seats.showChairPlayer(list({5001, 5002}));
    EXPECT_EQ(heads, std::vector<std::int32_t>{5001});
    seats.headDownloaded(5001);
    EXPECT_EQ(heads, (std::vector<std::int32_t>{5001, 5002}));
    // 5002 has to be reported as finished too. Otherwise the banker's head would only wait behind
    // it and no request for 42 would be seen.
    seats.headDownloaded(5002);
    banker = betPlayer(42);
    seats.createZJ();
    seats.headDownloaded(42);
    // 43 is another house id. The fetch of 42 covers it, so neither of the two calls asks for a
    // head, although no download is running by now.
    banker = betPlayer(43);
    seats.createZJ();
    seats.createZJ();
    EXPECT_EQ(heads, (std::vector<std::int32_t>{5001, 5002, 42})) << "the house's pictures are fetched once";
}

} // namespace
} // namespace hall::bets::testing
