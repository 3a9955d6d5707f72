// The call interface to the Java side: finding classes and methods, calling static and instance methods with texts
// and numbers, and converting texts both ways.
//
// The library never starts or links a VM. On the phone the VM is handed over when the library is loaded
// (setJavaVM from JNI_OnLoad); on the desktop there is none, and then every lookup fails and every call answers
// "not done" (false or nothing) without touching Java, so callers fall back to their defaults. A Java exception,
// in a lookup or in a call, is cleared and reported once in the log; the call then counts as not done.
//
// Texts cross as UTF-16 (NewString, GetStringChars), not as the VM's modified UTF-8, so characters outside the
// basic plane (emoji in a nickname) and embedded zero bytes survive the trip; malformed UTF-8 becomes U+FFFD.
#pragma once

#include <jni.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

// A local reference that is deleted when it goes out of scope (on the thread that made it).
class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
    ~JniLocalRef() { reset(); }
    JniLocalRef(JniLocalRef&& other) noexcept
        : env_(std::exchange(other.env_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    JniLocalRef& operator=(JniLocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            env_ = std::exchange(other.env_, nullptr);
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;

    jobject get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() {
        if (env_ && object_) env_->DeleteLocalRef(object_);
        object_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    jobject object_ = nullptr;
};

// A method found by name and signature, with the calling thread's environment. `classID` is a local reference
// that the holder deletes (the typed calls below do it themselves).
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

namespace jni_detail {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

// The JNI type letter of an argument or result type.
template <class T>
constexpr const char* signatureOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<U>)
        return "V";
    else if constexpr (std::is_same_v<U, bool>)
        return "Z";
    else if constexpr (std::is_same_v<U, int>)
        return "I";
    else if constexpr (std::is_same_v<U, std::int64_t>)
        return "J";
    else if constexpr (std::is_same_v<U, float>)
        return "F";
    else if constexpr (std::is_same_v<U, double>)
        return "D";
    else if constexpr (std::is_same_v<U, std::string> || Text<U>)
        return "Ljava/lang/String;";
    else if constexpr (std::is_same_v<U, JniLocalRef>)
        return "Ljava/lang/Object;";
    else
        static_assert(sizeof(U) == 0, "no Java type for this argument");
}

template <class R, class... Args>
std::string signature() {
    std::string out = "(";
    ((out += signatureOf<Args>()), ...);
    out += ')';
    out += signatureOf<R>();
    return out;
}

// Arguments as jvalues; the Java strings made for texts live as long as the pack.
class ArgumentPack {
public:
    ArgumentPack(JNIEnv* env, std::size_t count);
    ~ArgumentPack();
    ArgumentPack(const ArgumentPack&) = delete;
    ArgumentPack& operator=(const ArgumentPack&) = delete;

    template <class T>
    void add(const T& value) {
        jvalue v{};
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>)
            v.z = value ? JNI_TRUE : JNI_FALSE;
        else if constexpr (std::is_same_v<U, int>)
            v.i = value;
        else if constexpr (std::is_same_v<U, std::int64_t>)
            v.j = value;
        else if constexpr (std::is_same_v<U, float>)
            v.f = value;
        else if constexpr (std::is_same_v<U, double>)
            v.d = value;
        else
            v.l = addText(std::string_view(value));
        values_[count_++] = v;
    }
    const jvalue* values() const { return values_; }
    // False when a text could not be made (out of memory in the VM).
    bool ok() const { return ok_; }

private:
    jobject addText(std::string_view text);
    static constexpr std::size_t kMaxArguments = 16;
    JNIEnv* env_;
    jvalue values_[kMaxArguments] = {};
    jobject texts_[kMaxArguments] = {};
    std::size_t count_ = 0, textCount_ = 0;
    bool ok_ = true;
};

// What a typed call gives back: void calls say whether they ran, the others carry their result when they ran.
template <class R>
using Result = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

enum class ResultKind { Void, Bool, Int, Long, Float, Double, Object };

template <class R>
constexpr ResultKind resultKindOf() {
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_void_v<U>)
        return ResultKind::Void;
    else if constexpr (std::is_same_v<U, bool>)
        return ResultKind::Bool;
    else if constexpr (std::is_same_v<U, int>)
        return ResultKind::Int;
    else if constexpr (std::is_same_v<U, std::int64_t>)
        return ResultKind::Long;
    else if constexpr (std::is_same_v<U, float>)
        return ResultKind::Float;
    else if constexpr (std::is_same_v<U, double>)
        return ResultKind::Double;
    else
        return ResultKind::Object; // std::string or JniLocalRef
}

