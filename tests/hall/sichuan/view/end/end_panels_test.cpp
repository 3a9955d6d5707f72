// The Sichuan end-of-hand panel and gold-flow panel on the offscreen surface, over a logic fed a whole hand: the
// rows' texts (kinds, patterns, extras, amounts and seats), the plates' pictures, places and sounds by result, the
// buttons' branches and what each sends, the lost hand's tip, the restricted mode, and the gold-flow panel's total
// and close button. On the whole table: each panel opens once under its tag, and a gold-flow panel left open across
// a deal shows the new hand's empty list.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/end/XLCHGameEndLayer.h"
#include "sichuan/view/end/XLCHGameFlow.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"

namespace hall::sichuan {
namespace {

// The defaults describe a record against chair 1 with side 1 and multiplier 2, so a test names
// just what it varies. flow(0x1, 200) is expected to read "刮风", "2倍", "+200", "下家".
XLCH_StuGameRecord flow(std::uint32_t kinds, std::int32_t amount, std::int32_t chair = 1, std::int32_t fan = 0,
                        std::array<std::int32_t, 7> extras = {}, std::uint8_t side = 1, std::int32_t multiplier = 2) {
    // The designators must follow the order in which the record declares its fields, which is not
    // the order of the parameters: the amount is the second argument but the last field.
    return {.kinds = kinds,
            .multiplier = multiplier,
            .counterpart = chair,
            .fanType = fan,
            .extraFans = extras,
            .side = side,
            .amount = amount};
}

// The texts of a row's labels, left to right.
std::vector<std::string> rowTexts(const eng::Node& row) {
    // Each text is kept with its label's x, so the result depends on where the labels stand and
    // not on the order in which the row added them.
    std::vector<std::pair<float, std::string>> found;
    for (const auto& child : row.getChildren())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get()))
            found.emplace_back(label->getPosition().x, label->getText());
    // Pairs compare by x first and by text where two labels share an x, so the order is the same
    // on every run.
    std::sort(found.begin(), found.end());
    std::vector<std::string> texts;
    texts.reserve(found.size());
    for (auto& [x, text] : found) texts.push_back(text);
    return texts;
}

// Tests call handEnds() first and build a panel after it, since the panels are created from the
// logic and show what the hand left there. The base fixture collects what is sent in sent_ and
// what is sounded in played_.
class SichuanEndPanels : public testing::SichuanViewTest {
protected:
    void SetUp() override {
        SichuanViewTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // has to look for itself before it goes on with a fixture that may be half built.
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("shopAndVip.plist"); // the hall keeps it loaded
        // The flag sits in a singleton that outlives the test, so it is set back both here and in
        // TearDown; one test turns it on, and the end panel hides a button by it.
        UserData::getInstance()->setisCheck(false);
    }
    void TearDown() override {
        UserData::getInstance()->setisCheck(false);
        SichuanViewTest::TearDown();
    }
    // The record goes in as bytes through the logic's message node, so a test also covers the
    // logic's reading of it.
    void game(const net::Bytes& record) { logic_->getGameMsg()->dispatch(Msg::kGame, record); }
    // A hand from the deal to its end, I in chair 0 and so every chair its own view; the gold flows arrive during
    // it.
    void handEnds(const std::vector<XLCH_StuGameRecord>& flows, PerChair<std::int32_t> net) {
        seatAll(0);
        XLCH_MSG_SC_CardInfo deal{.banker = 0, .dice = {3, 4}, .wallCounts = {55, 0, 0, 0}};
        for (int i = 0; i < 14; ++i) deal.hand[static_cast<std::size_t>(i)] = tileOf(Suit::kDots, 1 + i % 9);
        game(deal.write());
        // The flows must come after the deal, because a deal empties the flow list. That also lets
        // a test call this once per case in a loop: the count checked below is then of this hand's
        // flows alone.
        for (const XLCH_StuGameRecord& record : flows) game(XLCH_MSG_SC_GameRecord{.record = record}.write());
        XLCH_MSG_SC_GameEnd end;
        end.net = net;
        end.ready = {1, 1, 1, 1};
        game(end.write());
        // A failing ASSERT leaves this helper only, not the test that called it; the test then
        // carries on and reports its own failures too.
        ASSERT_TRUE(logic_->getGameEndData());
        ASSERT_EQ(logic_->getGameFlowList().size(), flows.size());
        // Cleared last, so that whatever the deal, the flows and the end record sent or sounded is
        // not counted as the panel's doing.
        sent_.clear();
        played_.clear();
    }
    XLCHGameEndLayer& endPanel() {
        eng::RefPtr<XLCHGameEndLayer> panel = XLCHGameEndLayer::create(logic_.get());
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // has to return a reference.
        EXPECT_NE(panel, nullptr);
        return add(panel);
    }
    static eng::AtlasLabel* amountOf(const XLCHGameEndLayer& panel, int view) {
        eng::Node* plate = panel.plate(view);
        return plate ? plate->getChildByTag<eng::AtlasLabel>(XLCHGameEndLayer::kAmount) : nullptr;
    }
    static eng::MenuItem* button(const eng::Node& panel, int tag) {
        // The buttons are grandchildren of the panel, so the search looks one level down, inside
        // each of its children. The result is null when no button has the tag.
        for (const auto& child : panel.getChildren())
            if (auto* item = child->getChildByTag<eng::MenuItem>(tag)) return item;
        return nullptr;
    }
    static eng::Node* row(eng::TableView* list, std::size_t index) { return list ? list->cellAtIndex(index) : nullptr; }
};

