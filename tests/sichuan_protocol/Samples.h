// Sichuan in-game records laid out by hand from their offsets: one of each kind with a distinct value in the fields
// that are read and 0 in every byte that is not, which the layout tests read field by field and the writers must give
// back byte for byte.
#pragma once

#include <gtest/gtest.h>

#include "mahjong_protocol/RecordBytes.h"
#include "sichuan/protocol/GameRecords.h"

namespace hall::sichuan::test {

using mahjong::test::RecordBytes;

// A ting table at `at`: discarding 9 dots leaves the hand waiting on 3 and 6 characters.
inline RecordBytes& tingTable(RecordBytes& r, std::size_t at) {
    r.u8(at, 1).u8(at + 1, 0x29);
    const std::size_t entry = at + 15;
    return r.u8(entry, 2).u8(entry + 1, 0x03).u8(entry + 2, 0x06).u8(entry + 10, 4).u8(entry + 11, 2).u8(entry + 19, 3);
}
// Kong choices at `at`: a concealed kong of 5 bamboo and an added kong of 1 dots.
inline RecordBytes& kongs(RecordBytes& r, std::size_t at) {
    return r.u8(at + 4, 2).u8(at + 5, 16).u8(at + 6, 4).u8(at + 9, 0x15).u8(at + 10, 0x21);
}
// A gold-flow record at `at`: chair 2 paid 1200 for a self-drawn win.
inline RecordBytes& flow(RecordBytes& r, std::size_t at) {
    return r.i32(at, 16)
        .i32(at + 4, 3)
        .i32(at + 8, 2)
        .i32(at + 12, 5)
        .i32(at + 28, 7)
        .u8(at + 48, 1)
        .i32(at + 49, -1200);
}

template <class R>
RecordBytes sample();

template <>
inline RecordBytes sample<XLCH_MSG_SC_CardInfo>() {
    RecordBytes r(102, 1101);
    r.i32(8, 2).i32(16, 3).i32(20, 5).i32(40, 13).i32(44, 13).i32(48, 14).i32(52, 13 + 0x100);
    for (std::size_t i = 0; i < 13; ++i) r.u8(56 + i, static_cast<std::uint8_t>(0x01 + i % 9));
    return r.u8(101, 0xAB);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_SwapCard>() {
    return RecordBytes(12, 1201).u8(8, 0x01).u8(9, 0x02).u8(10, 0x03).u8(11, 15);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_UserCallCard>() {
    return RecordBytes(27, 1301)
        .u8(8, 2)
        .u8(9, 0x01)
        .u8(10, 0x02)
        .u8(11, 0x03)
        .u8(12, 0x27)
        .u8(13, 0x28)
        .u8(14, 0x29)
        .u8(15, 10)
        .i32(23, 3);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_ReturnCallCard>() {
    return RecordBytes(24, 1303).i32(8, 1).i32(12, 2).i32(16, 3).i32(20, 1);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_GameStart>() {
    RecordBytes r(465, 1401);
    r.i32(8, 1).i32(12, 16 | 128).i32(16, 12);
    kongs(r, 28);
    return tingTable(r, 58);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_OperateResult>() {
    RecordBytes r(1654, 1503);
    r.u8(9, 1).u8(11, 1).i32(12, 2).i32(16, 64);
    tingTable(r, 20 + 407 * 3);
    return r.u8(1648, 0x24).u8(1649, 1).i32(1650, 8 | 2048);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_SendCard>() {
    RecordBytes r(454, 1505);
    r.u8(8, 0x19).i32(9, 3).i32(13, 128);
    kongs(r, 17);
    return tingTable(r, 47);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_OutCardResult>() {
    return RecordBytes(18, 1506).u8(8, 0x12).i32(9, 1).i32(14, 2 | 8);
}
template <>
inline RecordBytes sample<XLCH_MSG_SCS_QiangGang>() {
    return RecordBytes(17, 1601).u8(8, 0x16).i32(9, 3).i32(13, 99);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_GameRecord>() {
    RecordBytes r(61, 1602);
    return flow(r, 8);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_MinGold>() {
    return RecordBytes(12, 1603).i32(8, 2);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_GiveUp>() {
    return RecordBytes(12, 1604).i32(8, 3);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_ChangeGold>() {
    return RecordBytes(28, 1611).i32(8, 256).i32(12, 300).i32(16, -100).i32(20, -100).i32(24, -100);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_LookCard>() {
    return RecordBytes(88, 1651).i32(8, 1).i32(12, 5).i32(16, 2).i32(20, 14).u8(32, 0x01).u8(33, 0x29).u8(46 + 13,
                                                                                                          0x11);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_BCS>() {
    return RecordBytes(12, 1672).i32(8, 1);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_GameEnd>() {
    RecordBytes r(145, 1701);
    r.i32(8, 900).i32(12, -300).i32(16, -300).i32(20, -300);
    r.u8(41, 0x01).u8(41 + 14 * 3 + 13, 0x29);
    return r.i32(97 + 4, 1).i32(113, 1).i32(113 + 12, 1).i32(129, 2).i32(129 + 12, 14);
}
template <>
inline RecordBytes sample<XLCH_MSG_SC_TableFree>() {
    return RecordBytes(8, 1702);
}
template <>
inline RecordBytes sample<XLCH_MSG_GS_PLAY>() {
    RecordBytes r(6148, 1002);
    r.i32(8, 5).i32(12, 1).u8(20, 15).i32(24, 0x0108).i32(32, 12).i32(40, 55);
    r.i32(44, 1).i32(48, 2).i32(52, 3).i32(56, 3).u8(66, 1);
    tingTable(r, 68);
    r.i32(475, 10).i32(479, 13).i32(483, 13).i32(487, 11);           // hands
    r.i32(491, 3).i32(495, 30).i32(503, 1);                          // discards
    r.i32(507, 1).i32(519, 1);                                       // weaves
    r.i32(523, 1).i32(535, 20);                                      // won tiles
    r.u8(539, 0x01).u8(548, 0x29);                                   // my hand
    r.u8(553, 0x11).u8(555, 0x13).fill(583, 30, 0x25).u8(643, 0x07); // discards by chair
    r.u8(673, 0x09).fill(733, 20, 0x14);                             // won tiles by chair
    r.u8(753, 2).u8(754, 0x05).u8(753 + 36, 16).u8(754 + 36, 0x18);  // a peng of chair 0, a kong of chair 3
    r.i32(801, 2).i32(805, 2 | 64).u8(809, 1);
    flow(r, 814);
    flow(r, 814 + 53 * 99);
    r.u8(6114, 0x25);
    kongs(r, 6115);
    return r.u8(6145, 0x21).u8(6146, 0x22).u8(6147, 0x23);
}

using AllGameRecords =
    testing::Types<XLCH_MSG_GS_PLAY, XLCH_MSG_SC_CardInfo, XLCH_MSG_SC_SwapCard, XLCH_MSG_SC_UserCallCard,
                   XLCH_MSG_SC_ReturnCallCard, XLCH_MSG_SC_GameStart, XLCH_MSG_SC_OperateResult, XLCH_MSG_SC_SendCard,
                   XLCH_MSG_SC_OutCardResult, XLCH_MSG_SCS_QiangGang, XLCH_MSG_SC_GameRecord, XLCH_MSG_SC_MinGold,
                   XLCH_MSG_SC_GiveUp, XLCH_MSG_SC_ChangeGold, XLCH_MSG_SC_LookCard, XLCH_MSG_SC_BCS,
                   XLCH_MSG_SC_GameEnd, XLCH_MSG_SC_TableFree>;

} // namespace hall::sichuan::test