// One call through the VM: `object` null means a static call on `info.classID`. Returns false when the call
// threw (the exception is cleared and logged with `what`).
bool invoke(const JniMethodInfo& info, jobject object, ResultKind kind, const jvalue* args, jvalue& result,
            const char* what);

} // namespace jni_detail

class JniHelper {
public:
    // The VM the library runs in, or null (the desktop). Set from JNI_OnLoad; null makes every call a no-op.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // Threads that native code starts see only the platform's classes through FindClass; with the class loader of
    // an app object (the activity), app classes are found from every thread. False when the loader is unreachable.
    static bool setClassLoaderFrom(jobject appObject);

    // The calling thread's environment. A thread not yet known to the VM is attached (under `threadName`, when
    // given) and detached again when the thread ends. Null without a VM or when attaching fails.
    static JNIEnv* getEnv(const char* threadName = nullptr);

    // A class by dotted ("com.velk.qf.majiang.AppActivity") or slashed name, as a local reference; null when it
    // is missing (the Java exception is cleared).
    static jclass findClass(JNIEnv* env, const char* className);
    // Static and instance methods by name and JNI signature. On success `info` holds the environment, a local
    // reference to the class and the method; on failure it is left empty and no exception is pending.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Java text to UTF-8 (a null reference gives ""), and UTF-8 to a new local Java text (null when the VM
    // cannot make one).
    static std::string jstring2string(jstring text);
    static std::string jstring2string(JNIEnv* env, jstring text);
    static jstring newString(JNIEnv* env, std::string_view utf8);

    // Clears a pending Java exception, describing it in the log. True when there was one.
    static bool clearException(JNIEnv* env, const char* context = nullptr);

    // Typed calls, with the JNI signature made from the C++ types: texts are String, int I, bool Z,
    // std::int64_t J, float F, double D, and JniLocalRef stands for Object as a result. A void call answers
    // whether it ran; the others carry their result, or nothing when the class or method is missing, there is no
    // VM, or the method threw.
    template <class R = void, class... Args>
    static jni_detail::Result<R> callStatic(const char* className, const char* methodName, const Args&... args) {
        JniMethodInfo info;
        const std::string sig = jni_detail::signature<R, Args...>();
        if (!getStaticMethodInfo(info, className, methodName, sig.c_str())) return {};
        return finish<R>(info, nullptr, methodName, args...);
    }

    // An instance method of `className` on `object`.
    template <class R = void, class... Args>
    static jni_detail::Result<R> call(jobject object, const char* className, const char* methodName,
                                      const Args&... args) {
        if (!object) return {};
        JniMethodInfo info;
        const std::string sig = jni_detail::signature<R, Args...>();
        if (!getMethodInfo(info, className, methodName, sig.c_str())) return {};
        return finish<R>(info, object, methodName, args...);
    }

private:
    template <class R, class... Args>
    static jni_detail::Result<R> finish(JniMethodInfo& info, jobject object, const char* what, const Args&... args) {
        const JniLocalRef classRef(info.env, info.classID);
        jni_detail::ArgumentPack pack(info.env, sizeof...(Args));
        (pack.add(args), ...);
        jvalue out{};
        if (!pack.ok() || !jni_detail::invoke(info, object, jni_detail::resultKindOf<R>(), pack.values(), out, what))
            return {};
        using U = std::remove_cvref_t<R>;
        if constexpr (std::is_void_v<U>)
            return true;
        else if constexpr (std::is_same_v<U, bool>)
            return out.z == JNI_TRUE;
        else if constexpr (std::is_same_v<U, int>)
            return int(out.i);
        else if constexpr (std::is_same_v<U, std::int64_t>)
            return std::int64_t(out.j);
        else if constexpr (std::is_same_v<U, float>)
            return float(out.f);
        else if constexpr (std::is_same_v<U, double>)
            return double(out.d);
        else if constexpr (std::is_same_v<U, JniLocalRef>)
            return JniLocalRef(info.env, out.l);
        else {
            const JniLocalRef text(info.env, out.l);
            return jstring2string(info.env, static_cast<jstring>(out.l));
        }
    }
};

} // namespace eng
