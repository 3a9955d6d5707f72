// The Sichuan claim panel on the offscreen surface with the built pictures, on a logic whose requests a fake
// connection keeps whole: the buttons and their places for each mask before and after my win, what each button
// sends, the kong chooser's places for two, three and four candidates, and cancelling back to the buttons.
#include <gtest/gtest.h>

#include <eng/sprite/Sprite.h>

#include <sstream>
#include <vector>

#include "hall/sichuan/logic/FakeXLCHView.h"
#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "sichuan/view/card/XLCHCard.h"
#include "sichuan/view/hand/XLCHMyCardOprate.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {
namespace {

constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

// Keeps every request whole and writes the in-game claims out as lines: "operate <code> <tile>" for 1502 and
// "robKong <tile> <chair> <value> <rob>" for 1601, read from their bytes; any other request by its ids.
class KeptRequests : public mjtable::GameTransport {
public:
    // Keeps a reference, so the list must outlive the transport. The fixture declares sent_ before
    // logic_, which owns this object, and so sent_ is destroyed after it.
    explicit KeptRequests(std::vector<std::string>& lines) : lines_(lines) {}
    void connect() override {}
    void close() override {}
    bool send(const GameRequest& request) override {
        lines_.push_back(describe(request));
        return true;
    }

private:
    static std::string describe(const GameRequest& r) {
        // An in-game body has its kind as a little-endian 32-bit number at bytes 49 to 52 and its
        // payload from byte 53, so a claim of 55 bytes carries code and tile. The 63 bytes of a
        // kong answer are tile at 53, chair at 54, value at 58 and rob at 62. The exact sizes are
        // part of the match: a body of another length is written as "request ..." and fails the
        // comparison.
        std::ostringstream line;
        const auto& b = r.body;
        const std::uint32_t kind = b.size() >= 53 ? net::loadU32le(b.data() + 49) : 0;
        if (r.id == Msg::kGame && kind == 1502 && b.size() == 55) {
            // The unary plus widens the byte to int; without it the stream would print a character
            // instead of a number.
            line << "operate " << +b[53] << ' ' << +b[54];
        } else if (r.id == Msg::kGame && kind == 1601 && b.size() == 63) {
            // Chair and value are read unsigned and cast back to signed, so that a negative value
            // such as -41 is written as it was given.
            line << "robKong " << +b[53] << ' ' << static_cast<std::int32_t>(net::loadU32le(b.data() + 54)) << ' '
                 << static_cast<std::int32_t>(net::loadU32le(b.data() + 58)) << ' ' << +b[62];
        } else {
            line << "request " << r.id << ' ' << kind << " of " << b.size();
        }
        return line.str();
    }
    std::vector<std::string>& lines_;
};

class ClaimPanelTest : public testing::SichuanSheetsTest {
protected:
    void SetUp() override {
        SichuanSheetsTest::SetUp();
        // A skip or a fatal failure in the base SetUp does not end this function by itself. After
        // this early return panel_ stays null, which is why TearDown tests it.
        if (IsSkipped() || HasFatalFailure()) return;
        XLCHGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<KeptRequests>(sent_);
        setup.text = [](const std::string& key) { return key; };
        logic_ = std::make_unique<XLCHGameLogic>(std::move(setup));
        panel_ = XLCHMyCardOprate::create();
        panel_->setGameLogic(logic_.get());
        scene_->addChild(panel_, 8, 6);
        data().currentTile = d(5);
        step();
    }
    // The panel was given a bare pointer to the logic, so it leaves the scene and drops its
    // reference before the logic is destroyed. The base fixture, whose scheduler the logic was
    // given, is torn down last.
    void TearDown() override {
        if (panel_) panel_->removeFromParent();
        panel_ = nullptr;
        logic_.reset();
        SichuanSheetsTest::TearDown();
    }
    XLCHGameLogicData& data() { return logic_->getGameLogicData(); }
    // Replaces the whole candidate list, so nothing is left from an earlier case. The order of the
    // pairs is kept, and the cases rely on it to place a candidate of another kind first. The
    // arrays' capacity is not checked here; the longest list in use has four entries.
    void kongs(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> kindsAndTiles) {
        XLCH_KongChoices& k = data().kongChoices;
        k = {};
        for (auto [kind, tile] : kindsAndTiles) {
            k.kinds[k.count] = kind;
            k.tiles[k.count] = tile;
            ++k.count;
        }
    }
    // The point of the panel at (x, y) on the screen.
    eng::Vec2 on(float x, float y = 55) const { return panel_->convertToWorldSpace({x, y}); }
    // Finds the button by its operation code, as its place changes with the mask. A missing button
    // is reported without stopping the test, and then nothing is tapped.
    void tapButton(std::uint32_t code) {
        for (int i = 0; i < panel_->getOpItemNum(); ++i)
            if (panel_->getOpCode(i) == static_cast<int>(code)) return tap(on(panel_->getOpRect(i).midX()));
        ADD_FAILURE() << "no button " << code;
    }
    // The buttons as (code, centre x), each checked to stand shown at its place with its picture.
    std::vector<std::pair<int, float>> buttons() {
        std::vector<std::pair<int, float>> row;
        for (int i = 0; i < panel_->getOpItemNum(); ++i) {
            const float x = panel_->getOpRect(i).midX();
            row.emplace_back(panel_->getOpCode(i), x);
            // Button i carries tag 10 + i, counted from the right. When it is missing, the failure
            // is noted and its row entry still stands, so the caller's comparison shows the full
            // row.
            auto* item = panel_->getChildByTag<XLCHMyCardOpItem>(10 + i);
            if (!item) {
                ADD_FAILURE() << "button " << i << " is not shown";
                continue;
            }
            EXPECT_FLOAT_EQ(item->getPosition().x, x);
            EXPECT_FLOAT_EQ(item->getPosition().y, 55);
            EXPECT_EQ(item->getPicture(), XLCHMyCardOpItem::pictureOf(panel_->getOpCode(i)));
            // Every button but pass breathes its halo.
            EXPECT_EQ(item->getChildByTag(XLCHMyCardOpItem::kHaloTag) != nullptr, panel_->getOpCode(i) != 0);
        }
        return row;
    }

