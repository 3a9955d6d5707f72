// The reward screens that no other screen opens, drawn over the lobby's ground: the older activity list, the
// rankings panel with a kept answer, and the daily reward with a short streak; each is shot with HALL_TEST_SHOTS.
#include "../dialogs/DialogFixture.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "dialogs/shared/ComToastText.h"
#include "rewards/activity/ActExchangeLayer.h"
#include "rewards/activity/ActivityDetails.h"
#include "rewards/daily/EverydayReward.h"
#include "rewards/drawlots/DrawLotsLayer.h"
#include "rewards/exchange/ExchangeLayer.h"
#include "rewards/rank/LobbyRankLayer.h"
#include "rewards/tasks/ActivityLayer.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::rewards {
namespace {

using testing::DialogTest;

// The last test loads and frees the animations under this one path, so both calls name the same
// set.
constexpr const char* kPotAnimation = "action/DrawLotsAction/draw_lots_anim.xml";

// The tests put a dialog on the fixture's scene, hand it server answers directly and look at its
// nodes by tag. No network takes part: answer() stands in for it. step() lets the scene run on
// before things are checked or shot.
class RewardScreens : public DialogTest {
protected:
    // Hands a lobby answer to a dialog's callback as the message hub would.
    template <class T>
    static void answer(T& dialog, void (T::*callback)(CCProtocol*), const std::string& json) {
        // This parse only proves that the test's JSON is well formed and finds its "type". The
        // message itself is given the raw text.
        json::Owned parsed = json::parse(json);
        // ASSERT returns from this helper alone. The failure is recorded, but the calling test
        // goes on.
        ASSERT_NE(parsed, nullptr) << json;
        const std::string type = DecodeJson::jsonGetString(parsed.get(), "type");
        // With eng::adopt the pointer takes over the reference that new created. The message lives
        // through the callback below and is released when this helper ends.
        eng::RefPtr<CCProtocol> message(new CCProtocol(0, type, json.data(), std::uint32_t(json.size())), eng::adopt);
        (dialog.*callback)(message.get());
    }
    // The text of the toast on the scene, or empty.
    std::string toastText() const {
        eng::Node* toast = scene_->getChildByTag(ComToastText::kTag);
        // The stack may start with a null pointer when no toast is up. The check inside the loop
        // skips it, and the search ends with an empty text.
        std::vector<eng::Node*> todo{toast};
        while (!todo.empty()) {
            eng::Node* node = todo.back();
            todo.pop_back();
            if (!node) continue;
            // The first label met wins. Children are taken from the end of the stack, so the last
            // child is searched before its siblings.
            if (auto* label = dynamic_cast<eng::Label*>(node)) return label->getText();
            for (eng::Node* child : node->getChildren()) todo.push_back(child);
        }
        return {};
    }
    // Finds the first nine-part sprite among the direct children, not deeper. It accepts a null
    // parent, so calls can be nested without a check in between.
    static eng::Scale9Sprite* child9(eng::Node* parent) {
        if (parent)
            for (eng::Node* child : parent->getChildren())
                if (auto* nine = dynamic_cast<eng::Scale9Sprite*>(child)) return nine;
        return nullptr;
    }
};

TEST_F(RewardScreens, TheOlderActivityListShowsItsSheetAndNoRows) {
    addLobbyGround();
    auto list = ActivityLayer::create();
    ASSERT_NE(list, nullptr);
    scene_->addChild(list, 1000);
    step();
    shoot();
    eng::Node* bg = list->getChildByTag(ActivityLayer::kBackground);
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->getChildByTag(ActivityLayer::kTitle), nullptr);
    EXPECT_NE(bg->getChildByTag(ActivityLayer::kClose), nullptr);
    EXPECT_TRUE(lit(400, 225));
}