// The plus sign goes to amounts above 0 only, so 0 reads "-0". INT32_MIN is here because its
// magnitude, 2147483648, does not fit in 32 signed bits, and the row must still write every digit.
TEST_F(SichuanEndPanels, ARowSaysTheKindPatternExtrasMultipleAmountAndSeat) {
    struct Case {
        XLCH_StuGameRecord record;
        std::vector<std::string> texts;
    };
    // Going by the expected texts, each place in the extras array is one extra: place 0 is 杠上开花, 1
    // 杠上炮, 3 根, 4 杠, 5 海底捞月 and 6 金钩钓. Places 3 and 4 are written with their count. So {0, 1, 0,
    // 0, 0, 0, 1} gives places 1 and 6 joined by a dot, "杠上炮.金钩钓", after the pattern and its
    // comma.
    const Case cases[] = {
        // The lowest kind of the eight decides; the side picks the pair's text.
        {flow(0x1, 200, 1), {"刮风", "2倍", "+200", "下家"}},
        {flow(0x1, -200, 2, 0, {}, 0), {"被刮风", "2倍", "-200", "对家"}},
        {flow(0x40 | 0x10, 900, 3, 2), {"自摸(对对胡)", "2倍", "+900", "上家"}},
        // Past the eight kinds there is no kind text; a fan type outside 1-12 leaves no pattern and no comma.
        {flow(0x100, 0, 0), {"", "2倍", "-0", "我"}},
        {flow(0x8, 40, 1, 13, {1, 0, 0, 0, 0, 0, 0}), {"点炮胡(杠上开花)", "2倍", "+40", "下家"}},
        {flow(0x8, 40, 1, 0, {0, 0, 0, 3, 0, 0, 0}), {"点炮胡(根×3)", "2倍", "+40", "下家"}},
        {flow(0x8, 40, 1, 1, {0, 0, 0, 0, 2, 0, 0}), {"点炮胡(平胡,杠×2)", "2倍", "+40", "下家"}},
        {flow(0x8, 40, 1, 12, {0, 1, 0, 0, 0, 0, 1}), {"点炮胡(天胡,杠上炮.金钩钓)", "2倍", "+40", "下家"}},
        // More than two extras: the first two and "...".
        {flow(0x8, 40, 1, 0, {1, 1, 1, 0, 0, 0, 0}), {"点炮胡(杠上开花.杠上炮...)", "2倍", "+40", "下家"}},
        {flow(0x8, INT32_MIN, 1, 1, {0, 0, 0, 4, 0, 1, 1}),
         {"点炮胡(平胡,根×4.海底捞月...)", "2倍", "-2147483648", "下家"}},
    };
    // All the cases go into a single hand, so the record of case i is row i of the list.
    std::vector<XLCH_StuGameRecord> records;
    for (const Case& c : cases) records.push_back(c.record);
    // These nets do not match the flows and need not: the rows are expected from the flow records
    // alone.
    handEnds(records, {100, 0, 0, -100});
    eng::RefPtr<XLCHGameFlow> panel = XLCHGameFlow::create(logic_.get());
    ASSERT_NE(panel, nullptr);
    add(panel);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // The cell is asked for directly instead of being looked up among the shown ones, so rows
        // that would be scrolled out of sight are checked as well.
        eng::RefPtr<eng::TableViewCell> cell = panel->tableCellAtIndex(*panel->list(), i);
        EXPECT_EQ(rowTexts(*cell), cases[i].texts);
    }
}

