#!/bin/sh
# Remakes the tiny sounds the audio tests play: a quarter-second tone as Ogg Vorbis and half a second as MP3.
set -e
cd "$(dirname "$0")"
sox -n -r 22050 -c 1 -C 0 tone.ogg synth 0.25 sine 440 fade 0.01 0.25 0.05 vol 0.5
sox -n -r 22050 -c 1 -C 32 tune.mp3 synth 0.5 sine 330 fade 0.01 0.5 0.05 vol 0.5
