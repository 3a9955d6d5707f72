#!/usr/bin/python3
"""Writes the tournament logic fuzzer's seeds: each tournament message alone, and a few whole streams (a login with
the ladder and my grade, a hand from the deal to its end and the match result, a drawn hand, props, a return into a
running hand from the hall) with the clock stepped between them. The hand's records are the two-player table's, taken
from the two-player record fuzzer's seeds; the tournament's own are laid out here. A chunk is a selector byte, a
16-bit length and the payload; the selectors are the target's (the index of the id among the 53 it registers, 253 a
switch of the screen shown, 255 a step of the clock)."""
import os

from seed_stream import chunk, message, padded

HERE = os.path.dirname(os.path.abspath(__file__))
RECORDS = os.path.join(HERE, "seeds", "mahjong_records")
OUT = os.path.join(HERE, "seeds", "tournament_logic")

REGISTERED = [100, 101, 102, 109, 110, 6003, 6004, 6005, 6007, 6010, 6012, 6013, 6014, 6015, 6301, 6302, 6303, 6304,
              6305, 6306, 6307, 6501, 6502, 6512, 6513, 6521, 6522, 6532, 6533, 6542, 6552, 6560, 7002, 7003, 7008,
              7009, 7011, 7013, 7014, 7020, 7021, 7023, 7202, 7203, 7212, 7213, 7222, 7223, 7302, 7303, 7304, 7342,
              7343]
SWITCH = 253
ADVANCE = 255
ME = 5001
OTHER = 5002


def msg(message_id: int, payload: bytes) -> bytes:
    return message(REGISTERED, message_id, payload)


def two_player(name: str) -> bytes:
    with open(os.path.join(RECORDS, name), "rb") as f:
        return msg(7003, f.read())




def text(json: str) -> bytes:
    return json.encode() + b"\0"


LADDER = ('[{"g":1,"eg":1000,"l":2000,"Award":[100,3000]},{"g":2,"eg":2000,"l":3000,"re":[1,900,0]},'
          '{"g":3,"eg":3000,"Award":[1,2,4,1],"pz":[3,5]},{"g":4,"eg":4000,"re":[2,30,0]},{"g":5,"eg":5000},'
          '{"g":6,"eg":6000,"Award":[101,50]},{"g":7,"eg":7000,"Award":[103,1]},{"g":8,"eg":8000,"Award":[102,10000]}]')

OWN = {
    "login_success": msg(6003, padded(57, (0, "<i", ME), (45, "<i", 20), (49, "<q", 50000))),
    "login_failed": msg(6004, padded(4, (0, "<i", 106))),
    "login_finished": msg(6005, padded(8, (4, "<i", 201))),
    "connect_error": msg(101, padded(4, (0, "<i", 5))),
    "config": msg(6501, text('{"fa":[102,50000]}')),
    "ladder": msg(6502, text(LADDER)),
    "grade": msg(6512, padded(4, (0, "<i", 1))),
    "grade_unknown": msg(6512, padded(4, (0, "<i", 9))),
    "opponent_gold": msg(6304, padded(28, (0, "<i", OTHER), (4, "<i", 1), (16, "<q", 4000), (24, "<i", 1))),
    "opponent_left": msg(6303, padded(17, (0, "<i", OTHER), (4, "<i", 1), (12, "<i", 0), (16, "B", 6))),
    "start_chips": msg(6560, padded(8, (0, "<i", 2000), (4, "<i", 1500))),
    "match_end": msg(7003, padded(204, (4, "<I", 1013), (72, "<i", 0), (76, "<i", 128), (80, "B", 30),
                                  (81, "B", 5), (84, "B", 2), (85, "B", 5), (86, "B", 5))),
    "match_end_drawn": msg(7003, padded(204, (4, "<I", 1013), (83, "B", 1))),
    "result_won": msg(6521, padded(101, (97, "<i", 1))),
    "result_lost": msg(6521, padded(101, (0, "B", 1), (89, "<i", 2), (93, "<i", 30), (97, "<i", 1))),
    "prize_items": msg(6522, text('{"type":[1,100,102],"reward":[2,5000,500]}')),
    "prize_done": msg(6533, padded(8, (0, "<i", 100), (4, "<i", 5000))),
    "revive_failed": msg(6542, padded(1, (0, "B", 3))),
    "desk_running": msg(7002, padded(10, (9, "B", 1))),
    "reentry_done": msg(7343, b""),
    "pairing_next": msg(7302, b""),
    "join_failed": msg(7304, padded(4, (0, "<i", 2))),
    "trust_mine": msg(7008, padded(6, (0, "<i", ME), (4, "B", 1), (5, "B", 1))),
    "props": msg(6010, text('[{"id":1,"enabled":1,"price":10,"cards":[1,2]},{"id":4,"enabled":1}]')),
    "owned": msg(7011, text('{"1":2,"4":3}')),
    "prop_used": msg(7014, padded(8, (0, "<i", ME), (4, "<i", 1))),
    "prop_failed": msg(7013, padded(8, (0, "<i", 2), (4, "<i", 4))),
    "pack_bought": msg(7212, padded(64, (4, "<i", 1), (8, "<i", 2), (28, "<i", 1), (32, "<i", 5))),
    "pack_offers": msg(6014, text('[{"id":3,"b":5,"djlist":[1,2,4,1]}]')),
}
HAND = ["deal", "flowers", "start", "discard", "claim", "draw", "ting", "double", "select"]


def step() -> bytes:
    return chunk(ADVANCE, b"")


def stream(parts) -> bytes:
    data = b""
    for part in parts:
        if part == "hall":
            data += chunk(SWITCH, b"\x01")
        elif part == "table":
            data += chunk(SWITCH, b"\x00")
        elif part in OWN:
            data += OWN[part] + step()
        else:
            data += two_player(part) + step()
    return data


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    for name, data in OWN.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    streams = {
        "stream_hand": ["login_success", "config", "ladder", "grade", "start_chips", *HAND, "match_end", "result_won"],
        "stream_lost": ["login_success", "ladder", "grade", *HAND, "xray", "match_end", "result_lost",
                        "revive_failed"],
        "stream_drawn": ["ladder", "grade", "deal", "start", "draw", "discard", "match_end_drawn", "pairing_next"],
        "stream_props": ["props", "owned", "deal", "start", "xray", "block", "counting", "prop_used", "prop_failed",
                         "trust_mine", "pack_bought", "pack_offers"],
        "stream_reentry": ["hall", "login_success", "ladder", "desk_running", "login_finished", "grade", "table",
                           "opponent_gold", "snapshot", "draw", "discard", "reentry_done", "match_end"],
        "stream_unknown_grade": ["ladder", "grade_unknown", "opponent_left", "join_failed", "connect_error"],
    }
    for name, parts in streams.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(stream(parts))


if __name__ == "__main__":
    main()