// Zero is the edge case: a net of 0 counts as not won, with the lost plate, sound and caption, yet
// its amount is written in the add font, because winning needs more than 0 and the add font needs
// only 0 or more.
TEST_F(SichuanEndPanels, TheResultPicksThePlateTheSoundTheFontsAndTheGodOfWealthButton) {
    struct Case {
        std::int32_t mine;
        bool won;
        const char* plate;
        const char* wealthCaption;
    };
    const Case cases[] = {{600, true, "xlch_game_end_my_win_bg.png", "xlch_game_end_win_hf_text.png"},
                          {0, false, "xlch_game_end_my_fail_bg.png", "xlch_game_end_win_hf_text_e.png"},
                          {-600, false, "xlch_game_end_my_fail_bg.png", "xlch_game_end_win_hf_text_e.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mine);
        handEnds({flow(0x1, c.mine)}, {c.mine, -c.mine, 0, 0});
        XLCHGameEndLayer& panel = endPanel();
        EXPECT_EQ(panel.getWon(), c.won);
        EXPECT_EQ(panel.plate(0)->describe(), c.plate);
        // A win may sound either of two effects, so the counts are added and exactly one play is
        // wanted.
        const bool wonSound = playedCount("game_effect_24_1") + playedCount("game_effect_24_2") == 1;
        EXPECT_EQ(wonSound, c.won);
        EXPECT_EQ(playedCount("game_effect_25"), c.won ? 0 : 1);
        eng::AtlasLabel* mine = amountOf(panel, 0);
        ASSERT_NE(mine, nullptr);
        // The text has no minus sign: both 600 and -600 give "/600", and the font file is what
        // tells a gain from a loss.
        EXPECT_EQ(mine->getText(), "/" + std::to_string(std::abs(c.mine)));
        EXPECT_EQ(mine->getAtlasFile(), c.mine >= 0 ? XLCHGameEndLayer::kAddFont : XLCHGameEndLayer::kSubFont);
        // Chair 1 holds the opposite of my net, so at 600 the two plates use different fonts,
        // while at 0 both use the add font.
        EXPECT_EQ(amountOf(panel, 1)->getAtlasFile(),
                  -c.mine >= 0 ? XLCHGameEndLayer::kAddFont : XLCHGameEndLayer::kSubFont);
        eng::MenuItem* wealth = button(panel, XLCHGameEndLayer::kWealth);
        ASSERT_NE(wealth, nullptr);
        // The caption is a picture somewhere among the button's children, so all of them are
        // looked through instead of relying on its place.
        bool captioned = false;
        for (const auto& child : wealth->getChildren()) captioned = captioned || child->describe() == c.wealthCaption;
        EXPECT_TRUE(captioned);
        // The panel leaves the scene before the next pass plays another hand and builds its own.
        panel.removeFromParent();
        added_.clear();
    }
}

// The panel is looked at three times: on creation, with the buttons invisible; at 0.5 s, with the
// plates in place and the buttons not yet opaque; and at 1.1 s, with the buttons at full opacity.
TEST_F(SichuanEndPanels, ThePlatesComeInFromTheEdgesAndTheButtonsFadeInAfterThem) {
    handEnds({flow(0x1, 200), flow(0x4, -100, 2), flow(0x10, 300, 3)}, {400, -100, -200, -100});
    XLCHGameEndLayer& panel = endPanel();
    EXPECT_EQ(button(panel, XLCHGameEndLayer::kNext)->getOpacity(), 0);
    EXPECT_GT(panel.plate(2)->getPosition().y, 450) << "starts above the screen";
    step(0.5f);
    struct Place {
        int view, tag;
        eng::Vec2 at;
    };
    // The plates' tags are not their views: the plates of views 1 and 3 both carry tag 0, so only
    // plate(view) tells them apart.
    for (const Place& p :
         {Place{2, 14, {400, 380}}, Place{1, 0, {480, 265}}, Place{3, 0, {62, 265}}, Place{0, 12, {400, 150}}}) {
        SCOPED_TRACE(p.view);
        EXPECT_EQ(panel.plate(p.view)->getTag(), p.tag);
        EXPECT_NEAR(panel.plate(p.view)->getPosition().x, p.at.x, 0.5f);
        EXPECT_NEAR(panel.plate(p.view)->getPosition().y, p.at.y, 0.5f);
    }
    EXPECT_LT(button(panel, XLCHGameEndLayer::kNext)->getOpacity(), 255);
    step(0.6f);
    EXPECT_EQ(button(panel, XLCHGameEndLayer::kNext)->getOpacity(), 255);
    EXPECT_EQ(button(panel, XLCHGameEndLayer::kWealth)->getOpacity(), 255);
    ASSERT_NE(panel.list(), nullptr);
    EXPECT_EQ(panel.list()->cellCount(), 3u);
    ASSERT_NE(row(panel.list(), 0), nullptr);
    // Row 0 is the flow that arrived first, here the gain of 200.
    EXPECT_EQ(rowTexts(*row(panel.list(), 0)), (std::vector<std::string>{"刮风", "2倍", "+200", "下家"}));
    shoot();
}

TEST_F(SichuanEndPanels, TheButtonsSendReadyOrChangeTablesOrAddToTheMeterOrOpenTheDrawAndClose) {
    struct Case {
        const char* name;
        bool won;
        bool freed;
        int meter; // percent; -1: the table keeps no meter
        int tag;
        std::vector<std::uint32_t> sent;
        bool drawOpened;
    };
    // The two metered cases stand on either side of the limit: at 99 the press still sends
    // kAddCSNum, while at 100 it sends nothing and calls openDraw instead.
    const Case cases[] = {
        {"next hand", true, false, -1, XLCHGameEndLayer::kNext, {Msg::kReady}, false},
        {"next hand, table freed", false, true, -1, XLCHGameEndLayer::kNext, {Msg::kChangeDesk}, false},
        {"God of Wealth, no meter kept", true, false, -1, XLCHGameEndLayer::kWealth, {GameRequestId::kAddCSNum}, false},
        {"God of Wealth, meter at 99", true, false, 99, XLCHGameEndLayer::kWealth, {GameRequestId::kAddCSNum}, false},
        {"God of Wealth, meter full", true, false, 100, XLCHGameEndLayer::kWealth, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handEnds({flow(0x1, c.won ? 100 : -100)}, {c.won ? 100 : -100, 0, 0, 0});
        // With this flag set the same next-hand button asks for another table (kChangeDesk) where
        // it would otherwise send kReady.
        logic_->getGameLogicData().tableFreed = c.freed;
        XLCHGameEndLayer& panel = endPanel();
        // The tap takes the panel off its parent, which drops the parent's reference; this one
        // keeps the node alive so that getParent() can still be asked afterwards.
        eng::RefPtr<eng::Node> keep(&panel);
        bool drawOpened = false;
        // A meter of -1 leaves setWealth() uncalled, which is how the case of a table without a
        // meter is made.
        if (c.meter >= 0)
            panel.setWealth({.progress = [&c] { return c.meter; }, .openDraw = [&drawOpened] { drawOpened = true; }});
        // The buttons take about 1.1 s to fade in, as the test before this one shows, so the tap
        // waits until they are fully there.
        step(1.2f);
        tap(*button(panel, c.tag));
        EXPECT_EQ(sent_, c.sent);
        EXPECT_EQ(drawOpened, c.drawOpened);
        EXPECT_EQ(panel.getParent(), nullptr) << "closed";
        added_.clear();
    }
}

// The first press is followed for 2.7 s, by when the tip is fading. The second press then has to
// bring the same tip back to full opacity and start its time afresh, and 3.2 s later the tip is
// gone.
TEST_F(SichuanEndPanels, ALostHandsGodOfWealthButtonShowsOneTipAndKeepsThePanel) {
    handEnds({flow(0x1, -100)}, {-100, 100, 0, 0});
    XLCHGameEndLayer& panel = endPanel();
    step(1.2f);
    panel.menuBaiCaiShenNone();
    step(2.0f);
    auto* tip = panel.getChildByTag<eng::Sprite>(XLCHGameEndLayer::kTip);
    ASSERT_NE(tip, nullptr);
    step(0.7f);
    EXPECT_LT(tip->getOpacity(), 255) << "fading";
    panel.menuBaiCaiShenNone();
    EXPECT_EQ(tip->getOpacity(), 255) << "the same tip again, at full opacity";
    // Counted by hand, since getChildByTag() returns a single node and would not reveal a second
    // tip with the same tag.
    std::size_t tips = 0;
    for (const auto& child : panel.getChildren()) tips += child->getTag() == XLCHGameEndLayer::kTip ? 1 : 0;
    EXPECT_EQ(tips, 1u);
    // On a lost hand the press must not add to the meter, so nothing may have been sent.
    EXPECT_TRUE(sent_.empty());
    step(3.2f);
    EXPECT_EQ(panel.getChildByTag(XLCHGameEndLayer::kTip), nullptr);
    EXPECT_NE(panel.getParent(), nullptr) << "the panel stays";
}

TEST_F(SichuanEndPanels, ShortOfGoldTheNextHandButtonSendsNothingAndTheRestrictedModeHasNoGodOfWealth) {
    handEnds({flow(0x1, 100)}, {100, 0, 0, 0});
    // Set before the panel is created, because the panel decides about its God of Wealth button by
    // this flag.
    UserData::getInstance()->setisCheck(true);
    XLCHGameEndLayer& panel = endPanel();
    EXPECT_FALSE(button(panel, XLCHGameEndLayer::kWealth)->isVisible());
    EXPECT_TRUE(button(panel, XLCHGameEndLayer::kNext)->isVisible());
    EXPECT_TRUE(button(panel, XLCHGameEndLayer::kBack)->isVisible());
    RoomConfig room;
    room.minReadyGold = 1000; // I hold none
    // The gold floor arrives when the panel is already up, so the button has to check my gold at
    // the press and not when the panel is built.
    logic_->gameRoomConfigData(room);
    ASSERT_FALSE(logic_->isMyGoldCanZhunBei());
    eng::RefPtr<eng::Node> keep(&panel);
    // Being short of gold stops the ready message but not the closing: the panel must still go
    // away.
    panel.menuContinue();
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(panel.getParent(), nullptr);
    added_.clear();
}

// The total is the sum of the flows: 200 - 500 = -300 is written "/300" in the sub font. An empty
// list sums to 0, which takes the add font.
TEST_F(SichuanEndPanels, TheGoldFlowPanelTotalsTheHandAndItsCloseButtonAloneClosesIt) {
    struct Case {
        std::vector<XLCH_StuGameRecord> flows;
        const char* total;
        const char* font;
    };
    const Case cases[] = {{{}, "/0", XLCHGameFlow::kAddFont},
                          {{flow(0x1, 200), flow(0x20, -500, 2)}, "/300", XLCHGameFlow::kSubFont},
                          {{flow(0x1, 200), flow(0x10, 300, 3)}, "/500", XLCHGameFlow::kAddFont}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // The nets are all zero on purpose of the check: a total of 300 or 500 can then come only
        // from the flow records.
        handEnds(c.flows, {0, 0, 0, 0});
        eng::RefPtr<XLCHGameFlow> panel = XLCHGameFlow::create(logic_.get());
        ASSERT_NE(panel, nullptr);
        add(panel);
        ASSERT_NE(panel->total(), nullptr);
        EXPECT_EQ(panel->total()->getText(), c.total);
        EXPECT_EQ(panel->total()->getAtlasFile(), c.font);
        EXPECT_EQ(panel->list()->cellCount(), c.flows.size());
        // The panel has one callback for its tagged items, so the title's tag is tried first and
        // must leave the panel where it is.
        panel->menuCallback(XLCHGameFlow::kTitle);
        EXPECT_NE(panel->getParent(), nullptr);
        if (!c.flows.empty()) shoot();
        panel->menuCallback(XLCHGameFlow::kClose);
        EXPECT_EQ(panel->getParent(), nullptr);
        added_.clear();
    }
}

// The whole table, loaded and bound to its logic, fed records through its message node.
class SichuanEndPanelsOnTheTable : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameData::getInstance()->normalEntrySetting(10);
        previousId_ = UserData::getInstance()->getId();
        // seatAll() gives chair 0 this same id, which makes that seat mine. The id is global
        // state, so the earlier one is kept and put back in TearDown.
        UserData::getInstance()->setId(kMe);
        table_ = XLCHGameLayer::create();
        scene_->addChild(table_);
        // Loading is spread over frames, so the scene is stepped until the table reports it is
        // done; the ASSERT after it catches a load that never finished.
        stepUntil([this] { return table_->getInitFinish(); });
        ASSERT_TRUE(table_->getInitFinish());
        table_->loadingDismiss();
        logic_ = table_->getGameLogic();
        ASSERT_NE(logic_, nullptr);
    }
    void TearDown() override {
        // The table is null when SetUp returned early. Otherwise it goes before the base fixture
        // takes down the scene it hangs in.
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        waitForSoundPreload();
        UserData::getInstance()->setId(previousId_);
        DialogTest::TearDown();
    }
    void top(std::uint32_t id, const net::Bytes& payload) { logic_->getGameMsg()->dispatch(id, payload); }
    void game(const net::Bytes& record) { top(Msg::kGame, record); }
    void deal() {
        XLCH_MSG_SC_CardInfo record{.banker = 0, .dice = {3, 4}, .wallCounts = {55, 0, 0, 0}};
        for (int i = 0; i < 14; ++i) record.hand[static_cast<std::size_t>(i)] = tileOf(Suit::kDots, 1 + i % 9);
        game(record.write());
    }
    void seatAll() {
        // Chair 0 gets my id, 8001, and the others 9001 to 9003, so no two seats share an id.
        for (int chair = 0; chair < kSeats; ++chair) {
            MSG_GC_XLCHUserBaseInfo record;
            record.userId = chair == 0 ? static_cast<std::int32_t>(kMe) : 9000 + chair;
            record.chair = chair;
            record.nickname = "seat " + std::to_string(chair);
            record.status = USER_STATUS::Seated;
            top(Msg::kUserEnterDesk, record.write());
        }
    }
    bool onStack(TableTag tag) const {
        const auto& tags = table_->popups().tags();
        return std::find(tags.begin(), tags.end(), static_cast<int>(tag)) != tags.end();
    }

    static constexpr unsigned kMe = 8001;
    eng::RefPtr<XLCHGameLayer> table_;
    // A plain pointer that holds no reference: it is fetched from the table once loading is over
    // and is meant for use while table_ lives.
    XLCHGameLogic* logic_ = nullptr;
    unsigned previousId_ = 0;
};

