#!/usr/bin/python3
"""Writes the wheel and dice logic fuzzers' seeds: each message alone, laid out at its offsets, and a few whole streams
(a login with the room's configuration, chips and offers, the seats, a round from the wait through the bets to the
reveal, the banker queue's answers, chat and red packets, a table joined mid-round) with the clock stepped between
them. The two games lay their records out alike but for the count of areas, the player record's tag, and the phase
records; a chunk is a selector byte, a 16-bit length and the payload, the selector being the index of the id among
the 36 each game registers (253 the widgets' calls, 255 a step of the clock)."""
import json
import os
import struct

from seed_stream import chunk, message, padded

HERE = os.path.dirname(os.path.abspath(__file__))

WHEEL_REGISTERED = [100, 101, 102, 108, 109, 110, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2100, 2102, 2103,
                    2110, 2111, 2112, 2121, 2150, 2200, 2201, 2211, 2212, 2300, 2401, 2410, 2411, 2412, 2501, 2502,
                    2705, 2901, 2902]
WIDGETS = 253
ADVANCE = 255
ME = 5001
OTHER = 5002
BANKER = 6001


class Game:
    """One game's layouts: the wheel (11 areas) or the dice (17 areas)."""

    def __init__(self, dice: bool):
        self.dice = dice
        self.areas = 17 if dice else 11
        self.shift = 1000 if dice else 0
        self.registered = [i + self.shift if i >= 2000 else i for i in WHEEL_REGISTERED]

    def id(self, wheel_id: int) -> int:
        return wheel_id + self.shift if wheel_id >= 2000 else wheel_id

    def msg(self, wheel_id: int, payload: bytes) -> bytes:
        return message(self.registered, self.id(wheel_id), payload)

    def user(self, uid: int, gold: int, nick: str = "玩家") -> bytes:
        tag_at = 41 if self.dice else 62
        return padded(70, (0, "<I", uid), (4, None, name(nick)), (37, "<i", 1), (tag_at, "<B", 2), (42, "<i", 3),
                      (50, "<i", 5), (54, "<q", gold))

    def users(self, *players) -> bytes:
        return b"".join(self.user(uid, gold) for uid, gold in players)

    def my_info(self, gold: int = 3_000_000_000) -> bytes:
        if self.dice:
            return padded(62, (0, "<i", ME), (8, None, name("我")), (45, "<B", 1), (46, "<i", 20), (50, "<q", gold),
                          (58, "<i", 3))
        return padded(63, (0, "<i", ME), (8, None, name("我")), (46, "<i", 20), (50, "<q", gold), (58, "<i", 3),
                      (62, "<B", 2))

    def room_config(self, chance: int = 1) -> bytes:
        if self.dice:
            return padded(85, (57, "<i", 10), (61, "<i", 50000), (69, "<I", 1), (73, "<I", 1), (77, "<I", chance),
                          (81, "<i", 1000))
        return padded(69, (57, "<i", 10), (61, "<i", 50000))

    def limits(self, divisor: int = 10) -> bytes:
        return padded(16, (0, "<i", 200000), (4, "<I", 50000), (8, "<I", 1000), (12, "<i", divisor))

    def chips(self, chips="[100, 1000, 5000, 10000, 50000]", multipliers=None, slots=None) -> bytes:
        multipliers = multipliers or json.dumps(list(range(2, 2 + self.areas)))
        if self.dice:
            return padded(128, (0, None, chips.encode())) + multipliers.encode() + b"\0"
        slots = slots or json.dumps([1 + i % 4 for i in range(28)])
        return padded(384, (0, None, slots.encode()), (256, None, chips.encode())) + multipliers.encode() + b"\0"

    def totals(self, values) -> bytes:
        values = list(values) + [0] * (self.areas - len(values))
        return struct.pack("<%dq" % self.areas, *values)

    def betting(self, left: int, total: int = 20, stage: int = 1) -> bytes:
        at = 154 if self.dice else 130
        size = 290 if self.dice else 218
        return padded(size, (0, "<i", stage), (4, "<i", total), (8, "<i", left),
                      (12, None, self.user(BANKER, 50_000_000, "庄家")), (at, None, self.totals([100, 200])))

    def reveal(self, left: int = 15, win_slot: int = 5, stage: int = 2, dice=(1, 3, 6), takes_all: int = 0) -> bytes:
        n = self.areas
        if self.dice:
            return padded(520, (0, "<i", stage), (4, "<i", 15), (8, "<i", left),
                          (12, None, self.user(BANKER, 50_000_000, "庄家")), (82, None, self.user(7001, 90000)),
                          (152, None, struct.pack("<3i", *dice)), (164, None, struct.pack("<%dI" % n, *([100] * n))),
                          (232, None, struct.pack("<%di" % n, *([-100] * n))), (300, None, self.totals([500, 700])),
                          (504, "<i", -300), (512, "<i", 800), (516, "<i", takes_all))
        return padded(388, (0, "<i", 2), (4, "<i", 20), (8, "<i", left), (12, "<i", win_slot),
                      (16, None, self.user(BANKER, 50_000_000, "庄家")), (86, None, self.user(7001, 90000)),
                      (156, None, struct.pack("<11I", *([100] * 11))), (200, None, struct.pack("<11i", *([50] * 11))),
                      (244, None, self.totals([500, 700])), (376, "<i", 550))

    def waiting(self, state: int = 2, seconds: int = 5) -> bytes:
        return padded(78, (0, "<i", state), (4, "<i", seconds), (8, None, self.user(BANKER, 50_000_000, "庄家")))

    def bet(self, uid: int, area: int, amount: int, gold: int = 9000) -> bytes:
        if self.dice:
            return padded(13, (0, "<B", area), (5, "<i", uid), (9, "<I", amount))
        return padded(153, (0, "<B", area), (5, "<i", uid), (9, "<I", amount), (145, "<q", gold))

    def seat_bets(self) -> bytes:
        n = self.areas
        return b"".join(struct.pack("<%di" % n, *[100 * (s + 1)] * n) for s in range(8))

    def history(self) -> bytes:
        if self.dice:
            return bytes([1, 2, 3, 6, 6, 6, 4, 7, 1] + [0] * 81)
        return bytes([1, 0, 17, 22, 38, 49, 50, 0, 0, 2])