TEST_F(RewardScreens, TheRankingsShowTheKeptAnswerAndSwitchLists) {
    addLobbyGround();
    // The rankings are stored before the panel is created, because this test sends the panel no
    // answer: the lists it shows can only be the kept ones.
    Settings::getInstance()->setLobbyRankData(
        R"({"type":"getAllTopListRsp","succ":0,"goldist":[)"
        R"({"userID":7,"nickName":"清一色","num":0,"index":1,"gold":"250000000","faceID":1,"vipType":0,"nvip":3,"ged":1},)"
        R"({"userID":8,"nickName":"杠上花","num":0,"index":4,"gold":"99999","faceID":0,"vipType":2,"nvip":0,"ged":0}],)"
        R"("feeist":[{"userID":9,"nickName":"海底月","num":648,"index":1,"gold":"0","faceID":2,"vipType":0,"nvip":0,"ged":0}]})");
    auto panel = LobbyRankLayer::create();
    ASSERT_NE(panel, nullptr);
    scene_->addChild(panel, 1000, LobbyRankLayer::kLobbyTag);
    // Position and opacity are set by hand so that the shot shows the panel in place and fully
    // opaque.
    panel->setPositionX(0);
    panel->setOpacity(255);
    step();
    shoot();
    ASSERT_EQ(panel->lists().goldList.size(), 2u);
    auto* list = dynamic_cast<eng::TableView*>(at(panel.get(), LobbyRankLayer::kFrame, LobbyRankLayer::kList));
    ASSERT_NE(list, nullptr);
    // The gold list has two players and the fee list one, so the cell count alone tells which list
    // is on show.
    EXPECT_EQ(list->cellCount(), 2u);
    // The table pointer from before is used again after the switch, so the panel has to refill its
    // table and not build another.
    panel->setCurType(LobbyRankLayer::kFeeList);
    step();
    shoot();
    EXPECT_EQ(list->cellCount(), 1u);
}

TEST_F(RewardScreens, RankFigures) {
    struct Case {
        long long value;
        const char* text;
    };
    // Up to 99999 the figure is written out with commas. From 100000 it is divided by 10000, and
    // larger sums by 100000000, with the rest cut off: 250000000 is 2.5 and shows "2y", and
    // 99999999 stays "9999w" without being rounded up.
    for (const Case& c : {Case{99999, "99,999"}, {100000, "10w"}, {250000000, "2y"}, {99999999, "9999w"}, {0, "0"}})
        EXPECT_EQ(LobbyRankLayer::getFormatDisplayByWanOrYi(c.value), c.text) << c.value;
}

TEST_F(RewardScreens, AShortStreakShowsOnlyItsDays) {
    addLobbyGround();
    DailyAwardPush& push = UserData::getInstance()->dailyAwardPush;
    // UserData is shared by the whole program, so the record is reset first and the rewards of
    // another test can't add cells here.
    push = DailyAwardPush{};
    push.DayNum = 2;
    push.NoticText = "连续登录奖励更丰厚";
    // The triples are type, number and day. Only the first needs std::tuple written out; it fixes
    // the element type for the other braces.
    for (auto [type, number, day] : {std::tuple{1, 2000, 1}, {3, 150, 2}, {41, 1, 3}}) {
        AwardsItem item;
        item.AwardType = type;
        item.AwardNum = number;
        item.Continuous = day;
        push.dailyRewards.push_back(item);
    }
    // The dialog is given no rewards of its own, so the push has to be complete before this call.
    auto daily = EverydayReward::create(nullptr);
    ASSERT_NE(daily, nullptr);
    scene_->addChild(daily, 1000);
    step();
    shoot();
    eng::Node* bg = daily->getChildByTag(EverydayReward::kBackground);
    ASSERT_NE(bg, nullptr);
    // Three rewards must give the cells 0 to 2, and the remaining tags up to kDays must find
    // nothing.
    for (int i = 0; i < EverydayReward::kDays; ++i)
        EXPECT_EQ(bg->getChildByTag(EverydayReward::kCell + i) != nullptr, i < 3) << i;
    // The title's ribbon leaves the first row whole.
    eng::Node* title = bg->getChildByTag(EverydayReward::kTitle);
    ASSERT_NE(title, nullptr);
    // The title and the cells have the same parent, so their boxes are in the same coordinates and
    // can be compared. With y growing upwards, the title's lower edge may touch a cell's upper
    // edge but not go below it.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(title->getBoundingBox().minY(),
                  bg->getChildByTag(EverydayReward::kCell + i)->getBoundingBox().maxY());
    // For type 3 the number is divided by 100 and cut to one decimal: 150 gives "1.5", while 105
    // is 1.05 and gives "1", with the zero decimal left out.
    EXPECT_EQ(EverydayReward::amountText(3, 150), "1.5");
    EXPECT_EQ(EverydayReward::amountText(3, 105), "1");
    // 99 is not a listed type, so it falls back to the box picture.
    EXPECT_EQ(EverydayReward::itemPicture(true, 99), "com_icon_box_e.png");
    EXPECT_EQ(EverydayReward::unitPicture(true, 3), "mrdl_dd_tsq_b.png");
    EXPECT_FALSE(daily->collected());
    // The dialog counts as collected as soon as the request is made, before an answer has come.
    daily->getDailyReward();
    EXPECT_TRUE(daily->collected());
}

