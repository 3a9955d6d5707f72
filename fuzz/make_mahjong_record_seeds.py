#!/usr/bin/python3
"""Writes the two-player record fuzzer's seeds: one good record of each game record with its fields at their offsets,
a record of each kind outside the in-game message, red-packet events and JSON configurations. They are laid out here
by offset, apart from the hall's readers, so that a seed reads what the layout says and not what the code assumes."""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "mahjong_records")


class Record:
    def __init__(self, size: int, record_id: int = 0):
        self.data = bytearray(size)
        if record_id:
            self.i32(4, record_id)

    def put(self, at: int, raw: bytes) -> "Record":
        self.data[at:at + len(raw)] = raw
        return self

    def u8(self, at: int, value: int) -> "Record":
        return self.put(at, bytes([value]))

    def i32(self, at: int, value: int) -> "Record":
        return self.put(at, struct.pack("<i", value))

    def i64(self, at: int, value: int) -> "Record":
        return self.put(at, struct.pack("<q", value))


def ting_table(record: Record, at: int) -> Record:
    # One discard (9 characters) that leaves a hand waiting on 3 and 6 characters.
    record.u8(at, 1).u8(at + 1, 0x09)
    entry = at + 15
    return record.u8(entry, 2).put(entry + 1, bytes([0x03, 0x06])).i32(entry + 10, 8).i32(entry + 14, 16)


def game_records() -> dict[str, bytes]:
    hand = bytes([0x01, 0x01, 0x02, 0x03, 0x04, 0x11, 0x11, 0x12, 0x15, 0x16, 0x17, 0x21, 0x08, 0x09])
    seeds = {
        "deal": Record(32, 1001).u8(8, 3).u8(9, 5).u8(10, 44).put(11, hand).i32(25, 0),
        "flowers": Record(38, 1002).i32(8, 0).u8(12, 0x21).u8(20, 1).u8(21, 1).u8(22, 0x21).u8(30, 0x05),
        "start": ting_table(Record(814, 1003).i32(8, 0).i32(12, 32).u8(805, 15), 20),
        "draw": ting_table(Record(845, 1004).u8(38, 0x09).i32(39, 1).i32(43, 128 | 16).u8(47, 1).u8(48, 0x09), 51),
        "claim": Record(820, 1005).i32(8, 1).i32(12, 0).i32(16, 8).u8(20, 1).put(21, bytes([5, 5, 5])),
        "discard": Record(30, 1006).u8(8, 0x13).i32(9, 0).i32(13, 1).i32(17, 8).u8(21, 10),
        "ting": Record(155, 1007).i32(8, 0).u8(12, 0x09).u8(13, 1).u8(14, 0x06).i32(68, 1).u8(76, 13),
        "double": Record(26, 1008).i32(8, 1).i32(12, 1).i32(16, 256).i32(20, 128).u8(25, 1),
        "task": Record(88, 1009).i32(8, 1).i32(12, 2).i32(16, 0x15).i32(20, 3),
        "task_done": Record(12, 1010).i32(8, 1),
        "select": Record(9, 1012).u8(8, 4),
        "xray": Record(83, 1102).i32(8, 0).u8(12, 10).u8(13, 2).put(14, bytes([0x11, 0x12])).u8(28, 1).u8(29, 0x17),
        "counting": Record(14, 1103).i32(8, 0).u8(12, 6).u8(13, 0x07),
        "eavesdrop": Record(23, 1104).i32(8, 1).u8(12, 5).u8(13, 1).u8(14, 0x02),
        "block": Record(12, 1105).u8(8, 1).u8(10, 3).u8(11, 8),
        "free": Record(20, 2001).i32(8, 100).i64(12, -300),
        "progress": Record(12, 3006).i32(8, 1),
    }
    end = Record(317, 1011).i32(8, 2400).i32(12, -2400).i32(88, 128).i32(92, 6).i32(96, 24).i32(104, 0)
    end.u8(116, 0x07).u8(117, 2).put(118, bytes([0x07, 0x07])).u8(136, 3).put(137, bytes([0, 30, 58]))
    end.u8(196, 1).put(197, bytes([8, 0x11, 1, 0x11, 0x11, 0x11, 0])).u8(241, 13).put(242, hand[:13])
    seeds["end"] = end
    seeds["end_drawn"] = Record(317, 1011).i32(104, -1).u8(134, 1)
    play = Record(1189, 2002).i32(8, 100).i32(12, 0).i32(16, 1).i32(20, 2).u8(24, 15).u8(27, 13).u8(28, 13)
    play.put(29, hand[:13]).u8(57, 30).u8(76, 2).put(78, bytes([0x13, 0, 0x14, 1])).u8(198, 1)
    play.put(200, bytes([8, 0x05, 1, 0x05, 0x05, 0x05])).i32(305, 1).i32(309, 0).i32(313, 8).u8(292, 0x14)
    seeds["snapshot"] = ting_table(play, 329)
    return {name: bytes(record.data) for name, record in seeds.items()}


def table_records() -> dict[str, bytes]:
    nickname = "玩家".encode()
    seeds = {
        "login_success": Record(57).i32(0, 1001).put(4, nickname).u8(36, 1).i32(45, 12).i64(49, 123456789),
        "other_game": Record(44).i32(0, 6).i32(8, 601).put(12, "血战到底".encode()),
        "room_config": Record(105).i32(86, 20).u8(98, 1).i32(99, 1000),
        "enter_desk": Record(75).i32(0, 2002).put(4, nickname).i32(49, 3).i32(61, 1).i32(65, 2).i32(70, 4),
        "status": Record(17).i32(0, 2002).i32(4, 1).i32(12, 3),
        "gold": Record(28).i32(0, 2002).i32(12, 5).i64(16, 50000).i32(24, 2),
        "voice": Record(1203).i32(2, 2002).put(6, nickname).put(171, "http://clip&你好&42".encode()).i32(1199, 1),
        "prop_pack": Record(88).i32(28, 1).i32(32, 3).i32(40, 4).i32(44, 2),
        "partners": Record(120).i32(0, 7).i64(16, 9000).put(24, nickname).i32(56, 8).put(80, nickname),
        "elsewhere": Record(4).i32(0, 1001).data + "您的账号在别处登录".encode(),
        "red_packet_begin": Record(36).i32(0, 1).i32(4, 1).u8(20, 1).i32(24, 50000).i32(28, 10).i32(32, 5),
        "red_packet_grabbers": Record(20 + 2 * 40).i32(0, 1).i32(4, 3).put(20, nickname),
        "red_packet_short": Record(12).i32(0, 1).i32(4, 3),
    }
    return {name: bytes(record.data) if isinstance(record, Record) else bytes(record) for name, record in seeds.items()}


def configs() -> dict[str, bytes]:
    texts = {
        "props": '[{"id":1,"enabled":1,"bc":1,"price":200,"value":1,"cc":30,"tt":10,"cards":[1,2,3]},{"id":4}]',
        "owned": '{"1":3,"4":2}',
        "gold_offers": '[{"id":1,"g":10000,"b":10,"j":"P1"},{"id":2,"g":60000,"b":50,"j":2}]',
        "pack_offers": '[{"id":7,"b":30,"j":7,"dj":[2,3,1]}]',
        "single_offers": '[{"id":9,"b":5,"djid":4,"num":3}]',
    }
    return {name: text.encode() + b"\0" for name, text in texts.items()}


def main() -> None:
    os.makedirs(HERE, exist_ok=True)
    for group in (game_records(), table_records(), configs()):
        for name, data in group.items():
            with open(os.path.join(HERE, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
