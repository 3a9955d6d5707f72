// The app's Java half as the native side sees it: four classes of the app's package whose static methods, and the
// activity's instance methods, are called by name and JNI signature. On the phone the calls go through the VM; on
// the desktop a stand-in of the phone answers the same calls; tests put in a scripted side. The bridge above it
// (CppCallJava) knows only this interface.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace hall {

// A value crossing to or from Java: nothing (a void result), boolean, int, long or text. Objects that Java returns
// are dropped on the way and read as nothing.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

enum class JavaClass { Activity, Recorder, Update, Sdk };

// "com.velk.qf.majiang.AppActivity" and the others, as dotted names for the VM's lookup.
const char* javaClassName(JavaClass owner);

struct JavaMethod {
    JavaClass owner;
    // An instance method of the activity object (which the activity class's static getInstance hands out), rather
    // than a static method of `owner`.
    bool onActivity;
    const char* name;
    const char* signature;
};

// Whether `args` have the kinds, in order, that the signature's parameter list names (I int, J long, Z boolean,
// String text); false for any other parameter type.
bool argumentsFit(std::string_view signature, std::span<const JavaValue> args);
// The result letter of a signature: 'V', 'I', 'J', 'Z', 'L' (an object or text).
char resultLetter(std::string_view signature);

class JavaSide {
public:
    virtual ~JavaSide() = default;
    // Calls the method with arguments that fit its signature. Nothing when the class, the activity or the method
    // cannot be reached or the call failed; otherwise the result (monostate for void and for objects).
    virtual std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) = 0;
};

// The side of this process: the VM's unless a host installed another. Main thread.
JavaSide& javaSide();
// Installs a side (not owned; it must outlive its use); null goes back to the VM's.
void setJavaSide(JavaSide* side);

} // namespace hall
