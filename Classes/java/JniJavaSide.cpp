// One call through the VM: find the method (for the activity, first the activity object), make Java texts of the
// text arguments, call, convert the result and delete every local reference made on the way.
#include "java/JniJavaSide.h"

#include <eng/jni/JniHelper.h>

namespace hall {

namespace {

using eng::JniHelper;
using eng::JniLocalRef;
using eng::JniMethodInfo;
namespace detail = eng::jni_detail;

std::optional<detail::ResultKind> kindOf(char letter) {
    switch (letter) {
    case 'V':
        return detail::ResultKind::Void;
    case 'Z':
        return detail::ResultKind::Bool;
    case 'I':
        return detail::ResultKind::Int;
    case 'J':
        return detail::ResultKind::Long;
    case 'L':
        return detail::ResultKind::Object;
    default:
        return std::nullopt;
    }
}

// The activity object, from the activity class's static getInstance.
std::optional<JniLocalRef> activityObject() {
    auto object = JniHelper::callStatic<JniLocalRef>(javaClassName(JavaClass::Activity), "getInstance");
    if (!object || !*object) return std::nullopt;
    return object;
}

} // namespace

std::optional<JavaValue> JniJavaSide::call(const JavaMethod& method, std::span<const JavaValue> args) {
    const auto kind = kindOf(resultLetter(method.signature));
    if (!kind || !argumentsFit(method.signature, args) || !JniHelper::getJavaVM()) return std::nullopt;

    std::optional<JniLocalRef> activity;
    if (method.onActivity && !(activity = activityObject())) return std::nullopt;

    JniMethodInfo info;
    const char* className = javaClassName(method.owner);
    const bool found = method.onActivity
                           ? JniHelper::getMethodInfo(info, className, method.name, method.signature)
                           : JniHelper::getStaticMethodInfo(info, className, method.name, method.signature);
    if (!found) return std::nullopt;
    const JniLocalRef classRef(info.env, info.classID);

    detail::ArgumentPack pack(info.env, args.size());
    for (const JavaValue& arg : args)
        std::visit(
            [&pack](const auto& value) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) pack.add(value);
            },
            arg);
    jvalue out{};
    if (!pack.ok() ||
        !detail::invoke(info, activity ? activity->get() : nullptr, *kind, pack.values(), out, method.name))
        return std::nullopt;

    switch (*kind) {
    case detail::ResultKind::Bool:
        return JavaValue(out.z == JNI_TRUE);
    case detail::ResultKind::Int:
        return JavaValue(int(out.i));
    case detail::ResultKind::Long:
        return JavaValue(std::int64_t(out.j));
    case detail::ResultKind::Object: {
        const JniLocalRef result(info.env, out.l);
        if (std::string_view(method.signature).ends_with(")Ljava/lang/String;"))
            return JavaValue(JniHelper::jstring2string(info.env, static_cast<jstring>(out.l)));
        return JavaValue(std::monostate{});
    }
    default:
        return JavaValue(std::monostate{});
    }
}

} // namespace hall
