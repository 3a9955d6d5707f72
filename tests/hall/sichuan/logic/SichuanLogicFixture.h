// The Sichuan game logic as its tests drive it: fed records through its message node, with a fake table recording
// the calls, a fake connection keeping the requests and a stepped scheduler for the sequencer and the heartbeat.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "hall/sichuan/logic/FakeXLCHView.h"

namespace hall::sichuan::testing {

constexpr std::int32_t kMe = 8001;
constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

struct FedSichuanLogic : ::testing::Test {
    eng::Scheduler scheduler;
    FakeXLCHView view;
    std::vector<std::uint32_t> sent;
    std::unique_ptr<XLCHGameLogic> logic;

    void SetUp() override { logic = fakeLogic(view, scheduler, sent, kMe); }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void game(const net::Bytes& record) { top(Msg::kGame, record); }
    void seat(std::int32_t user, int chair, bool female = false) {
        MSG_GC_XLCHUserBaseInfo record;
        record.userId = user;
        record.chair = chair;
        record.female = female;
        record.status = USER_STATUS::Seated;
        top(Msg::kUserEnterDesk, record.write());
    }
    void seatAll(int myChair) {
        for (int chair = 0; chair < kSeats; ++chair) seat(chair == myChair ? kMe : 9000 + chair, chair);
    }
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    // A hand dealt with me in chair 1 as banker, swapped, suits chosen and play begun; my turn with 14 tiles.
    void playing() {
        seatAll(1);
        XLCH_MSG_SC_CardInfo deal{.banker = 1, .dice = {3, 4}, .wallCounts = {55, 0, 0, 0}};
        deal.hand = {w(1), w(2), w(3), w(4), w(5), w(6), w(7), w(8), w(9), t(1), t(2), t(3), t(3), d(5)};
        game(deal.write());
        game(XLCH_MSG_SC_SwapCard{.suggested = {w(1), w(2), w(3)}, .seconds = 10}.write());
        game(XLCH_MSG_SC_UserCallCard{.direction = 1, .given = {w(1), w(2), w(3)}, .received = {t(5), t(5), t(6)}}
                 .write());
        game(XLCH_MSG_SC_ReturnCallCard{.suits = {1, 3, 1, 2}}.write());
        game(XLCH_MSG_SC_GameStart{.chair = 1, .turnSeconds = 15}.write());
        ASSERT_EQ(logic->getGameLogicData().phase, HandPhase::kPlay);
        advance(20);
        view.calls.clear();
    }
};

} // namespace hall::sichuan::testing
