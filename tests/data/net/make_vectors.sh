#!/usr/bin/env bash
# Makes the fixed frame vectors with the openssl and gzip commands, so that the tests hold our writer and reader to
# bytes that our own code did not produce. Run it from this folder; its outputs are committed.
set -euo pipefail
game_key="fixture-game-key-29-character"   # the first 8 bytes key DES
lobby_key="fixture-lobby-16"
des_hex="$(printf '%s' "${game_key:0:8}" | od -An -tx1 | tr -d ' \n')"
aes_hex="$(printf '%s' "$lobby_key" | od -An -tx1 | tr -d ' \n')"

# Binary frame: w0 = 1, w1 = 1001, the 5-byte message "hello", zero-padded to 24 bytes, DES-ECB, then the CRC.
printf '\x01\x00\x00\x00\xe9\x03\x00\x00\x05\x00\x00\x00hello\x00\x00\x00\x00\x00\x00\x00' > game_payload.plain
openssl enc -des-ede3 -nopad -K "$des_hex$des_hex$des_hex" -in game_payload.plain -out game_payload.des
crc="$(/usr/bin/python3 -c '
import sys
data = open("game_payload.des", "rb").read()
crc = 0
for byte in data:
    crc ^= byte << 24
    for _ in range(8):
        crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
        crc &= 0xFFFFFFFF
sys.stdout.write(crc.to_bytes(4, "little").hex())')"
{
  printf '[8*T0hP5'
  printf '\x18\x00\x00\x00\x38\x00\x00\x00\x03\x00\x00\x00'
  printf "$(echo "$crc" | sed 's/../\\x&/g')"
  printf '\x00\x00\x00\x00\x00\x00\x00\x00'
  cat game_payload.des
} > game_frame.bin

# Lobby frame: a JSON text, gzip, zero-padded to a multiple of 16 (at least one byte), AES-128-ECB, header.
printf '%s' '{"type":"Heartbeat","sid":"abc123"}' > lobby.json
gzip -9 -n -c lobby.json > lobby.gz
size=$(stat -c %s lobby.gz)
pad=$((16 - size % 16))
{ cat lobby.gz; head -c "$pad" /dev/zero; } > lobby_payload.plain
openssl enc -aes-128-ecb -nopad -K "$aes_hex" -in lobby_payload.plain -out lobby_payload.aes
length=$(stat -c %s lobby_payload.aes)
{
  printf 'MJ.velk\x01\x01'
  printf "$(printf '%08x' "$length" | sed 's/../\\x&/g')"
  cat lobby_payload.aes
} > lobby_frame.bin
rm -f game_payload.plain game_payload.des lobby.gz lobby_payload.plain lobby_payload.aes
echo "game key: $game_key, lobby key: $lobby_key"