    testing::FakeXLCHView view_;
    std::vector<std::string> sent_;
    std::unique_ptr<XLCHGameLogic> logic_;
    eng::RefPtr<XLCHMyCardOprate> panel_;
};

using Row = std::vector<std::pair<int, float>>;

TEST_F(ClaimPanelTest, StandsAtItsPlaceAboveTheHand) {
    // The panel's origin is thus (133, 68) on the 800 wide screen: its right edge stands 77 from
    // the screen's. The pixel test at the end of this file uses the same two numbers.
    EXPECT_EQ(panel_->getPosition(), eng::Vec2(800 - 590 - 77, 68));
    EXPECT_EQ(panel_->getContentSize(), eng::Size(590, 110));
    EXPECT_FALSE(panel_->getCanOperate());
}

TEST_F(ClaimPanelTest, AMaskShowsOneButtonPerKindFromTheRightAndNoPassOrPengAfterMyWin) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        bool won;
        Row row;
    };
    // Places are 118 wide, counted from the right edge at 590: the centres are 590 - 59 = 531,
    // then 413, 295 and 177. The place at 531 is pass's own, so after my win, when there is no
    // pass, the first button still stands at 413. When several wins or several kongs are set, one
    // button answers for the group: 0x1C0 is 64 + 128 + 256 and shows 128, and 0x1C is 4 + 8 + 16
    // and shows 4.
    const Case cases[] = {
        {"every win: pass and the self-drawn win", 0x1C0, false, {{0, 531}, {128, 413}}},
        {"every kong: the added one", 0x1C, false, {{0, 531}, {4, 413}}},
        {"a discard's win over a robbed kong", 64 | 256, false, {{0, 531}, {64, 413}}},
        {"a robbed kong", 256, false, {{0, 531}, {256, 413}}},
        {"win and peng", 64 | 2, false, {{0, 531}, {64, 413}, {2, 295}}},
        {"win, kong and peng", 128 | 16 | 2, false, {{0, 531}, {128, 413}, {16, 295}, {2, 177}}},
        {"a bit the panel does not show", 32, false, {}},
        {"peng after my win", 2, true, {}},
        {"a concealed kong after my win", 16, true, {{16, 413}}},
        {"win and peng after my win", 64 | 2, true, {{64, 413}}},
        {"kong and win after my win", 128 | 8, true, {{128, 413}, {8, 295}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().won[0] = c.won;
        panel_->setOpAction(c.mask);
        EXPECT_EQ(buttons(), c.row);
        EXPECT_EQ(panel_->getCanOperate(), !c.row.empty());
        EXPECT_EQ(panel_->getOpActionCode(), c.mask);
        // A touch over an empty panel passes through to what lies beneath.
        if (c.row.empty()) {
            const int heard = heardBeneath_;
            tap(on(413));
            EXPECT_EQ(heardBeneath_, heard + 1);
            EXPECT_TRUE(sent_.empty());
        }
    }
    shoot();
}

TEST_F(ClaimPanelTest, EachButtonSendsItsRequestAndEmptiesThePanel) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        bool won;
        std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> kongs;
        std::uint32_t press;
        std::string sent;
    };
    // Equals the currentTile set in SetUp. A win or a peng sends this tile, while a kong sends the
    // tile of the first candidate of its own kind, wherever that stands in the list, and falls
    // back to this one when there is none.
    const std::uint8_t drawn = d(5); // the hand model's current tile
    const Case cases[] = {
        {"pass", 64 | 2, false, {}, 0, "operate 0 0"},
        {"peng on the discard", 2, false, {}, 2, "operate 2 " + std::to_string(drawn)},
        {"a discard's win", 64, false, {}, 64, "operate 64 " + std::to_string(drawn)},
        {"self-drawn", 128, false, {}, 128, "operate 128 " + std::to_string(drawn)},
        {"a direct kong on the discard", 8 | 2, false, {{10, drawn}}, 8, "operate 8 " + std::to_string(drawn)},
        {"an added kong listed after a concealed one",
         4 | 16,
         false,
         {{16, w(7)}, {4, t(3)}},
         4,
         "operate 4 " + std::to_string(t(3))},
        {"a concealed kong listed after an added one",
         16,
         false,
         {{4, t(3)}, {16, w(7)}},
         16,
         "operate 16 " + std::to_string(w(7))},
        {"a concealed kong after my win", 16, true, {{16, w(7)}}, 16, "operate 16 " + std::to_string(w(7))},
        {"an added kong with no candidate of its kind",
         4,
         false,
         {{16, w(7)}},
         4,
         "operate 4 " + std::to_string(drawn)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data().won[0] = c.won;
        kongs(c.kongs);
        panel_->setOpAction(c.mask);
        // Cleared after the mask is set and before the tap, so the comparison below sees just what
        // the tap sent.
        sent_.clear();
        tapButton(c.press);
        EXPECT_EQ(sent_, std::vector<std::string>{c.sent});
        EXPECT_FALSE(panel_->getCanOperate());
        EXPECT_EQ(panel_->getChildrenCount(), 0u);
    }
}

