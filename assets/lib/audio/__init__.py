"""Sound making for the resources: numpy synthesis of instruments and effects, a small pentatonic composer, the
loudness measure every sound is normalised by, and the encoders (oggenc, lame) with flags that keep the bytes the
same from run to run."""
