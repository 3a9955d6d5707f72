// The Java call interface against a real VM (the JDK's, loaded at run time with the test classes on its class
// path): lookups, typed calls, texts both ways, exceptions, threads attached and detached, and the state with no
// VM at all, which is the desktop's.
#include "LogCapture.h"
#include "TestVm.h"

#include <eng/jni/JniHelper.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace eng::testing {
namespace {

constexpr const char* kSide = "hall.test.JavaSide";

// One VM for the whole test binary.
JavaVM* testVM(std::string& error) {
    static std::string reason;
    static JavaVM* vm = startTestVm(
        HALL_JVM_LIBRARY,
        {{std::string("-Djava.class.path=") + HALL_JAVA_TEST_CLASSES}, {"-Xmx64m"}, {"-XX:+UseSerialGC"}, {"-Xss1m"}},
        reason);
    error = reason;
    return vm;
}

class Java : public ::testing::Test {
protected:
    void SetUp() override {
        HALL_SKIP_VM_UNDER_THREAD_CHECKER();
        std::string error;
        JavaVM* vm = testVM(error);
        ASSERT_NE(vm, nullptr) << error;
        JniHelper::setJavaVM(vm);
    }
    void TearDown() override { JniHelper::setJavaVM(nullptr); }
};

TEST_F(Java, StaticCallsOfEveryShape) {
    EXPECT_TRUE(JniHelper::callStatic(kSide, "record", std::string("第一")));
    EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "lastText"), "第一");
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "add", 40, 2), 42);
    EXPECT_EQ(JniHelper::callStatic<bool>(kSide, "isLong", "abcd"), true);
    EXPECT_EQ(JniHelper::callStatic<bool>(kSide, "isLong", "abc"), false);
    EXPECT_EQ(JniHelper::callStatic<std::int64_t>(kSide, "shifted", 3), std::int64_t(3) << 33);
    // Six ints and a text, in order (the payment call's shape).
    EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "join", 1, 2, 3, 4, -5, 600, "6.00"), "1,2,3,4,-5,600,6.00");
    // A null Java text reads as empty.
    EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "nothing"), "");
}

TEST_F(Java, ExplicitLookupGivesAnEnvironmentClassAndMethod) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kSide, "add", "(II)I"));
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID, 2, 3), 5);
    info.env->DeleteLocalRef(info.classID);
    // Slashed names work as well as dotted ones.
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, "hall/test/JavaSide", "calls", "()I"));
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(Java, InstanceCallsOnAnObjectFromAStaticGetter) {
    auto object = JniHelper::callStatic<JniLocalRef>(kSide, "getInstance");
    ASSERT_TRUE(object && *object);
    EXPECT_EQ(JniHelper::call<int>(object->get(), kSide, "twice", 21), 42);
    EXPECT_EQ(JniHelper::call<std::string>(object->get(), kSide, "greet", "小明"), "你好，小明");
    // Without an object there is nothing to call.
    EXPECT_EQ(JniHelper::call<int>(nullptr, kSide, "twice", 21), std::nullopt);
}

TEST_F(Java, MissingClassesMethodsAndWrongSignaturesFailCleanly) {
    LogCapture log;
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "hall.test.NoSuchClass", "add", "(II)I"));
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kSide, "noSuchMethod", "()V"));
    // The right name with the wrong types is a different method.
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "add", 1, "2"), std::nullopt);
    EXPECT_FALSE(JniHelper::callStatic(kSide, "record", 7));
    // An instance method is not found as a static one.
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "twice", 1), std::nullopt);
    EXPECT_EQ(log.count("hall.test.NoSuchClass"), 1u);
    // No exception is left pending: the next call works.
    JNIEnv* env = JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "add", 1, 2), 3);
}

TEST_F(Java, AnExceptionInTheCallIsClearedAndLogged) {
    LogCapture log;
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "fails"), std::nullopt);
    EXPECT_EQ(log.count("refused on purpose"), 1u);
    EXPECT_FALSE(JniHelper::getEnv()->ExceptionCheck());
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "add", 2, 2), 4);
}

TEST_F(Java, TextsSurviveTheTripBothWays) {
    // Java's modified UTF-8 would mangle the emoji and cut the text at the zero byte.
    const std::string texts[] = {"", "plain", "雀神 99", "表情😀结束", std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "echo", text), text);
    }
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "units", "😀"), 2);
    // Bytes that are no UTF-8 arrive as U+FFFD.
    EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "echo",
                                                 "a\xff"
                                                 "b"),
              "a\xEF\xBF\xBD"
              "b");

    JNIEnv* env = JniHelper::getEnv();
    const JniLocalRef made(env, JniHelper::newString(env, "麻将"));
    EXPECT_EQ(env->GetStringLength(static_cast<jstring>(made.get())), 2);
    EXPECT_EQ(JniHelper::jstring2string(static_cast<jstring>(made.get())), "麻将");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    // A lone surrogate from Java becomes U+FFFD rather than invalid UTF-8.
    const jchar lone[] = {'x', 0xD800};
    const JniLocalRef broken(env, env->NewString(lone, 2));
    EXPECT_EQ(JniHelper::jstring2string(static_cast<jstring>(broken.get())), "x\xEF\xBF\xBD");
}

TEST_F(Java, AThreadIsAttachedUnderItsNameAndDetachedWhenItEnds) {
    std::string seen;
    int alive = -1;
    std::thread worker([&] {
        ASSERT_NE(JniHelper::getEnv("Resource Load"), nullptr);
        seen = JniHelper::callStatic<std::string>(kSide, "threadName").value_or("?");
        alive = JniHelper::callStatic<int>(kSide, "threadsNamed", "Resource Load").value_or(-1);
    });
    worker.join();
    EXPECT_EQ(seen, "Resource Load");
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "threadsNamed", "Resource Load"), 0);
}

TEST_F(Java, AppClassesAreFoundThroughTheAppsClassLoader) {
    auto object = JniHelper::callStatic<JniLocalRef>(kSide, "getInstance");
    ASSERT_TRUE(object && *object);
    ASSERT_TRUE(JniHelper::setClassLoaderFrom(object->get()));
    int sum = 0;
    std::thread worker([&] { sum = JniHelper::callStatic<int>(kSide, "add", 20, 22).value_or(-1); });
    worker.join();
    EXPECT_EQ(sum, 42);
    LogCapture log;
    EXPECT_EQ(JniHelper::callStatic<int>("hall.test.Missing", "add", 1, 2), std::nullopt);
    EXPECT_EQ(log.count("hall.test.Missing"), 1u);
}

TEST(JavaAbsent, EveryCallAnswersNotDone) {
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kSide, "add", "(II)I"));
    EXPECT_FALSE(JniHelper::getMethodInfo(info, kSide, "twice", "(I)I"));
    EXPECT_FALSE(JniHelper::callStatic(kSide, "record", "x"));
    EXPECT_EQ(JniHelper::callStatic<int>(kSide, "add", 1, 2), std::nullopt);
    EXPECT_EQ(JniHelper::callStatic<std::string>(kSide, "echo", "x"), std::nullopt);
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(JniHelper::newString(nullptr, "x"), nullptr);
    EXPECT_FALSE(JniHelper::setClassLoaderFrom(nullptr));
}

} // namespace
} // namespace eng::testing
