"""The seed streams of the table logic fuzzers: a chunk is a selector byte, a 16-bit length and the payload, and a
record is laid out at its offsets in a zeroed buffer of its size."""
import struct


def chunk(selector: int, payload: bytes) -> bytes:
    return struct.pack("<BH", selector, len(payload)) + payload


def message(registered: list, message_id: int, payload: bytes) -> bytes:
    """The chunk of a received message, its selector the index of its id among the ids the target registers."""
    return chunk(registered.index(message_id), payload)


def padded(size: int, *fields) -> bytes:
    """A record of `size` bytes with each (offset, struct format, value) field in place; a bytes value goes in as it
    stands, and its format is not read."""
    data = bytearray(size)
    for at, fmt, value in fields:
        if isinstance(value, (bytes, bytearray)):
            data[at:at + len(value)] = value
        else:
            struct.pack_into(fmt, data, at, value)
    return bytes(data)
