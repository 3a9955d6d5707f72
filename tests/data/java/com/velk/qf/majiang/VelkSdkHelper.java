// The partner-SDK helper of the bridge's test fixture: it records the payment it was asked for and answers a login
// view with a login through the natives.
package com.velk.qf.majiang;

public class VelkSdkHelper {
    static String lastPay = "";
    static int recycled = 0;

    public static void velkPay(int userId, int kind, int goods, int first, int second, int fee, String feeText) {
        lastPay = userId + "," + kind + "," + goods + "," + first + "," + second + "," + fee + "," + feeText;
    }
    public static void velkLogin(String text) {
        JavaCallCpp.loginCallBack(88001, "玩家🀄", "1700000000", "sig", "描述", "100");
        JavaCallCpp.loginCallBackData("cb-data", "long-account");
        JavaCallCpp.loginFinish();
    }
    public static void tencentLogin(int which) {}
    public static void switchLogin(String text) {}
    public static void visitorUserLogin(String text) {}
    public static void recordValidUser() {}
    public static void quitGameDataStatistics() {}
    public static void exitGame() {}
    public static void velkRecycle() { recycled++; }
    public static void enterLobbyUser() {}
    public static void getBindVantuStatus() {}
    public static void quickLoginDataStatistics() {}
    public static void YKloginDataStatistics() {}
    // Throws on purpose.
    public static void tencentShare(int target) { throw new RuntimeException("share refused on purpose"); }
}
