#!/usr/bin/python3
"""Writes the Sichuan record fuzzer's seeds: one good in-game record of each kind with its fields at their offsets,
a few records outside the in-game message, and the in-game requests. They are laid out here by offset, apart from
the hall's readers, so that a seed reads what the layout says and not what the code assumes."""
import os

from make_mahjong_record_seeds import Record

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "sichuan_records")
SESSION = b"0123456789abcdef0123456789ABCDEF"


def ting_table(record: Record, at: int) -> Record:
    # Discarding 9 dots leaves the hand waiting on 3 and 6 characters.
    record.u8(at, 1).u8(at + 1, 0x29)
    entry = at + 15
    return record.u8(entry, 2).put(entry + 1, bytes([0x03, 0x06])).put(entry + 10, bytes([4, 2])).u8(entry + 19, 3)


def kongs(record: Record, at: int) -> Record:
    # A concealed kong of 5 bamboo and an added kong of 1 dots.
    return record.u8(at + 4, 2).put(at + 5, bytes([16, 4])).put(at + 9, bytes([0x15, 0x21]))


def flow(record: Record, at: int) -> Record:
    return record.i32(at, 16).i32(at + 4, 3).i32(at + 8, 2).i32(at + 12, 5).u8(at + 48, 1).i32(at + 49, -1200)


def game_records() -> dict[str, Record]:
    hand = bytes([0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x17, 0x17, 0x21, 0x22, 0x23])
    seeds = {
        "deal": Record(102, 1101).i32(8, 1).i32(16, 2).i32(20, 6).i32(40, 13).i32(44, 14).i32(48, 13).i32(52, 13)
        .put(56, hand),
        "swap": Record(12, 1201).put(8, bytes([0x01, 0x02, 0x03])).u8(11, 15),
        "swapped": Record(27, 1301).u8(8, 1).put(9, bytes([0x01, 0x02, 0x03])).put(12, bytes([0x27, 0x28, 0x29]))
        .u8(15, 10).i32(23, 2),
        "missing_suits": Record(24, 1303).i32(8, 1).i32(12, 2).i32(16, 3).i32(20, 1),
        "start": ting_table(kongs(Record(465, 1401).i32(8, 1).i32(12, 144).i32(16, 12), 28), 58),
        "operation": ting_table(Record(1654, 1503).u8(9, 1).u8(11, 1).i32(12, 2).i32(16, 64), 20 + 407 * 3)
        .u8(1648, 0x24).u8(1649, 1).i32(1650, 8 | 2048),
        "peng": Record(1654, 1503).u8(8, 1).i32(12, 3).i32(16, 2).u8(1648, 0x05).u8(1649, 1),
        "draw": ting_table(kongs(Record(454, 1505).u8(8, 0x19).i32(9, 0).i32(13, 128), 17), 47),
        "discard": Record(18, 1506).u8(8, 0x12).i32(9, 1).i32(14, 2 | 8),
        "rob_offer": Record(17, 1601).u8(8, 0x16).i32(9, 3).i32(13, 99),
        "flow": flow(Record(61, 1602), 8),
        "short_of_gold": Record(12, 1603).i32(8, 2),
        "give_up": Record(12, 1604).i32(8, 3),
        "gold": Record(28, 1611).i32(8, 256).i32(12, 300).i32(16, -100).i32(20, -100).i32(24, -100),
        "see_through": Record(88, 1651).i32(8, 1).i32(12, 5).i32(16, 13).i32(20, 14).put(32, hand),
        "meter": Record(12, 1672).i32(8, 1),
        "end": Record(145, 1701).i32(8, 900).i32(12, -300).i32(16, -300).i32(20, -300).put(41, hand)
        .i32(101, 1).i32(113, 1).i32(129, 13),
        "freed": Record(8, 1702),
    }
    play = Record(6148, 1002).i32(8, 5).i32(12, 1).u8(20, 15).i32(24, 8).i32(32, 12).i32(40, 55)
    play.i32(44, 1).i32(48, 2).i32(52, 3).i32(56, 3).u8(66, 1)
    ting_table(play, 68)
    play.i32(475, 13).i32(479, 13).i32(483, 13).i32(487, 11).i32(491, 3).i32(507, 1).i32(519, 1).i32(535, 1)
    play.put(539, hand).put(553, bytes([0x11, 0x12, 0x13])).u8(733, 0x14)
    play.put(753, bytes([2, 0x05, 0])).put(753 + 36, bytes([16, 0x18, 0]))
    play.i32(801, 2).i32(805, 2 | 64).u8(809, 1)
    flow(play, 814)
    play.u8(6114, 0x25)
    kongs(play, 6115)
    seeds["snapshot"] = play.put(6145, bytes([0x21, 0x22, 0x23]))
    return seeds


def table_records() -> dict[str, Record]:
    nickname = "玩家".encode()
    return {
        "enter_desk": Record(75).i32(0, 2002).put(4, nickname).i32(49, 3).i32(61, 3).i32(65, 2).u8(69, 1).i32(70, 4),
        "status": Record(17).i32(0, 2002).i32(4, 3).i32(12, 3),
        "room_config": Record(105).u8(0, 1).i32(5, 500).i32(25, 2).u8(98, 1).i32(99, 1000).u8(104, 1),
        "prop_pack": Record(60).i32(4, 1).i32(8, 3).i32(16, 4).i32(20, 2),
        "red_packet": Record(36).i32(0, 1).i32(4, 1).u8(20, 1).i32(24, 50000).i32(28, 10).i32(32, 5),
    }


def game_request(length: int, kind: int) -> Record:
    return Record(length).put(0, SESSION).i32(49, kind)


def requests() -> dict[str, Record]:
    return {
        "request_discard": game_request(54, 1501).u8(53, 0x23),
        "request_peng": game_request(55, 1502).u8(53, 2).u8(54, 0x15),
        "request_swap": game_request(56, 1202).put(53, bytes([0x01, 0x02, 0x29])),
        "request_suit": game_request(57, 1302).i32(53, 3),
        "request_rob": game_request(63, 1601).u8(53, 0x17).i32(54, 2).i32(58, 99).u8(62, 1),
        "request_give_up": game_request(57, 1604).i32(53, 3),
    }


def main() -> None:
    os.makedirs(HERE, exist_ok=True)
    for group in (game_records(), table_records(), requests()):
        for name, record in group.items():
            with open(os.path.join(HERE, name), "wb") as out:
                out.write(bytes(record.data))


if __name__ == "__main__":
    main()
