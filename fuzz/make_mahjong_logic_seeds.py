#!/usr/bin/python3
"""Writes the two-player logic fuzzer's seeds from the record fuzzer's: each record alone, sent as the message it
belongs to, and a few whole streams (a login, a deal, play, an end) with the clock stepped between them. A chunk is a
selector byte, a 16-bit length and the payload; the selectors are the target's (its table of received ids, 255 a
step of the clock)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
RECORDS = os.path.join(HERE, "seeds", "mahjong_records")
OUT = os.path.join(HERE, "seeds", "mahjong_logic")

# Index of each message in the target's table of received ids; anything else is a game record (4003).
MESSAGES = {"login_success": 4, "room_config": 7, "props": 9, "pack_offers": 11, "gold_offers": 12,
            "single_offers": 13, "enter_desk": 15, "status": 16, "gold": 17,
            "owned": 24, "voice": 28, "other_game": 3, "elsewhere": 2, "partners": 42}
GAME = 21
ADVANCE = 255


def chunk(selector: int, payload: bytes) -> bytes:
    return struct.pack("<BH", selector, len(payload)) + payload


def record(name: str) -> bytes:
    with open(os.path.join(RECORDS, name), "rb") as f:
        return f.read()


def message(name: str) -> bytes:
    return chunk(MESSAGES.get(name, GAME), record(name))


def main() -> None:
    os.makedirs(OUT, exist_ok=True)
    names = sorted(os.listdir(RECORDS))
    for name in names:
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(message(name))
    streams = {
        "stream_hand": ["login_success", "room_config", "enter_desk", "deal", "flowers", "start", "discard", "claim",
                        "draw", "ting", "double", "end"],
        "stream_drawn": ["deal", "start", "draw", "discard", "end_drawn"],
        "stream_props": ["props", "owned", "deal", "start", "xray", "block", "counting", "select", "end"],
        "stream_reentry": ["snapshot", "draw", "discard", "end"],
    }
    for stream, parts in streams.items():
        data = b"".join(message(name) + chunk(ADVANCE, b"") for name in parts if name in names)
        with open(os.path.join(OUT, stream), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
