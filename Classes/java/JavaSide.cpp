// Signature reading shared by every side, and the process's current side.
#include "java/JavaSide.h"

#include "java/JniJavaSide.h"

namespace hall {

namespace {

JavaSide* gInstalled = nullptr;

constexpr std::string_view kStringSignature = "Ljava/lang/String;";

} // namespace

const char* javaClassName(JavaClass owner) {
    switch (owner) {
    case JavaClass::Activity:
        return "com.velk.qf.majiang.AppActivity";
    case JavaClass::Recorder:
        return "com.velk.qf.majiang.RecorderHelper";
    case JavaClass::Update:
        return "com.velk.qf.majiang.UpdateHelper";
    case JavaClass::Sdk:
        return "com.velk.qf.majiang.VelkSdkHelper";
    }
    return "";
}

bool argumentsFit(std::string_view signature, std::span<const JavaValue> args) {
    if (signature.empty() || signature.front() != '(') return false;
    std::size_t at = 1;
    for (const JavaValue& arg : args) {
        if (at >= signature.size()) return false;
        const char letter = signature[at];
        bool fits = false;
        if (letter == 'I')
            fits = std::holds_alternative<int>(arg);
        else if (letter == 'J')
            fits = std::holds_alternative<std::int64_t>(arg);
        else if (letter == 'Z')
            fits = std::holds_alternative<bool>(arg);
        else if (signature.substr(at, kStringSignature.size()) == kStringSignature) {
            fits = std::holds_alternative<std::string>(arg);
            at += kStringSignature.size() - 1;
        }
        if (!fits) return false;
        ++at;
    }
    return at < signature.size() && signature[at] == ')';
}

char resultLetter(std::string_view signature) {
    const std::size_t close = signature.find(')');
    if (close == std::string_view::npos || close + 1 >= signature.size()) return 0;
    return signature[close + 1];
}

JavaSide& javaSide() {
    if (gInstalled) return *gInstalled;
    static JniJavaSide vm;
    return vm;
}

void setJavaSide(JavaSide* side) { gInstalled = side; }

} // namespace hall