def name(text: str, width: int = 32) -> bytes:
    return text.encode()[:width - 1]


def word(at: int, value: int) -> bytes:
    return padded(at + 4, (at, "<i", value))


def queue_answer(kind: int, detail: int, uid: int = ME) -> bytes:
    return padded(6, (0, "<i", uid), (4, "<B", kind), (5, "<B", detail))


def voice(uid: int, text: str) -> bytes:
    return padded(1075, (2, "<i", uid), (10, None, name("他")), (51, None, text.encode()))


def red_packet(uid: int) -> bytes:
    return padded(168, (0, "<i", uid), (8, "<i", 300), (12, None, name("发了红包", 128)), (140, None, name("他", 28)))


OFFERS = json.dumps({"j": ["fee-a", "fee-b"], "list": [6, 60000, 0, 30, 330000, 0]}).encode()
CHIP_SETS = json.dumps({"num": 2, "1": [0, 100000, 0, 1, 2, 3, 4, 1], "2": [100000, 0, 0, 1, 2, 3, 9, 7]}).encode()


def advance(times: int = 1) -> bytes:
    return chunk(ADVANCE, b"") * times


def singles(g: Game) -> dict:
    return {
        "heart": g.msg(100, b"\0"),
        "connect_error": g.msg(101, word(0, 5)),
        "login_other": g.msg(109, padded(40, (0, "<i", ME), (4, None, name("您的账号在别处登录")))),
        "other_game": g.msg(110, padded(44, (0, "<i", 6), (8, "<i", 12), (12, None, name("血战")))),
        "login_refused": g.msg(2004, word(0, 106)),
        "login_finish": g.msg(2005, word(0, 77)),
        "room_config": g.msg(2006, g.room_config()),
        "limits": g.msg(2007, g.limits()),
        "chips": g.msg(2008, g.chips()),
        "chips_bad": g.msg(2008, g.chips("[0, -5, 100", "[1, 2", "[1, 2, 3]")),
        "offers": g.msg(2009, OFFERS),
        "chip_sets": g.msg(2010, CHIP_SETS),
        "no_banker": g.msg(2100, b"\0"),
        "betting": g.msg(2102, g.betting(20)),
        "seat_bets": g.msg(2103, g.seat_bets()),
        "reveal": g.msg(2110, g.reveal()),
        "reveal_bad_slot": g.msg(2110, g.reveal(win_slot=28, dice=(0, 7, 3))),
        "waiting": g.msg(2111, g.waiting()),
        "push": g.msg(2112, g.totals([100, 200, 300])),
        "bet_bad_area": g.msg(2121, g.bet(ME, g.areas, 500)),
        "gold_change": g.msg(2150, padded(16, (0, "<i", ME), (4, "<i", 9), (8, "<q", 4_000_000_000))),
        "desk_partial": g.msg(2200, g.users((OTHER, 20000), (ME, 3_000_000_000), (OTHER, 5))[:180]),
        "room_players": g.msg(2201, g.users((OTHER, 1), (ME, 2))),
        "queue_answer": g.msg(2211, queue_answer(0, 3)),
        "queue": g.msg(2212, g.users((1, 5), (7001, 10 ** 10), (ME, 300000))[:200]),
        "history": g.msg(2300, g.history()),
        "voice": g.msg(2412, voice(OTHER, "http://clip&你好&123")),
        "bought": g.msg(2501, word(4, 100000)),
        "buy_failed": g.msg(2502, b"\2"),
        "online": g.msg(2705, word(0, 42)),
        "red_packet": g.msg(2901, red_packet(OTHER)),
        "red_packet_refused": g.msg(2902, padded(5, (4, "<B", 3))),
    }


