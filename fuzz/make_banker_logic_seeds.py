#!/usr/bin/python3
"""Writes the banker logic fuzzer's seeds: each banker message alone, laid out at its offsets, and a few whole streams
(a login with the room's configuration and offers, the seats, a round from the deal through the bets to the opening
and the relief offer, the banker queue's answers, chat and red packets, and a table joined mid-round) with the clock
stepped between them. A chunk is a selector byte, a 16-bit length and the payload; the selectors are the target's
(the index of the id among the 47 it registers, 253 the widgets' calls, 255 a step of the clock)."""
import os
import struct

from seed_stream import chunk, message, padded

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "seeds", "banker_logic")

REGISTERED = [100, 101, 102, 103, 104, 105, 106, 108, 109, 110, 1003, 1004, 1005, 1006, 1007, 1100, 1101, 1102, 1103,
              1104, 1105, 1121, 1150, 1180, 1200, 1201, 1211, 1212, 1213, 1250, 1251, 1300, 1401, 1410, 1411, 1412,
              1413, 1501, 1502, 1601, 1602, 1603, 1901, 1902, 1921, 2000, 2002]
WIDGETS = 253
ADVANCE = 255
ME = 5001
OTHER = 5002
BANKER = 6001


def msg(message_id: int, payload: bytes) -> bytes:
    return message(REGISTERED, message_id, payload)


def advance(times: int = 1) -> bytes:
    return chunk(ADVANCE, b"") * times




def name(text: str, width: int = 32) -> bytes:
    return text.encode()[:width - 1]


def user(uid: int, gold: int, nick: str = "玩家") -> bytes:
    return padded(54, (0, "<i", uid), (4, None, name(nick)), (37, "<i", 1), (42, "<i", 5), (46, "<q", gold))


def word(at: int, value: int) -> bytes:
    return padded(at + 4, (at, "<i", value))


def my_info(gold: int = 3_000_000_000) -> bytes:
    return padded(63, (0, "<i", ME), (4, None, name("我")), (42, "<i", 20), (46, "<q", gold), (58, "<i", 3),
                  (62, "<B", 2))


def login_finish() -> bytes:
    return padded(44, (4, "<i", 77), (12, None, name("娱乐场一")))


def room_config(multiplier: int = 3) -> bytes:
    chips = struct.pack("<5I", 100, 500, 1000, 5000, 10000)
    return padded(233, (57, "<i", 10), (61, "<i", 50000), (193, "<i", 200000), (197, "<i", 50000),
                  (201, "<i", 1000), (205, "<I", multiplier), (209, None, chips), (229, "<B", 1))


def deal(left: int, total: int = 10, new_wall: int = 1, round_no: int = 1, dice_hand: int = 2) -> bytes:
    return padded(90, (0, "<i", 1), (4, "<i", total), (8, "<i", left), (12, "<B", new_wall), (13, "<i", round_no),
                  (17, None, user(BANKER, 50_000_000, "庄家")), (71, None, bytes([3, 5])), (73, "<B", dice_hand),
                  (74, None, bytes(range(1, 9))), (86, "<i", 4))


def betting(left: int, total: int = 20) -> bytes:
    return padded(122, (0, "<i", 2), (4, "<i", total), (8, "<i", left), (12, "<i", 1),
                  (16, None, user(BANKER, 50_000_000, "庄家")), (70, None, bytes(range(1, 9))), (118, "<i", 4))


def bet(uid: int, area: int, amount: int, totals, gold: int) -> bytes:
    bets = [0, 0, 0]
    bets[area] = amount
    return padded(53, (0, "<B", area), (1, "<i", uid), (5, "<i", amount), (9, None, struct.pack("<3q", *totals)),
                  (33, None, struct.pack("<3i", *bets)), (45, "<q", gold))


def push(totals) -> bytes:
    return struct.pack("<3q", *totals)


