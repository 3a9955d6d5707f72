// The Java call interface: the VM handed over at load, threads attached on demand and detached when they end,
// class lookup through the app's class loader, text conversions over UTF-16 and the typed calls' one entry.
#include <eng/base/Log.h>
#include <eng/jni/JniHelper.h>
#include <eng/text/Utf8.h>

#include <pthread.h>

#include <atomic>
#include <mutex>

namespace eng {

namespace {

// Atomic because getEnv reads it from whichever thread calls, without a lock.
std::atomic<JavaVM*> gVM{nullptr};

// The app's class loader (a global reference) and its loadClass method, when one was set.
std::mutex gLoaderMutex;
// Both are guarded by gLoaderMutex and set together; gLoadClass is used only while gLoader is not
// null.
jobject gLoader = nullptr;
jmethodID gLoadClass = nullptr;

// Threads this interface attached: detached when they end, through this key's destructor.
pthread_key_t gDetachKey;
pthread_once_t gDetachOnce = PTHREAD_ONCE_INIT;

// Runs on the ending thread itself, as DetachCurrentThread requires. Android's runtime aborts when
// a native thread exits while still attached.
void detachThread(void* /*marker*/) {
    if (JavaVM* vm = gVM.load()) vm->DetachCurrentThread();
}

void makeDetachKey() { pthread_key_create(&gDetachKey, detachThread); }

// ClassLoader.loadClass expects "java.lang.String" where FindClass expects "java/lang/String".
// With dotted() and slashed(), callers of findClass may use either form.
std::string dotted(std::string name) {
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

std::string slashed(std::string name) {
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// Java strings are built from UTF-16 because JNI's own UTF-8 functions use a modified form, which
// encodes characters above U+FFFF differently.
std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t c : utf8::decode(utf8)) {
        if (c < 0x10000) {
            out.push_back(char16_t(c));
        } else {
            // For U+1F600 the rest is 0xF600: its upper bits 0x3D give 0xD83D and its lower ten
            // bits 0x200 give 0xDE00.
            c -= 0x10000;
            out.push_back(char16_t(0xD800 + (c >> 10)));
            out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

std::string fromUtf16(const jchar* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t unit = units[i];
        // A high half counts only with a low half right behind it; i + 1 < count is tested first
        // so that nothing past the end is read. 0xD83D and 0xDE00 join to 0x10000 + 0xF400 + 0x200
        // = 0x1F600.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            utf8::append(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            utf8::append(out, utf8::kReplacement); // a lone half of a pair
        } else {
            utf8::append(out, unit);
        }
    }
    return out;
}

// Clears a pending exception and describes it (its toString(): class and message); empty when none was pending.
std::string takeException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return {};
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before anything else is asked: JNI allows hardly any calls while an exception is
    // pending, and the lookups and toString() below are such calls.
    env->ExceptionClear();
    std::string what = "a Java exception";
    if (!thrown) return what;
    jclass throwableClass = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        const JniLocalRef text(env, env->CallObjectMethod(thrown, toString));
        if (!env->ExceptionCheck() && text) what = JniHelper::jstring2string(env, static_cast<jstring>(text.get()));
    }
    // The description may itself have thrown; that second exception is dropped, and the general
    // wording or the text already read stands.
    env->ExceptionClear();
    if (throwableClass) env->DeleteLocalRef(throwableClass);
    env->DeleteLocalRef(thrown);
    return what;
}

// The reason to add to a failed lookup's log line.
std::string because(JNIEnv* env) {
    const std::string what = takeException(env);
    return what.empty() ? std::string() : ": " + what;
}

bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature, bool isStatic) {
    // Emptied first, so that after a failure info holds no leftovers of an earlier lookup.
    info = {};
    JNIEnv* env = JniHelper::getEnv();
    if (!env || !className || !methodName || !signature) return false;
    jclass cls = JniHelper::findClass(env, className);
    if (!cls) return false;
    jmethodID method =
        isStatic ? env->GetStaticMethodID(cls, methodName, signature) : env->GetMethodID(cls, methodName, signature);
    if (!method || env->ExceptionCheck()) {
        logWarning(std::string("java: no method ") + className + "." + methodName + signature + because(env));
        env->DeleteLocalRef(cls);
        return false;
    }
    // The local class reference passes into info. Both it and env belong to the current thread, so
    // info must not be used on another one.
    info = {env, cls, method};
    return true;
}

} // namespace

