"""Sound making for the resources: scores in numbered notation played on the General MIDI sound font by
fluidsynth, numpy synthesis of the effects, the loudness measure every sound is normalised by, and the encoders
(oggenc, lame) with flags that keep the bytes the same from run to run."""
