// One checked JVM per test process, on the jar of the Java test classes, and a way to
// read what the JVM prints while a block of code runs.
//
// A JVM cannot be created twice in one process, so every test shares the one that the
// first call makes; it lives until the process ends.
#pragma once

#include <jni.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#ifndef LUMBRISK_TEST_JAR
#error "LUMBRISK_TEST_JAR must name the jar of the Java test classes"
#endif

namespace jvm_test {

struct Jvm {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;  // of the thread that created the VM
};

inline Jvm& jvm() {
    static Jvm made = [] {
        Jvm j;
#ifdef LUMBRISK_JVM_WITHOUT_CLASS_PATH
        // The test classes come from a class loader of the test's own.
        std::string class_path = "-Djava.class.path=/nonexistent";
#else
        std::string class_path = std::string("-Djava.class.path=") + LUMBRISK_TEST_JAR;
#endif
        JavaVMOption options[] = {
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {class_path.data(), nullptr},
            // The checked JVM's warnings go where the tests capture them.
            {const_cast<char*>("-XX:+DisplayVMOutputToStderr"), nullptr},
            // Leave the process's signals to the test program.
            {const_cast<char*>("-Xrs"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = jint(std::size(options));
        args.options = options;
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&j.vm, &env, &args) != JNI_OK) {
            std::fprintf(stderr, "cannot create the Java VM\n");
            std::abort();
        }
        j.env = static_cast<JNIEnv*>(env);
        return j;
    }();
    return made;
}

// Runs fn with standard output and standard error sent to a file, and answers what was
// written there (the checked JVM prints its JNI warnings this way).
inline std::string capture_vm_output(const std::function<void()>& fn) {
    std::fflush(stdout);
    std::fflush(stderr);
    char path[] = "/tmp/lumbrisk_jvm_out_XXXXXX";
    const int file = ::mkstemp(path);
    if (file < 0) {
        ADD_FAILURE() << "cannot make a capture file";
        fn();
        return {};
    }
    const int saved_out = ::dup(1), saved_err = ::dup(2);
    ::dup2(file, 1);
    ::dup2(file, 2);
    fn();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(saved_out, 1);
    ::dup2(saved_err, 2);
    ::close(saved_out);
    ::close(saved_err);
    ::close(file);
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    ::unlink(path);
    return text.str();
}

}  // namespace jvm_test