// Meant to come before the other calls, since getEnv returns null until a VM is stored. A class
// loader has to be set again afterwards, as the stored one is forgotten.
void JniHelper::setJavaVM(JavaVM* vm) {
    pthread_once(&gDetachOnce, makeDetachKey);
    gVM.store(vm);
    std::lock_guard lock(gLoaderMutex);
    // A loader belongs to the VM it came from; the old one is gone with it.
    gLoader = nullptr;
    gLoadClass = nullptr;
}

JavaVM* JniHelper::getJavaVM() { return gVM.load(); }

// Returns the calling thread's environment and attaches the thread if needed; threadName matters
// only in that case. The result is valid on this thread alone.
JNIEnv* JniHelper::getEnv(const char* threadName) {
    JavaVM* vm = gVM.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // A thread that is already attached, such as one Java created, gets no marker, so it is not
    // detached from here when it ends.
    if (state == JNI_OK) return env;
    if (state != JNI_EDETACHED) {
        logError("java: the VM gave no environment to this thread");
        return nullptr;
    }
    JavaVMAttachArgs args{JNI_VERSION_1_4, const_cast<char*>(threadName), nullptr};
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        logError("java: could not attach this thread to the VM");
        return nullptr;
    }
    // The key must exist before a value is stored under it; pthread_once creates it a single time,
    // however many threads arrive together.
    pthread_once(&gDetachOnce, makeDetachKey);
    pthread_setspecific(gDetachKey, env); // any non-null value makes the destructor run at thread exit
    return env;
}

// Remembers the loader of appObject's class. On a thread attached from native code FindClass
// searches with the system loader, which does not know the app's own classes; findClass uses the
// remembered loader instead.
bool JniHelper::setClassLoaderFrom(jobject appObject) {
    JNIEnv* env = getEnv();
    if (!env || !appObject) return false;
    const JniLocalRef objectClass(env, env->GetObjectClass(appObject));
    const JniLocalRef classClass(env, env->FindClass("java/lang/Class"));
    const JniLocalRef loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    // No JNI lookup may go on with an exception pending, so each stage is checked and cleared
    // before its results are used.
    if (clearException(env, "class loader") || !objectClass || !classClass || !loaderClass) return false;
    jmethodID getLoader =
        env->GetMethodID(static_cast<jclass>(classClass.get()), "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass =
        env->GetMethodID(static_cast<jclass>(loaderClass.get()), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env, "class loader") || !getLoader || !loadClass) return false;
    // getClassLoader is called on the object's class, not on the object: objectClass is here the
    // instance of java.lang.Class.
    const JniLocalRef loader(env, env->CallObjectMethod(objectClass.get(), getLoader));
    if (clearException(env, "class loader") || !loader) return false;
    std::lock_guard lock(gLoaderMutex);
    if (gLoader) env->DeleteGlobalRef(gLoader);
    // The local reference ends with this call, so a global one is kept for use by later calls and
    // other threads. If it cannot be made, gLoader is null and findClass falls back on FindClass.
    gLoader = env->NewGlobalRef(loader.get());
    gLoadClass = loadClass;
    return gLoader != nullptr;
}

// Returns a local reference that the caller must release, or null after a logged warning, with no
// exception left pending.
jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (!env || !className) return nullptr;
    jclass cls = nullptr;
    {
        // Held during the Java call so that setClassLoaderFrom cannot delete gLoader meanwhile.
        // The mutex is not recursive: code run by loadClass must not come back into findClass on
        // this thread.
        std::lock_guard lock(gLoaderMutex);
        if (gLoader) {
            const JniLocalRef name(env, newString(env, dotted(className)));
            cls = static_cast<jclass>(env->CallObjectMethod(gLoader, gLoadClass, name.get()));
        }
    }
    // Reached when no loader is set. A loader that does not find the class throws, and the pending
    // exception then rules out this second attempt.
    if (!cls && !env->ExceptionCheck()) cls = env->FindClass(slashed(className).c_str());
    if (!cls || env->ExceptionCheck()) {
        // Taken before the other calls, because it also clears the exception.
        const std::string reason = because(env);
        if (cls) env->DeleteLocalRef(cls);
        logWarning(std::string("java: no class ") + className + reason);
        return nullptr;
    }
    return cls;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(jstring text) { return jstring2string(getEnv(), text); }

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    // Counts UTF-16 units, not bytes or characters. It is passed on because the array from
    // GetStringChars need not end in a zero.
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units) {
        clearException(env, "text");
        return {};
    }
    std::string out = fromUtf16(units, std::size_t(length));
    // The units may be a copy or pinned memory, so they are given back once converted; out owns
    // its own bytes.
    env->ReleaseStringChars(text, units);
    return out;
}