TEST_F(RewardScreens, AProgressActivityShowsTheBoxesItHasAndAFillThatStaysInTheBar) {
    addLobbyGround();
    struct Case {
        int value, total;
        float fill; // 0: none
    };
    // The full bar is 586 wide. 150 of 100 is held at 586; 1 of 100 would be 5.86 and is raised to
    // 95, the smallest fill. A value of 0 or a total of 0 draws no fill, while -3 still gets the
    // smallest one.
    for (const Case& c : {Case{150, 100, 586}, {5, 0, 0}, {0, 100, 0}, {1, 100, 95}, {-3, 100, 95}}) {
        auto details = ActivityDetails::create(nullptr, 2);
        ASSERT_NE(details, nullptr);
        scene_->addChild(details, 1000);
        // The case's total and value are spliced into the answer. Its list has two awards, which
        // is why two boxes are expected below although there is room for kMaxBoxes.
        answer(
            *details, &ActivityDetails::DetailsRspNotify,
            R"({"type":"getActivityDetailRsp","succ":0,"state":2,"info":{"type":1,"id":2,"title":"对局冲榜",)"
            R"("info":"累计完成对局","details":"","startTime":"2024-02-01","endTime":"2024-02-29","actionId":20001},)"
            R"("extInfo":{"progress":1,"totle":)" +
                std::to_string(c.total) + R"(,"value":)" + std::to_string(c.value) +
                R"(,"list":[{"award":"2000金币","need":"10局"},{"award":"透视卡x2","need":"30局"}]}})");
        step();
        shoot();
        eng::Node* block = at(details.get(), ActivityDetails::kPanel, ActivityDetails::kProgressBlock);
        ASSERT_NE(block, nullptr);
        // The box frames are the pictures under the tags 0 to 3 (tag 3 also names the need texts).
        int boxes = 0;
        for (eng::Node* child : block->getChildren())
            if (child->getTag() >= 0 && child->getTag() < ActivityDetails::kMaxBoxes &&
                dynamic_cast<eng::Sprite*>(child))
                ++boxes;
        EXPECT_EQ(boxes, 2);
        // The inner call finds the bar in the block and the outer one the fill inside the bar.
        // Both take the first nine-part sprite, so another one placed ahead of them would be
        // picked up by mistake.
        eng::Scale9Sprite* fill = child9(child9(block));
        if (c.fill == 0) {
            EXPECT_EQ(fill, nullptr) << c.value << "/" << c.total;
        } else {
            ASSERT_NE(fill, nullptr) << c.value << "/" << c.total;
            EXPECT_FLOAT_EQ(fill->getContentSize().width, c.fill) << c.value << "/" << c.total;
        }
        // Each round takes its dialog off the scene, so the next one is stepped and shot alone.
        details->removeFromParent();
    }
}

TEST_F(RewardScreens, TheTicketExchangeShowsThreeCardsAndSaysWhyAnOrderWasRefused) {
    addLobbyGround();
    Settings::getInstance()->setExchageGetNum(10);
    auto exchange = ExchangeLayer::create(nullptr);
    ASSERT_NE(exchange, nullptr);
    scene_->addChild(exchange, 1000);
    std::string goods = R"({"type":"getExchangeRsp","succ":0,"tikt":500,"mre":200,"fre":500,"goods":[)";
    // Five goods are offered and three cards are expected. The first has a count of 100 and the
    // others 25, so the count checked below can only be the first card's.
    for (int i = 1; i <= 5; ++i)
        goods += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                 R"(,"costTikt":1000,"type":1,"name":"话费","count":)" + (i == 1 ? "100" : "25") + "}";
    goods += R"(],"el":[{"un":"清一色","en":"10元话费","uid":9,"sex":1,"fid":0}]})";
    answer(*exchange, &ExchangeLayer::exchangeRspNotify, goods);
    step();
    shoot();
    eng::Node* strip = at(exchange.get(), comSubLayer::Tag::Frame, ExchangeLayer::kStrip);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getChildren().size(), 3u);
    // After a single step the count is still at its start, 100 - 20 = 80. Further steps before
    // this check could move it.
    EXPECT_EQ(exchange->shownCount(), 80); // the first count climbs from 20 below it
    EXPECT_EQ(exchange->countTarget(), 100);
    // One callback takes both kinds of answer and tells them apart by "type". Each refusal must
    // show the server's own message, and the second has to replace the first toast, which isn't
    // dismissed in between.
    answer(*exchange, &ExchangeLayer::exchangeRspNotify,
           R"({"type":"exchangeGoodsRsp","succ":1,"emsg":"话费充值通道维护中，订单未提交"})");
    step();
    EXPECT_EQ(toastText(), "话费充值通道维护中，订单未提交");
    answer(*exchange, &ExchangeLayer::exchangeRspNotify, R"({"type":"getExchangeRsp","succ":1,"emsg":"请稍后再试"})");
    step();
    EXPECT_EQ(toastText(), "请稍后再试");
}