TEST_F(SichuanEndPanelsOnTheTable, AGoldFlowPanelLeftOpenAcrossADealShowsTheNewHandsEmptyList) {
    seatAll();
    deal();
    // Six flows of 100 to 105, against chairs 1, 2, 3, 1, 2, 3 and so never against myself. Their
    // sum is 6 × 100 + 15 = 615, the total expected below.
    for (int i = 0; i < 6; ++i) game(XLCH_MSG_SC_GameRecord{.record = flow(0x20, 100 + i, 1 + i % 3)}.write());
    ASSERT_EQ(logic_->getGameFlowList().size(), 6u);
    eng::Node* button = at(table_->getXLCHDeskMenu(), XLCHDeskMenu::kMenu, XLCHDeskMenu::kGameFlow);
    ASSERT_NE(button, nullptr);
    tap(*button);
    XLCHGameFlow* panel = table_->getGameFlowLayer();
    ASSERT_NE(panel, nullptr);
    // With the panel open a further call must keep the very same object, which comparing the
    // pointers proves.
    table_->displayGameFlowLayer();
    EXPECT_EQ(table_->getGameFlowLayer(), panel) << "a second press opens nothing";
    EXPECT_TRUE(onStack(TableTag::GameFlow));
    EXPECT_EQ(panel->getLocalZOrder(), static_cast<int>(TableZ::GameFlow));
    step(0.2f);
    EXPECT_EQ(panel->list()->cellCount(), 6u);
    EXPECT_EQ(panel->total()->getText(), "/615");
    shoot();

    // Nothing is called on the panel here: the deal alone has to empty the logic's list and make
    // the open panel follow, rows and total alike.
    deal(); // the next hand, the panel still open
    ASSERT_EQ(table_->getGameFlowLayer(), panel);
    EXPECT_TRUE(logic_->getGameFlowList().empty());
    EXPECT_EQ(panel->list()->cellCount(), 0u);
    EXPECT_EQ(panel->list()->shownCellCount(), 0u);
    EXPECT_EQ(panel->total()->getText(), "/0");
    EXPECT_TRUE(panel->tableCellAtIndex(*panel->list(), 3)->getChildren().empty()) << "a row past the end is blank";
    // Scrolling the emptied list reads nothing past its end.
    panel->list()->setContentOffset({0, -200});
    step(0.1f);
    // The last use of panel. Closing makes the table forget it and drop its tag from the popup
    // stack, and the plain pointer is not read after this.
    panel->menuCallback(XLCHGameFlow::kClose);
    EXPECT_EQ(table_->getGameFlowLayer(), nullptr);
    EXPECT_FALSE(onStack(TableTag::GameFlow));
}

