// The natives of the Java class JavaCallCpp: each copies its Java texts into UTF-8 and hands over to the native
// side's report handlers. A null Java text arrives as "absent" where the handler tells absent from empty.
#include "java/JavaCallbacks.h"

#include <eng/jni/JniHelper.h>

#include <jni.h>

#include <optional>
#include <string>

namespace {

namespace cb = hall::java_callbacks;

// Exports the C functions that the Java VM binds to the natives of JavaCallCpp, and forwards each
// call to the function of the same name in cb. Texts pass through text() or optionalText() first,
// so no handler sees a JNI type. No state is kept here and no thread is switched: a handler starts
// on whichever thread Java called from.
std::string text(JNIEnv* env, jstring value) { return eng::JniHelper::jstring2string(env, value); }

std::optional<std::string> optionalText(JNIEnv* env, jstring value) {
    // The null test comes before the conversion, so null becomes nullopt while an empty Java
    // string still arrives as a present text.
    if (!value) return std::nullopt;
    return text(env, value);
}

} // namespace

// The VM finds a native by its symbol: HALL_NATIVE(void, exit) yields a name ending in
// JavaCallCpp_exit, and extern "C" keeps C++ from mangling it. Renaming an entry on one side only
// leaves the Java method unbound.
#define HALL_NATIVE(result, name) extern "C" JNIEXPORT result JNICALL Java_com_velk_qf_majiang_JavaCallCpp_##name

HALL_NATIVE(void, displayReLoginView)(JNIEnv*, jclass) { cb::displayReLoginView(); }
HALL_NATIVE(void, entetDelayLoginScene)(JNIEnv*, jclass) { cb::entetDelayLoginScene(); }
HALL_NATIVE(void, switchLogin)(JNIEnv*, jclass) { cb::switchLogin(); }
HALL_NATIVE(void, reLoginGame)(JNIEnv*, jclass) { cb::reLoginGame(); }
HALL_NATIVE(void, bangVantuLogin)(JNIEnv*, jclass) { cb::bangVantuLogin(); }
HALL_NATIVE(void, loginFinish)(JNIEnv*, jclass) { cb::loginFinish(); }
HALL_NATIVE(void, initFinish)(JNIEnv*, jclass) { cb::initFinish(); }
HALL_NATIVE(void, loginFailed)(JNIEnv*, jclass) { cb::loginFailed(); }

HALL_NATIVE(void, loginCallBack)
(JNIEnv* env, jclass, jint sdkUserId, jstring userName, jstring timestamp, jstring sign, jstring description,
 jstring amounts) {
    // These texts use the plain conversion, so the handler has no nullopt to check for.
    cb::loginCallBack(sdkUserId, text(env, userName), text(env, timestamp), text(env, sign), text(env, description),
                      text(env, amounts));
}

HALL_NATIVE(void, loginCallBackData)(JNIEnv* env, jclass, jstring callbackData, jstring longAccount) {
    cb::loginCallBackData(text(env, callbackData), text(env, longAccount));
}

HALL_NATIVE(void, uploadHeadFinish)(JNIEnv*, jclass) { cb::uploadHeadFinish(); }
HALL_NATIVE(void, exit)(JNIEnv*, jclass) { cb::exit(); }
HALL_NATIVE(void, updateState)(JNIEnv*, jclass, jint state) { cb::updateState(state); }

HALL_NATIVE(void, GetFBUserinfoCallBack)
(JNIEnv* env, jclass, jstring id, jstring name, jstring userName, jstring city) {
    // Each field is absent on its own: a call with only city null gives three present texts and
    // one nullopt.
    cb::GetFBUserinfoCallBack(optionalText(env, id), optionalText(env, name), optionalText(env, userName),
                              optionalText(env, city));
}

HALL_NATIVE(void, clearContact)(JNIEnv*, jclass) { cb::clearContact(); }
HALL_NATIVE(void, pushContact)(JNIEnv* env, jclass, jstring name, jstring phone) {
    cb::pushContact(optionalText(env, name), optionalText(env, phone));
}

HALL_NATIVE(void, updateInviteFriendsCount)(JNIEnv*, jclass) { cb::updateInviteFriendsCount(); }
HALL_NATIVE(jboolean, getAccelerometerEnable)(JNIEnv*, jclass) {
    return cb::getAccelerometerEnable() ? JNI_TRUE : JNI_FALSE;
}
HALL_NATIVE(void, setHasAccelerometer)(JNIEnv*, jclass) { cb::setHasAccelerometer(); }

HALL_NATIVE(jstring, getZFSDKBuoSecret)(JNIEnv* env, jclass) {
    return eng::JniHelper::newString(env, cb::getZFSDKBuoSecret());
}