TEST_F(RewardScreens, ThePhoneNumberFormTakesOnlyTwoEqualElevenDigitNumbers) {
    addLobbyGround();
    struct Case {
        const char *number, *again;
        const char* toastKey; // empty: the order goes and the form closes
    };
    // The second case has numbers that differ in length and from each other, yet it expects the
    // message about the number: the length is checked before the two are compared. Two equal
    // numbers of ten digits are refused as well.
    for (const Case& c : {Case{"1380013800", "1380013800", "hfdh_right_phonenum"},
                          {"13800138000", "1380013800", "hfdh_right_phonenum"},
                          {"", "", "hfdh_right_phonenum"},
                          {"13800138000", "13800138001", "hfdh_no_same"},
                          {"13800138000", "13800138000", ""}}) {
        // The toast is a single shared object. One left from a refused round would spoil the last
        // round, which expects no text.
        ComToastText::getInstance()->dismiss();
        auto form = PhoneNumLayer::create(nullptr, 2);
        ASSERT_NE(form, nullptr);
        scene_->addChild(form, 1000);
        step();
        eng::Node* frame = form->getContextSprite();
        ASSERT_NE(frame, nullptr);
        auto* number = frame->getChildByTag<eng::EditBox>(PhoneNumLayer::kNumber);
        auto* again = frame->getChildByTag<eng::EditBox>(PhoneNumLayer::kNumberAgain);
        ASSERT_TRUE(number && again);
        number->setText(c.number);
        again->setText(c.again);
        // An empty key marks the accepted case. The shot is taken before the commit, because
        // accepting the number closes the form.
        if (*c.toastKey == 0) shoot();
        form->commitPhoneNum();
        step();
        const bool sent = *c.toastKey == 0;
        EXPECT_EQ(toastText(), sent ? "" : textFor(c.toastKey)) << c.number << " / " << c.again;
        // The form is off the scene once it closes, but the local pointer still holds it, so its
        // parent and number can be asked for.
        EXPECT_EQ(form->getParent() == nullptr, sent) << c.number << " / " << c.again;
        // The number is stored only when it is accepted; after a refusal it reads as empty.
        EXPECT_EQ(form->getPhoneNum(), sent ? c.number : "") << c.number;
        form->removeFromParent();
    }
}

TEST_F(RewardScreens, AnEmptyExchangeCodeIsRefusedWithWhatIsMissing) {
    auto form = ActExchangeLayer::create(nullptr, nullptr);
    ASSERT_NE(form, nullptr);
    scene_->addChild(form, 1000);
    form->commitExchangeNum();
    // No step comes before this check: the toast has to be up by the time the commit returns.
    EXPECT_EQ(toastText(), "兑换码不能为空。");
    EXPECT_NE(form->getParent(), nullptr);
}

TEST_F(RewardScreens, ACollectedAwardOfAnUnlistedTypeClosesTheDailyReward) {
    // An empty push keeps rewards from other tests out of the dialog, so the type 99 in the answer
    // is the only award here.
    UserData::getInstance()->dailyAwardPush = DailyAwardPush{};
    auto daily = EverydayReward::create(nullptr);
    ASSERT_NE(daily, nullptr);
    scene_->addChild(daily, 1000);
    daily->getDailyReward();
    // The dialog must close within this callback, as no step follows. A type it has no entry for
    // must not keep it open.
    answer(*daily, &EverydayReward::msgNotice,
           R"({"type":"receiveDailyAwardRsp","succ":0,"awardType":99,"gold":"100","ticket":0})");
    EXPECT_EQ(daily->getParent(), nullptr);
}

