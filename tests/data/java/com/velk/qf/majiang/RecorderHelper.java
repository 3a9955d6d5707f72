// The recorder helper of the bridge's test fixture: it keeps the text it is given.
package com.velk.qf.majiang;

public class RecorderHelper {
    static String kept = "";

    public static String getSendAudioData() { return kept; }
    public static void playRecoderData(String data) { kept = "played:" + data; }
    public static void saveAudioData(String data) { kept = data; }
    public static boolean recoderStart() { return true; }
    // recoderStop is left out: the bridge must answer false.
}