def opening(results, totals, banker_wl: int, my_wl: int, winner: int) -> bytes:
    hands = bytes([1, 2, 0, 1, 3, 4, 1, 2, 5, 6, 2, 3, 7, 8, 0, 0])
    return padded(224, (0, "<i", 3), (4, "<i", 15), (8, "<i", 15), (12, "<i", 1),
                  (16, None, user(BANKER, 50_000_000, "庄家")), (70, None, user(winner, 900000, "赢家")),
                  (124, None, hands), (140, None, struct.pack("<3i", 500, 0, 0)),
                  (152, None, struct.pack("<3i", my_wl, 0, 0)), (164, None, struct.pack("<3q", *totals)),
                  (188, None, struct.pack("<3i", *results)), (200, "<i", my_wl), (204, "<i", 2),
                  (208, "<q", banker_wl), (220, "<i", 4))


def entry_opening() -> bytes:
    return padded(74, (0, "<i", 3), (4, "<i", 6), (8, "<i", 2), (12, None, user(BANKER, 50_000_000)), (70, "<i", 1))


def desk(*players) -> bytes:
    return b"".join(user(uid, gold) + struct.pack("<3i", 0, 0, 0) for uid, gold in players)


def player_ex(*entries) -> bytes:
    return b"".join(padded(16, (0, "<i", uid), (8, "<i", vip), (12, "<B", tag)) for uid, vip, tag in entries)


def queue_answer(kind: int, detail: int, uid: int = ME) -> bytes:
    return padded(6, (0, "<i", uid), (4, "<B", kind), (5, "<B", detail))


def queue_place(place: int) -> bytes:
    return padded(5, (0, "<i", ME), (4, "<B", place))


def history() -> bytes:
    return bytes([1, 2, 1, 2, 2, 2, 1, 1, 1]) + bytes(15)


def red_packet(uid: int) -> bytes:
    return padded(168, (0, "<i", uid), (4, "<i", 88), (8, None, name("土豪发红包了", 128)), (136, None, name("土豪")))


def bankrupt(allowed: int) -> bytes:
    return padded(24, (0, "<i", 2000), (4, "<i", 1), (8, "<i", allowed), (16, "<i", 3600))


def voice(uid: int, room: int, text: str) -> bytes:
    return padded(1239, (2, "<i", uid), (6, None, name("说话的人")), (39, "<i", 2), (171, "<i", room),
                  (175, None, name("别的房间")), (207, None, text.encode()[:1023]), (1235, "<i", 2))


def quick_chat() -> bytes:
    return padded(90, (1, "<i", OTHER), (5, None, name("别人")), (42, "<i", 3), (86, "<i", 1))


def typed_chat() -> bytes:
    return padded(151, (2, "<i", OTHER), (6, None, name("别人")), (43, None, name("你好", 104)), (147, "<i", 1))


OFFERS = b'{"j":["f1","f2"],"list":[10,100000,0,20,220000,0]}\0'

SINGLES = {
    "heart": msg(100, b"\0"),
    "connect_error": msg(101, word(0, 5)),
    "login_other": msg(109, padded(40, (0, "<i", ME), (4, None, name("您的账号在别处登录")))),
    "other_game": msg(110, padded(44, (0, "<i", 6), (8, "<i", 12), (12, None, name("血战")))),
    "login_refused": msg(1004, word(0, 106)),
    "login_finish": msg(1005, login_finish()),
    "room_config": msg(1006, room_config()),
    "room_config_zero_multiplier": msg(1006, room_config(0)),
    "offers": msg(1007, OFFERS),
    "no_banker": msg(1100, b"\0"),
    "deal": msg(1101, deal(10)),
    "deal_round_zero": msg(1101, deal(10, round_no=0)),
    "deal_bad_dice_hand": msg(1101, deal(10, dice_hand=7)),
    "betting": msg(1102, betting(20)),
    "opening": msg(1103, opening((1, -1, 2), (500, 300, 0), -200, 400, 7001)),
    "entry_opening": msg(1104, entry_opening()),
    "push": msg(1105, push((100, 200, 300))),
    "bet_bad_area": msg(1121, bytes([5]) + bet(ME, 0, 500, (500, 0, 0), 9000)[1:]),
    "gold_change": msg(1150, padded(16, (0, "<i", ME), (4, "<i", 9), (8, "<q", 4_000_000_000))),
    "room_config_update": msg(1180, padded(69, (1, "<i", 300000), (5, "<i", 8000), (9, "<i", 500), (13, "<I", 2),
                                           (17, None, struct.pack("<5I", 200, 400, 800, 1600, 3200)),
                                           (37, None, name("新房间")))),
    "desk_partial": msg(1200, desk((OTHER, 20000), (ME, 3_000_000_000))[:130]),
    "queue_answer": msg(1211, queue_answer(0, 3)),
    "queue_place": msg(1213, queue_place(0)),
    "room_players": msg(1250, desk((OTHER, 1), (ME, 2))[:108]),
    "history": msg(1300, history()),
    "quick_chat": msg(1410, quick_chat()),
    "typed_chat": msg(1411, typed_chat()),
    "voice": msg(1413, voice(OTHER, 78, "http://clip&你好&123")),
    "bought": msg(1501, word(4, 100000)),
    "buy_failed": msg(1502, b"\2"),
    "red_packet": msg(1901, red_packet(OTHER)),
    "red_packet_refused": msg(1902, padded(5, (4, "<B", 3))),
    "online": msg(1921, word(4, 42)),
    "bankrupt": msg(2000, bankrupt(3)),
    "relief": msg(2002, word(8, 2000)),
}

