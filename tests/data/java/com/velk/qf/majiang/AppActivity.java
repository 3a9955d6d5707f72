// The activity of the bridge's test fixture: edition values, the stored login information kept in memory, the
// clipboard and the word filter, with one method that throws and none of the methods a test leaves out on purpose.
package com.velk.qf.majiang;

public class AppActivity {
    private static final AppActivity instance = new AppActivity();
    static String savedLogin = "";
    static String clipboard = "";
    static int cameraUser = -1;
    static String lastSmsTo = "", lastSmsText = "";

    public static Object getInstance() { return instance; }

    public int getReleaseMode() { return 2; }
    public int getPlatformId() { return 27; }
    public int getProjectId() { return 3; }
    public int getSimTypeId() { return 1; }
    public int getUseNetType() { return 4; }
    public int getNeedSdkInit() { return 1; }
    public int getNeedSdkLogin() { return 1; }
    public int getNeedStringFee() { return 0; }
    public int getNeedSetFee() { return 0; }
    public int getNeedExit() { return 1; }
    public int getNeedPopBang() { return 1; }
    public int getHaveQQWXLogin() { return 1; }
    public int getShowVersion() { return 1; }
    public String getCurrentVersion() { return "3.4.5-测试"; }
    public int getCurrentVersionCode() { return 345; }
    public String getUniqueUserSerial() { return "serial-😀-设备"; }
    // Throws on purpose: the bridge must answer its default.
    public String getDediceName() { throw new IllegalStateException("no device name on purpose"); }
    public void copyRoomNum(int room) { clipboard = Integer.toString(room); }
    public String getCopyRoomNum() { return clipboard; }
    public Object gotoCameraActivity(int userId) { cameraUser = userId; return new Object(); }
    public void saveLoginInfo(String text) { savedLogin = text; }
    public int getHasJiamiFile() { return savedLogin.isEmpty() ? 0 : 1; }
    public String getLoginJiamiInfo() { return savedLogin; }
    public String getLoginInfo() { return null; }
    // registerNotification and readSdkLoginInfo are left out: the bridge must answer their defaults.

    public static void installApkFile(String path) {}
    public static void sendSmsTo(String to, String text) { lastSmsTo = to; lastSmsText = text; }
    public static void getPhoneContacts() {
        JavaCallCpp.clearContact();
        JavaCallCpp.pushContact("张三😀", "13800138000");
        JavaCallCpp.pushContact("李四", null);
        JavaCallCpp.pushContact("王五", "13900139000");
    }
    public static String getFilterWords(String text) { return text.replace("坏", "*"); }
    public static long getFilelastModifiedTime(String path) { return 0x123456789AL; }
    public static Object gotoVedioActivity() { return null; }
}
