// The APK update helper of the bridge's test fixture.
package com.velk.qf.majiang;

public class UpdateHelper {
    static String started = "";

    public static boolean startUpdateGame(String url) { started = url; return url.startsWith("http"); }
    public static long getApkAllSize() { return 0x1_0000_0400L; }
    public static long getApkDownSize() { return 512L; }
    public static boolean isApkFileExist(String name) { return name.endsWith(".apk"); }
    public static boolean isReadyForInstall() { return true; }
    public static void cancelUpdate() {}
}