// The panel is opened three times and taken away in three ways: by the next deal, by its own close
// and by the Back key. Each way must clear both the table's pointer and the tag on the popup
// stack.
TEST_F(SichuanEndPanelsOnTheTable, TheEndPanelOpensOnceAndTheNextDealOrItsButtonTakesItAway) {
    seatAll();
    deal();
    table_->displayGameEnd();
    EXPECT_EQ(table_->getGameEndLayer(), nullptr) << "no end record yet";
    XLCH_MSG_SC_GameEnd end;
    end.net = {300, -100, -100, -100};
    end.ready = {1, 1, 1, 1};
    game(end.write());
    table_->displayGameEnd();
    XLCHGameEndLayer* panel = table_->getGameEndLayer();
    ASSERT_NE(panel, nullptr);
    table_->displayGameEnd();
    EXPECT_EQ(table_->getGameEndLayer(), panel);
    EXPECT_EQ(panel->getLocalZOrder(), static_cast<int>(TableZ::GameEnd));
    EXPECT_TRUE(onStack(TableTag::GameEnd));
    deal();
    EXPECT_EQ(table_->getGameEndLayer(), nullptr);
    EXPECT_FALSE(onStack(TableTag::GameEnd));

    // The end record is sent again because a new hand has been dealt since the first one.
    game(end.write());
    table_->displayGameEnd();
    ASSERT_NE(table_->getGameEndLayer(), nullptr);
    table_->getGameEndLayer()->menuClose();
    EXPECT_EQ(table_->getGameEndLayer(), nullptr);
    EXPECT_FALSE(onStack(TableTag::GameEnd));

    // Closing the panel leaves the end record in place, so it opens again here without another
    // record being sent.
    table_->displayGameEnd();
    ASSERT_NE(table_->getGameEndLayer(), nullptr);
    table_->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table_->getGameEndLayer(), nullptr);
    EXPECT_FALSE(onStack(TableTag::GameEnd));
}

} // namespace
} // namespace hall::sichuan
