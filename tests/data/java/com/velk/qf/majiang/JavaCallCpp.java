// The natives of the hall library, as the app declares them, and the fixture's entry: it loads the library from the
// path it is given, then the native test calls both ways.
package com.velk.qf.majiang;

public class JavaCallCpp {
    public static native void displayReLoginView();
    public static native void entetDelayLoginScene();
    public static native void switchLogin();
    public static native void reLoginGame();
    public static native void bangVantuLogin();
    public static native void loginFinish();
    public static native void initFinish();
    public static native void loginFailed();
    public static native void loginCallBack(int sdkUserId, String userName, String timestamp, String sign,
                                            String description, String amounts);
    public static native void loginCallBackData(String callbackData, String longAccount);
    public static native void uploadHeadFinish();
    public static native void exit();
    public static native void updateState(int state);
    public static native void GetFBUserinfoCallBack(String id, String name, String userName, String city);
    public static native void clearContact();
    public static native void pushContact(String name, String phone);
    public static native void updateInviteFriendsCount();
    public static native boolean getAccelerometerEnable();
    public static native void setHasAccelerometer();
    public static native String getZFSDKBuoSecret();

    public static void load(String library) { System.load(library); }

    // Reports as the phone sends them, for the native test to check.
    public static void sendProfile() { GetFBUserinfoCallBack("fb-1", "名字😀", null, "杭州"); }
    public static void sendUpdate(int state) { updateState(state); }
    public static String askSecret() { return getZFSDKBuoSecret(); }
    public static boolean askAccelerometer() { setHasAccelerometer(); return getAccelerometerEnable(); }
    public static String lastPay() { return VelkSdkHelper.lastPay; }
    public static String savedLogin() { return AppActivity.savedLogin; }
    public static void forgetLogin() { AppActivity.savedLogin = ""; }
}
