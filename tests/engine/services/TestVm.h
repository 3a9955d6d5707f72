// Starting the JDK's VM inside a test process: the VM library is loaded at run time (nothing links it), a VM the
// process already made is reused, since a process can hold only one and cannot make a second after destroying it.
#pragma once

#include <jni.h>

#include <dlfcn.h>

// Which sanitizer the test is built with: gcc names it with a macro, clang answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define HALL_TEST_ADDRESS_CHECKED 1
#elif defined(__SANITIZE_THREAD__)
#define HALL_TEST_THREAD_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALL_TEST_ADDRESS_CHECKED 1
#elif __has_feature(thread_sanitizer)
#define HALL_TEST_THREAD_CHECKED 1
#endif
#endif

#if defined(HALL_TEST_ADDRESS_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The VM's own locks are built on atomics the thread checker cannot see, so it reports races inside the VM: a test
// on a VM skips itself under that checker.
#if defined(HALL_TEST_THREAD_CHECKED)
#define HALL_SKIP_VM_UNDER_THREAD_CHECKER()                                                                            \
    GTEST_SKIP() << "the VM's internal locking reads as races to the thread checker"
#else
#define HALL_SKIP_VM_UNDER_THREAD_CHECKER() static_cast<void>(0)
#endif

namespace eng::testing {

// The VM, made with these options (each "-X..." text, or a named hook with its function), or null with the reason.
struct VmOption {
    std::string text;
    void* extra = nullptr;
};

inline JavaVM* startTestVm(const char* library, const std::vector<VmOption>& options, std::string& error) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        error = dlerror();
        return nullptr;
    }
    using CreatedVMs = jint (*)(JavaVM**, jsize, jsize*);
    auto created = reinterpret_cast<CreatedVMs>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
    JavaVM* existing = nullptr;
    jsize count = 0;
    if (created && created(&existing, 1, &count) == JNI_OK && count == 1) return existing;
    using CreateVM = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVM>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) {
        error = "no JNI_CreateJavaVM";
        return nullptr;
    }
#if defined(HALL_TEST_ADDRESS_CHECKED)
    // The leak checker cannot walk the VM's threads, whose stacks carry guard pages: it checks what came before the
    // VM now, which also ends its check at exit.
    __lsan_do_leak_check();
#endif
    std::vector<std::string> texts;
    texts.reserve(options.size());
    std::vector<JavaVMOption> vmOptions;
    for (const VmOption& option : options) {
        texts.push_back(option.text);
        vmOptions.push_back({texts.back().data(), option.extra});
    }
    JavaVMInitArgs args{JNI_VERSION_1_8, jint(vmOptions.size()), vmOptions.data(), JNI_FALSE};
    JavaVM* made = nullptr;
    JNIEnv* env = nullptr;
    if (create(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        error = "the VM did not start";
        return nullptr;
    }
    return made;
}

} // namespace eng::testing