TEST_F(RewardScreens, AStickDrawWithOnePriceShowsOnlyThatLevel) {
    addLobbyGround();
    // The session record is shared, so the delay set here is put back to 0 at the end of the test.
    UserData::getInstance()->initSessionRsp.CQDelay = 600;
    auto draw = DrawLotsLayer::create(nullptr);
    ASSERT_NE(draw, nullptr);
    scene_->addChild(draw, 1000);
    answer(*draw, &DrawLotsLayer::DrawLotsMsgNotice,
           R"({"type":"getFlopAwardListRsp","succ":0,"gold":"123456","gem":40,"gap":600000,"typeList":[0,50],)"
           R"("list":{"0":[{"gold":"500","level":1}],"50":[{"gold":"150000","level":3},{"gold":"99999","level":2}]}})");
    step();
    shoot();
    eng::Node* prices = at(draw.get(), DrawLotsLayer::kBackground, DrawLotsLayer::kPrices);
    ASSERT_NE(prices, nullptr);
    // The highlights are numbered by place in "typeList": 50 stands at index 1 and has one, and
    // with just two entries there is nothing at index 2.
    EXPECT_NE(prices->getChildByTag(DrawLotsLayer::kHighlight0 + 1), nullptr);
    EXPECT_EQ(prices->getChildByTag(DrawLotsLayer::kHighlight0 + 2), nullptr);
    // Above 99999 the gold is divided by 10000 and cut to one decimal: 123456 gives 12.3, and
    // 120500 gives 12.05, shown as "12W" without a zero decimal. 99999 itself is written in full.
    EXPECT_EQ(DrawLotsLayer::goldText(123456), "12.3W");
    EXPECT_EQ(DrawLotsLayer::goldText(120500), "12W");
    EXPECT_EQ(DrawLotsLayer::goldText(99999), "99999");
    // 40 gems buy no draw at 50: the box says so and no draw starts.
    UserData::getInstance()->setGem(40);
    draw->askForDraw();
    EXPECT_FALSE(draw->getisdrawlots());
    UserData::getInstance()->initSessionRsp.CQDelay = 0;
}

// Once the coins fly, the won stick stays a moment and then fades out over its fading time, not all at once.
TEST_F(RewardScreens, TheWonStickFadesOutWhileTheCoinsFly) {
    // The frames have to be loaded before the draw starts, since this test doesn't open the lobby
    // that normally loads them.
    AnimatePacker::getInstance()->loadAnimations(kPotAnimation); // the lobby's, with the pot's frames
    UserData::getInstance()->setGem(100);
    auto draw = DrawLotsLayer::create(nullptr);
    ASSERT_NE(draw, nullptr);
    scene_->addChild(draw, 1000);
    answer(*draw, &DrawLotsLayer::DrawLotsMsgNotice,
           R"({"type":"getFlopAwardListRsp","succ":0,"gold":"1000","gem":100,"gap":0,"typeList":[0,50],)"
           R"("list":{"0":[{"gold":"500","level":1}],"50":[{"gold":"1500","level":2}]}})");
    // Level 1 is the second entry of "typeList", the draw at 50. The 100 gems cover it, so the
    // draw can start.
    draw->setlot_lev(1);
    draw->askForDraw();
    ASSERT_TRUE(draw->getisdrawlots());
    // The award is handed over only after the draw has started. Its figures fit the list above:
    // 1000 + 1500 gold is 2500, and 100 - 50 gems is 50.
    answer(*draw, &DrawLotsLayer::DrawLotsMsgNotice,
           R"({"type":"receiveFlopAwardRsp","succ":0,"gold":"2500","gem":50,"addGold":1500,"level":2,"flopOK":1})");
    // The stick is looked up afresh on each call, because it appears during the animation and may
    // be removed later; a stored pointer could be stale.
    const auto stick = [&] {
        return at(draw.get(), DrawLotsLayer::kAnimation, DrawLotsActionLayer::kDrawLayer, DrawLotsActionLayer::kStick);
    };
    // Steps until the stick is there, at most 900 times, so a draw that never shows one fails the
    // assertion below and doesn't hang.
    for (int frame = 0; frame < 30 * 30 && !stick(); ++frame) step();
    ASSERT_NE(stick(), nullptr) << "no stick was won";
    constexpr float kCoinsFrom = 3; // after the reveal
    using Action = DrawLotsActionLayer;
    // One long step leads to the middle of the fade. An even fade from 255 would be near 127
    // there. The limits 40 and 215 leave some slack but still catch a stick that vanished at once
    // or hasn't begun to fade.
    step(kCoinsFrom + Action::kStickStays + Action::kStickFades / 2);
    ASSERT_NE(stick(), nullptr);
    EXPECT_GT(stick()->getOpacity(), 40);
    EXPECT_LT(stick()->getOpacity(), 215);
    // The second half of the fade, and 0.1 more so that rounding can't leave it just short of the
    // end.
    step(Action::kStickFades / 2 + 0.1f);
    // Both endings are accepted: the stick may be gone, or still be there but fully transparent.
    if (eng::Node* still = stick()) {
        EXPECT_EQ(still->getOpacity(), 0);
    }
    AnimatePacker::getInstance()->freeAnimations(kPotAnimation);
}

} // namespace
} // namespace hall::rewards