TEST_F(ClaimPanelTest, RobbingAKongAnswersWithWhatTheOfferGave) {
    // Three values unlike the current tile and unlike zero, so an answer built from other fields
    // would not match. The closing 1 in the expected line is the rob flag.
    data().robTile = t(6);
    data().robChair = 3;
    data().robValue = -41;
    panel_->setOpAction(Op::kRobKong);
    sent_.clear();
    tapButton(Op::kRobKong);
    EXPECT_EQ(sent_, std::vector<std::string>{"robKong " + std::to_string(t(6)) + " 3 -41 1"});
    EXPECT_FALSE(panel_->getCanOperate());
}

TEST_F(ClaimPanelTest, SeveralKongsOfTheChosenKindOpenTheChooserInItsPlaces) {
    struct Case {
        const char* name;
        std::uint32_t mask;
        std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> kongs;
        std::uint32_t press;
        std::vector<float> centres;
        float halfWidth;
        float cancelX;
        std::vector<std::uint8_t> tiles;
    };
    // Two or three places are 180 wide, four are 170. Two run from 205 - 90 = 115 to 475, with
    // cancel at 510. Four begin at -35 - 85 = -120, left of the panel's own edge, so the chooser
    // must take touches outside the panel's content size.
    const Case cases[] = {
        {"two concealed", 16, {{16, w(2)}, {16, t(8)}}, 16, {205, 385}, 90, 510, {w(2), t(8)}},
        {"three concealed", 16, {{16, w(2)}, {16, t(8)}, {16, d(1)}}, 16, {115, 295, 475}, 90, 595, {w(2), t(8), d(1)}},
        {"four added",
         4,
         {{4, w(2)}, {4, t(8)}, {4, d(1)}, {4, d(9)}},
         4,
         {-35, 135, 305, 475},
         85,
         605,
         {w(2), t(8), d(1), d(9)}},
        {"two concealed among an added one",
         16,
         {{16, w(2)}, {4, w(5)}, {16, t(8)}},
         16,
         {205, 385},
         90,
         510,
         {w(2), t(8)}},
        {"concealed kongs, the added one is the button", 4 | 16, {{16, w(2)}, {4, w(5)}, {16, t(8)}}, 4, {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kongs(c.kongs);
        panel_->setOpAction(c.mask);
        sent_.clear();
        tapButton(c.press);
        if (c.centres.empty()) {
            // The kong button is the added kong's: one of its kind, sent at once.
            EXPECT_EQ(sent_, std::vector<std::string>{"operate 4 " + std::to_string(w(5))});
            continue;
        }
        ASSERT_TRUE(panel_->getCGChooseMode());
        EXPECT_TRUE(sent_.empty());
        ASSERT_EQ(panel_->getChoiceNum(), static_cast<int>(c.centres.size()));
        for (int j = 0; j < panel_->getChoiceNum(); ++j) {
            EXPECT_FLOAT_EQ(panel_->getChoiceRect(j).midX(), c.centres[j]);
            EXPECT_FLOAT_EQ(panel_->getChoiceRect(j).size.width, 2 * c.halfWidth);
            EXPECT_EQ(panel_->getChoice(j)->tile, c.tiles[j]);
            const eng::Node* preview = panel_->getChildByTag(20 + j);
            ASSERT_NE(preview, nullptr);
            EXPECT_FLOAT_EQ(preview->getPosition().x, c.centres[j]);
            // An added kong previews four hand tiles, a concealed one my meld stand.
            EXPECT_EQ(preview->getContentSize(), c.press == 4 ? eng::Size(164, 63) : eng::Size(160, 90));
            EXPECT_EQ(preview->getChildrenCount(), c.press == 4 ? 4u : 1u);
        }
        const eng::Node* cancel = panel_->getChildByTag(30);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(panel_->getChildByTag(10), nullptr); // the buttons made room
        // Every place and the cancel button lie on the screen.
        const float left = panel_->convertToWorldSpace({c.centres.front() - c.halfWidth, 0}).x;
        // The cancel button reaches 48 to each side of its centre. With four places the row spans
        // 133 - 120 = 13 to 133 + 605 + 48 = 786 on the screen, so a wider place or a shifted
        // panel soon breaks the bounds of 0 and 800.
        const float right = panel_->convertToWorldSpace({c.cancelX + 48, 0}).x;
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 800);
        shoot();
        // The last candidate is chosen.
        tap(on(c.centres.back()));
        EXPECT_EQ(sent_, std::vector<std::string>{"operate " + std::to_string(c.press) + " " +
                                                  std::to_string(c.tiles.back())});
        EXPECT_FALSE(panel_->getCanOperate());
    }
}

TEST_F(ClaimPanelTest, CancellingTheChooserBringsBackTheButtonsAndAHiddenButtonTakesNoTouch) {
    kongs({{16, w(2)}, {16, t(8)}});
    panel_->setOpAction(16 | 2);
    const Row before = buttons();
    tapButton(16);
    ASSERT_TRUE(panel_->getCGChooseMode());
    // Pass stood at 472-590 and is hidden under the chooser: a touch at its old place sends nothing.
    sent_.clear();
    // 580 rather than pass's centre at 531: with two candidates the cancel button covers 510 - 48
    // = 462 to 558, so a tap at 531 would cancel the chooser instead of testing the hidden button.
    tap(on(580));
    EXPECT_TRUE(sent_.empty());
    EXPECT_TRUE(panel_->getCGChooseMode());
    // Cancel: the chooser goes and the buttons stand again where they stood, shown and working.
    ASSERT_NE(panel_->getChildByTag(30), nullptr);
    tap(*panel_->getChildByTag(30)->getChildren().front());
    EXPECT_FALSE(panel_->getCGChooseMode());
    EXPECT_EQ(panel_->getChildByTag(20), nullptr);
    EXPECT_EQ(panel_->getChildByTag(30), nullptr);
    EXPECT_EQ(buttons(), before);
    EXPECT_TRUE(panel_->getCanOperate());
    shoot();
    EXPECT_TRUE(sent_.empty());
    // The kong button opens the chooser again; cancel, then pass is sent.
    tapButton(16);
    EXPECT_EQ(panel_->getChoiceNum(), 2);
    panel_->cancelChooser();
    tapButton(0);
    // Exactly one line: opening the chooser twice and cancelling it twice sent nothing. The
    // candidates also outlast a cancel, as the second opening found both again.
    EXPECT_EQ(sent_, std::vector<std::string>{"operate 0 0"});
}

TEST_F(ClaimPanelTest, APressSlidOffTheButtonSendsNothingAndTheButtonSettles) {
    panel_->setOpAction(Op::kPeng);
    const eng::Vec2 peng = on(413);
    events().touchesBegan(1, peng);
    step(0.1f);
    // Tag 11 is the second button from the right: pass has tag 10 and peng stands at 413.
    auto* item = panel_->getChildByTag<XLCHMyCardOpItem>(11);
    ASSERT_NE(item, nullptr);
    EXPECT_GT(item->getScaleX(), 1.05f);
    EXPECT_NE(item->getChildByTag(mjtable::ClaimButton::kGlowTag), nullptr);
    // 200 up is well outside the panel, which is 110 high and was pressed at half its height. The
    // release there must count as no click, though the touch began on the button.
    events().touchesMoved(1, peng + eng::Vec2(0, 200));
    events().touchesEnded(1, peng + eng::Vec2(0, 200));
    step(0.5f);
    EXPECT_TRUE(sent_.empty());
    EXPECT_FLOAT_EQ(item->getScaleX(), 1);
    EXPECT_EQ(item->getChildByTag(mjtable::ClaimButton::kGlowTag), nullptr); // the glow grew off and went
    EXPECT_TRUE(panel_->getCanOperate());
}

// The panel as the player sees it over the table's ground and a hand: buttons, then the chooser.
TEST_F(ClaimPanelTest, OnTheTable) {
    auto ground = MyPixoUtils::addImage(scene_, "four_game_bg.png", {400, 225}, {0.5f, 0.5f}, -2, -1);
    ASSERT_NE(ground, nullptr);
    const std::uint8_t hand[] = {w(2), w(2), w(2), w(2), w(5), w(6), t(3), t(3), t(3), t(3), d(1), d(2), d(3), d(7)};
    float x = 30;
    for (std::uint8_t tile : hand) {
        eng::RefPtr<eng::Sprite> sprite = XLCHCard::getCardNormal(tile);
        ASSERT_NE(sprite, nullptr);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, 0);
        scene_->addChild(sprite, -1);
        x += sprite->getContentSize().width;
    }
    kongs({{16, w(2)}, {16, t(3)}, {4, d(7)}});
    panel_->setOpAction(128 | 16 | 4);
    step(0.6f);
    shoot();
    // A new mask replaces the buttons in place, without clearing the panel first. The row is now
    // pass, win at 413, concealed kong at 295 and peng at 177.
    panel_->setOpAction(128 | 16 | 2);
    step(0.6f);
    shoot();
    // The red win button is drawn where the green felt was.
    const eng::Color4B win = pixel(133 + 413 - 36, 68 + 55); // left of its character
    EXPECT_GT(win.r, win.g + 40) << win;
    tapButton(16);
    step(0.3f);
    shoot();
    kongs({{4, w(2)}, {4, t(3)}, {4, d(1)}, {4, d(7)}});
    // Set while the chooser of the two concealed kongs is still open: the new mask must close it
    // and bring the buttons back, or the tap below finds no button 4.
    panel_->setOpAction(4);
    tapButton(4);
    step(0.3f);
    shoot();
    EXPECT_EQ(panel_->getChoiceNum(), 4);
}

} // namespace
} // namespace hall::sichuan
