#!/usr/bin/python3
"""Writes the lobby frame fuzzer's seeds with the openssl and gzip commands, not with our own writer, under the key
the fuzz target uses. Each seed starts with the byte that chooses the size of the pieces it is fed in."""
import os
import subprocess

KEY = b"fuzz-lobby-key16"
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "lobby_frame")


def gzip(text: bytes) -> bytes:
    return subprocess.run(["gzip", "-n", "-c"], input=text, capture_output=True, check=True).stdout


def aes(plain: bytes) -> bytes:
    padded = plain + b"\0" * (16 - len(plain) % 16)  # 1 to 16 zero bytes, as the hall pads
    return subprocess.run(["openssl", "enc", "-aes-128-ecb", "-K", KEY.hex(), "-nopad"], input=padded,
                          capture_output=True, check=True).stdout


def frame(payload: bytes, cipher: int = 1, compressed: int = 1, length: int | None = None) -> bytes:
    size = len(payload) if length is None else length
    return b"MJ.velk" + bytes([cipher, compressed]) + size.to_bytes(4, "big") + payload


def lobby(text: str) -> bytes:
    return frame(aes(gzip(text.encode())))


FEE = '{"type":"FeeSyncPush","gem":12,"gold":"123456789012345","nvip":3}'
POST = '{"type":"SystemPostPush","tips":"公告","info":"今晚维护","color":{"r1":255,"g1":0,"b1":0}}'

SEEDS = {
    "whole": bytes([0xFA]) + lobby(FEE),
    "bytewise": bytes([0]) + lobby(FEE) + lobby(POST),
    "pieces_of_7": bytes([6]) + lobby(POST) + lobby(FEE),
    "garbage_then_frame": bytes([0xFA]) + b"MJ.ve\x00junk" + lobby(FEE),
    "plain_json": bytes([0xFA]) + frame(FEE.encode(), cipher=0, compressed=0),
    "oversized": bytes([0xFA]) + frame(b"", length=0xFFFFFFF0) + lobby(POST),
    "cut_gzip": bytes([0xFA]) + frame(aes(gzip(FEE.encode())[:-6])) + lobby(POST),
    "undecipherable": bytes([0xFA]) + frame(b"\x01" * 15) + lobby(FEE),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name in os.listdir(HERE):
        os.remove(os.path.join(HERE, name))
    for name, data in SEEDS.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
