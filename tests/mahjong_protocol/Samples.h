// Game records laid out by hand: the smallest of each type that reads (base), and one with a distinct value in every
// field that is read and 0 in every byte that is not (sample), which the layout tests read field by field and the
// writers must give back byte for byte.
#pragma once

#include <gtest/gtest.h>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong::test {

// Zeros but for the id and the fields that may not be 0.
template <class R>
RecordBytes base() {
    // Size and id come from the record type. A type that refuses zeros needs a specialization, and
    // that must stand before the first use of base() for the type, since specializing after
    // instantiation is ill-formed.
    return RecordBytes(R::kSize, R::kId);
}
// A full specialization is not inline by itself; without the keyword, two test sources that
// include this header would define it twice.
template <>
inline RecordBytes base<MSG_S_SendHandCard>() {
    return RecordBytes(32, 1001).u8(8, 1).u8(9, 1);
}
template <>
inline RecordBytes base<MSG_S_OperateResult>() {
    // The number at 16 may not be 0, so the smallest readable record has 8 there.
    return RecordBytes(820, 1005).i32(16, 8);
}
template <>
inline RecordBytes base<MSG_S_OutCardResult>() {
    return RecordBytes(30, 1006).u8(8, 0x01);
}
template <>
inline RecordBytes base<MSG_S_TingCardResult>() {
    return RecordBytes(155, 1007).u8(12, 0x01);
}

using AllGameRecords =
    testing::Types<MSG_S_SendHandCard, MSG_S_UserBuHua, MSG_S_GameStart, MSG_S_SendCard, MSG_S_OperateResult,
                   MSG_S_OutCardResult, MSG_S_TingCardResult, MSG_S_Double, MSG_S_TempTask, MSG_S_TempTaskFinish,
                   MSG_S_GameEnd, MSG_S_SelCardResult, MSG_S_DJ_TouShi, MSG_S_DJ_SuanPai, MSG_S_DJ_QieTing,
                   MSG_S_DJ_ZheDang, MSG_GS_FREE, MSG_GS_PLAY, MSG_S_UserBoBingResult>;

// Declared without a body, so a type that is listed in AllGameRecords but has no sample fails to
// link once a test asks for it, instead of quietly testing zeros.
template <class R>
RecordBytes sample();