// Returns a local reference owned by the caller, or null, in which case the exception has been
// logged and cleared.
jstring JniHelper::newString(JNIEnv* env, std::string_view utf8) {
    if (!env) return nullptr;
    const std::u16string units = toUtf16(utf8);
    jstring text = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    if (!text) clearException(env, "text");
    return text;
}

// Returns true if an exception was pending, so a caller can use it as its failure test right after
// a JNI call. context is optional and only extends the log line.
bool JniHelper::clearException(JNIEnv* env, const char* context) {
    const std::string what = takeException(env);
    if (what.empty()) return false;
    logWarning("java: " + what + (context ? std::string(" (") + context + ")" : std::string()));
    return true;
}

namespace jni_detail {

ArgumentPack::ArgumentPack(JNIEnv* env, std::size_t count) : env_(env) {
    // Too many arguments mark the pack as unusable through ok_ instead of throwing.
    if (count > kMaxArguments) ok_ = false;
}

// The text arguments live as long as the pack, so it must outlast the Java call. Releasing them
// matters on natively attached threads, where local references otherwise pile up until the thread
// detaches.
ArgumentPack::~ArgumentPack() {
    for (std::size_t i = 0; i < textCount_; ++i)
        if (texts_[i]) env_->DeleteLocalRef(texts_[i]);
}

jobject ArgumentPack::addText(std::string_view text) {
    jstring made = JniHelper::newString(env_, text);
    if (!made) ok_ = false;
    // A failed text is stored as null too; the destructor skips it, and ok_ already records the
    // failure.
    texts_[textCount_++] = made;
    return made;
}

// A null object selects the static call on info.classID, any other the instance call. info must
// come from a successful lookup of the matching sort, and kind must agree with the method's return
// type, since it decides which member of result is written.
bool invoke(const JniMethodInfo& info, jobject object, ResultKind kind, const jvalue* args, jvalue& result,
            const char* what) {
    JNIEnv* env = info.env;
    const jclass cls = info.classID;
    const jmethodID m = info.methodID;
    switch (kind) {
    case ResultKind::Void:
        object ? env->CallVoidMethodA(object, m, args) : env->CallStaticVoidMethodA(cls, m, args);
        break;
    case ResultKind::Bool:
        result.z = object ? env->CallBooleanMethodA(object, m, args) : env->CallStaticBooleanMethodA(cls, m, args);
        break;
    case ResultKind::Int:
        result.i = object ? env->CallIntMethodA(object, m, args) : env->CallStaticIntMethodA(cls, m, args);
        break;
    case ResultKind::Long:
        result.j = object ? env->CallLongMethodA(object, m, args) : env->CallStaticLongMethodA(cls, m, args);
        break;
    case ResultKind::Float:
        result.f = object ? env->CallFloatMethodA(object, m, args) : env->CallStaticFloatMethodA(cls, m, args);
        break;
    case ResultKind::Double:
        result.d = object ? env->CallDoubleMethodA(object, m, args) : env->CallStaticDoubleMethodA(cls, m, args);
        break;
    case ResultKind::Object:
        result.l = object ? env->CallObjectMethodA(object, m, args) : env->CallStaticObjectMethodA(cls, m, args);
        break;
    }
    // After an exception the returned value means nothing, so result is zeroed and false returned.
    // On success an object result is a local reference that passes to the caller.
    if (!JniHelper::clearException(env, what)) return true;
    if (kind == ResultKind::Object && result.l) env->DeleteLocalRef(result.l);
    result = jvalue{};
    return false;
}

} // namespace jni_detail

} // namespace eng
