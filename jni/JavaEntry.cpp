// What the phone's Java side reaches when it loads the library: the VM is handed to the engine's Java calls, so the
// hall can call the activity and its helpers. The desktop never loads a VM and never comes here.
#include <eng/jni/JniHelper.h>

#include <jni.h>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