template <>
inline RecordBytes sample<MSG_S_SendHandCard>() {
    // The text fills bytes 11 to 16, and 17 to 24 stay zero up to the field at 25. A hex escape
    // swallows all hex digits that follow it; here the next backslash ends each one.
    RecordBytes bytes = RecordBytes(32, 1001).u8(8, 3).u8(9, 6).u8(10, 44).text(11, "\x01\x02\x03\x11\x17\x21");
    return bytes.i32(25, 1).u8(29, 1).u8(30, 3).u8(31, 15);
}
template <>
inline RecordBytes sample<MSG_S_UserBuHua>() {
    RecordBytes flowers = base<MSG_S_UserBuHua>().i32(8, 1).u8(12, 0x21).u8(19, 0x28).u8(20, 2).u8(21, 2);
    return flowers.u8(22, 0x21).u8(23, 0x28).u8(30, 0x05).u8(31, 0x22);
}
template <>
inline RecordBytes sample<MSG_S_GameStart>() {
    // The numbers at 806 and 810 follow the byte at 805 directly, off any four-byte boundary:
    // offsets count packed bytes. An unsigned read would turn -2 into 4294967294.
    return base<MSG_S_GameStart>()
        .i32(8, 1)
        .u32(12, 32)
        .u8(16, 1)
        .u8(17, 0x11)
        .u8(20, 1)
        .u8(21, 0x05)
        .u8(805, 15)
        .i32(806, -2)
        .i32(810, 250);
}
template <>
inline RecordBytes sample<MSG_S_SendCard>() {
    RecordBytes draw = base<MSG_S_SendCard>().u8(20, 1).u8(21, 1).u8(22, 0x23).u8(30, 0x09).u8(38, 0x15);
    // 16 | 128 is 144, two bits in one mask, so losing either of them shows.
    draw.i32(39, 1).u32(43, 16 | 128).u8(47, 1).u8(48, 0x15).u8(51, 1).u8(52, 0x15).u8(66, 2).u8(67, 0x03);
    return draw.u32(76, 24).u8(111, 3).u8(836, 12).i32(837, 6).i32(841, 600);
}
template <>
inline RecordBytes sample<MSG_S_OperateResult>() {
    // Writes 2 over the 8 that base() left at 16. The 0 at 12 changes no byte and only spells out
    // a field's value.
    RecordBytes claim = base<MSG_S_OperateResult>().i32(8, 1).i32(12, 0).i32(16, 2).u8(20, 1);
    return claim.text(21, "\x04\x05\x06").u32(25, 32).u8(818, 9).u8(819, 1);
}
template <>
inline RecordBytes sample<MSG_S_OutCardResult>() {
    // The last number sits at 26 and ends with the record at 30, so there is no room to spare
    // behind it.
    RecordBytes discard = RecordBytes(30, 1006).u8(8, 0x13).i32(9, 0).i32(13, 1).u32(17, 8 | 64).u8(21, 8);
    return discard.i32(22, 3).i32(26, 300);
}
template <>
inline RecordBytes sample<MSG_S_TingCardResult>() {
    RecordBytes ting = base<MSG_S_TingCardResult>().i32(8, 1).u8(12, 0x09).u8(13, 1).u8(14, 0x06).i32(68, 0);
    return ting.u32(72, 64).u8(76, 2).u8(77, 0x11).u8(78, 0x11).i32(91, 4).i32(95, 400).u8(99, 10);
}
template <>
inline RecordBytes sample<MSG_S_Double>() {
    // 256 does not fit one byte and 70000 does not fit two: cut to 16 bits, 70000 would read as
    // 4464.
    return base<MSG_S_Double>().i32(8, 1).i32(12, 256).i32(16, 70000).u32(20, 128).u8(24, 7).u8(25, 1);
}
template <>
inline RecordBytes sample<MSG_S_TempTask>() {
    return base<MSG_S_TempTask>().i32(8, 1).i32(12, 4).i32(16, 0x15).i32(20, 3).u8(87, 0x5A);
}
template <>
inline RecordBytes sample<MSG_S_TempTaskFinish>() {
    return base<MSG_S_TempTaskFinish>().i32(8, 1);
}
template <>
inline RecordBytes sample<MSG_S_GameEnd>() {
    RecordBytes end = base<MSG_S_GameEnd>().i32(8, 1200).i32(12, -1200).i32(80, 5).i32(88, 128).i32(92, 6);
    // The setters change the object they are called on, so these statements count although their
    // results are dropped.
    end.i32(96, 24).i32(100, 2).i32(104, 1).i32(108, 2).i32(112, 2).u8(116, 0x07).u8(117, 2).u8(118, 0x07);
    end.u8(119, 0x07).u8(132, 1).u8(133, 20).u8(135, 1).u8(136, 2).u8(137, 0).u8(138, 58);
    end.u8(196, 1).u8(197, 8).u8(198, 0x11).u8(199, 1).text(200, "\x11\x11\x11").u32(204, 0);
    // 5000000000 does not fit 32 bits and would be cut to 705032704. The opposite signs tell the
    // neighbouring fields at 301 and 309 apart.
    return end.u8(241, 1).u8(242, 0x16).u8(256, 0).i64(301, -5000000000LL).i64(309, 5000000000LL);
}
template <>
inline RecordBytes sample<MSG_S_SelCardResult>() {
    return base<MSG_S_SelCardResult>().u8(8, 13);
}
template <>
inline RecordBytes sample<MSG_S_DJ_TouShi>() {
    RecordBytes xRay = base<MSG_S_DJ_TouShi>().i32(8, 1).u8(12, 10).u8(13, 3).text(14, "\x01\x02\x03");
    return xRay.u8(28, 1).u8(29, 0x09);
}
template <>
inline RecordBytes sample<MSG_S_DJ_SuanPai>() {
    return base<MSG_S_DJ_SuanPai>().i32(8, 1).u8(12, 5).u8(13, 0x14);
}
template <>
inline RecordBytes sample<MSG_S_DJ_QieTing>() {
    return base<MSG_S_DJ_QieTing>().i32(8, 1).u8(12, 8).u8(13, 1).u8(22, 0x17);
}
template <>
inline RecordBytes sample<MSG_S_DJ_ZheDang>() {
    return base<MSG_S_DJ_ZheDang>().u8(8, 1).u8(10, 4).u8(11, 6);
}
template <>
inline RecordBytes sample<MSG_GS_FREE>() {
    return base<MSG_GS_FREE>().i32(8, 100).i64(12, -77);
}
template <>
inline RecordBytes sample<MSG_GS_PLAY>() {
    // Offsets rise through the whole record here. Keeping that order makes a doubled offset easy
    // to spot, since a second write would silently replace the first.
    RecordBytes play = base<MSG_GS_PLAY>().i32(8, 100).i32(12, 1).i32(16, 1).i32(20, 4).u8(24, 15).u8(26, 1);
    play.u8(27, 13).u8(28, 14).u8(29, 0x01).u8(56, 0x17).u8(57, 30).u8(58, 1).u8(59, 2).u8(60, 0x21);
    play.u8(75, 0x28).u8(76, 1).u8(77, 30).u8(78, 0x13).u8(79, 1).u8(196, 0x16).u8(198, 1).u8(199, 4);
    play.u8(200, 8).u8(203, 0x05).u8(287, 0x5B).u8(289, 1).u8(290, 1).u8(291, 1).u8(292, 0x16).u8(293, 2);
    play.i32(305, 1).i32(309, 0).u32(313, 16).i32(317, 8).i32(321, 800).u8(325, 1).u8(326, 0x16).u8(329, 1);
    // 123456789012 needs more than 32 bits, and its odd offset, 1181, again follows from packed
    // fields.
    return play.u8(1114, 1).u8(1169, 3).i64(1181, 123456789012LL);
}
template <>
inline RecordBytes sample<MSG_S_UserBoBingResult>() {
    return base<MSG_S_UserBoBingResult>().i32(8, 1);
}

} // namespace hall::mahjong::test