LOGIN = msg(1005, login_finish()) + msg(1006, room_config()) + msg(1007, OFFERS)
SEATS = msg(1200, desk(*[(7000 + i, 10000 * (i + 1)) for i in range(12)], (ME, 3_000_000_000), (OTHER, 20000))) + \
    msg(1201, player_ex((7000, 5, 1), (7003, 2, 4), (ME, 3, 2)))

STREAMS = {
    "round": LOGIN + SEATS + msg(1101, deal(10)) + advance(4) + msg(1102, betting(20)) +
    msg(1121, bet(ME, 0, 500, (500, 0, 0), 2_999_999_500)) + msg(1121, bet(7001, 1, 1000, (500, 1000, 0), 19000)) +
    msg(1121, bet(9999, 2, 100, (500, 1000, 100), 100)) + msg(1105, push((500, 1000, 5000))) + advance(2) +
    msg(1103, opening((1, -1, 2), (500, 1000, 5000), -200, 400, 7001)) + msg(2000, bankrupt(3)) + advance(40) +
    chunk(WIDGETS, b"\0") + msg(1150, padded(16, (0, "<i", ME), (4, "<i", 20), (8, "<q", 3_000_000_400))),
    "banker_takes_all": LOGIN + SEATS + msg(1101, deal(10, new_wall=0, round_no=4)) + advance(2) +
    msg(1103, opening((-1, -2, -1), (900, 800, 700), 2400, -500, 0)) + advance(40),
    "joined_mid_round": LOGIN + msg(1101, deal(4, round_no=3)) + msg(1102, betting(5)) + msg(1104, entry_opening()) +
    advance(6),
    "queue": LOGIN + msg(1211, queue_answer(0, 1)) + msg(1212, desk((ME, 1))[:54]) + msg(1213, queue_place(2)) +
    msg(1211, queue_answer(1, 1)) + msg(1211, queue_answer(2, 0)) + msg(1213, queue_place(0)) +
    msg(1211, queue_answer(0, 2, OTHER)),
    "chat_and_packets": LOGIN + msg(1250, desk((OTHER, 1), (ME, 2))) + msg(1251, player_ex((0, 0, 0), (ME, 4, 0))) +
    msg(1410, quick_chat()) + msg(1411, typed_chat()) + msg(1413, voice(OTHER, 77, "a&b&1")) +
    msg(1413, voice(ME, 77, "a&b&1")) + msg(1901, red_packet(ME)) + msg(1901, red_packet(OTHER)) +
    msg(1902, padded(5, (4, "<B", 0))) + msg(1921, word(4, 9)),
    "silent_server": LOGIN + advance(130) + msg(100, b"\0"),
    "failure_then_round": LOGIN + msg(101, word(0, 1)) + msg(1101, deal(10)),
}


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name_, data in {**SINGLES, **STREAMS}.items():
        with open(os.path.join(OUT, name_), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
