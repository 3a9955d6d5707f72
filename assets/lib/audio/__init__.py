"""Sound making for the resources: scores in numbered notation and the effects that are instruments played on the
General MIDI sound font by fluidsynth, numpy synthesis of the other effects, the loudness measure every sound is
normalised by, and the encoders (oggenc, lame) with flags that keep the bytes the same from run to run."""