def streams(g: Game) -> dict:
    login = g.msg(2005, word(0, 77)) + g.msg(2006, g.room_config()) + g.msg(2007, g.limits()) + \
        g.msg(2008, g.chips()) + g.msg(2009, OFFERS) + g.msg(2010, CHIP_SETS)
    seats = g.msg(2200, g.users(*[(7000 + i, 10000 * (i + 1)) for i in range(9)], (ME, 3_000_000_000)))
    return {
        "round": login + seats + g.msg(2111, g.waiting()) + advance(2) + g.msg(2102, g.betting(20)) +
        g.msg(2121, g.bet(ME, 0, 500)) + g.msg(2121, g.bet(7001, 1, 1000)) + g.msg(2121, g.bet(9999, 2, 100)) +
        g.msg(2103, g.seat_bets()) + g.msg(2112, g.totals([500, 1000, 5000])) + advance(2) +
        g.msg(2110, g.reveal()) + advance(4) + chunk(WIDGETS, bytes([4 * 17])) + chunk(WIDGETS, bytes([1])) +
        g.msg(2300, g.history()) + advance(2),
        "joined_mid_round": login + g.msg(2102, g.betting(7)) + g.msg(2110, g.reveal(left=4)) + advance(3),
        "queue": login + g.msg(2211, queue_answer(0, 1)) + g.msg(2212, g.users((ME, 300000))) +
        g.msg(2211, queue_answer(1, 1)) + g.msg(2211, queue_answer(2, 0)) + g.msg(2111, g.waiting(1)) +
        g.msg(2211, queue_answer(0, 2, OTHER)),
        "chat_and_packets": login + g.msg(2201, g.users((OTHER, 1), (ME, 2))) +
        g.msg(2412, voice(OTHER, "a&b&1")) + g.msg(2412, voice(ME, "a&b&1")) + g.msg(2110, g.reveal(takes_all=1)) +
        g.msg(2901, red_packet(ME)) + g.msg(2901, red_packet(OTHER)) + g.msg(2901, red_packet(50)) +
        g.msg(2902, padded(5, (4, "<B", 0))),
        "before_login_and_after": g.msg(2102, g.betting(20)) + login + g.msg(101, word(0, 4)) + advance(130),
    }


def write(folder: str, seeds: dict) -> None:
    os.makedirs(folder, exist_ok=True)
    for seed_name, data in seeds.items():
        with open(os.path.join(folder, seed_name), "wb") as out:
            out.write(data)


def main() -> None:
    for dice, folder in ((False, "wheel_logic"), (True, "dice_logic")):
        g = Game(dice)
        seeds = singles(g)
        seeds.update(streams(g))
        write(os.path.join(HERE, "seeds", folder), seeds)


if __name__ == "__main__":
    main()
