// Shared by the bridge tests on a real JVM: the game library loaded the way the app
// loads it (System.load, which runs JNI_OnLoad), the Java doubles' records, and a class
// loader of the test's own in which the bridge class lacks every method.
#pragma once

#include <dlfcn.h>
#include <jni.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/jni_util.h"
#include "jvm_fixture.h"

extern "C" JNIEXPORT void JNICALL Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardADLoaded(JNIEnv*,
                                                                                                     jobject);

namespace bridge_test {

inline constexpr const char* kBridgeClass = "com/sdk/vendrill/VendrillBridge";
inline constexpr const char* kActivityClass = "com/lumbrisk/game/AppActivity";
inline constexpr const char* kRewardedClass = "com/sdk/vendrill/VendrillRewardedAdmob";

inline JNIEnv* Env() { return jvm_test::jvm().env; }

inline void ExpectNoPendingException() {
    if (Env()->ExceptionCheck()) {
        Env()->ExceptionDescribe();
        Env()->ExceptionClear();
        ADD_FAILURE() << "a Java exception was left pending";
    }
}

inline jclass Class(const char* path) {
    jclass cls = Env()->FindClass(path);
    ExpectNoPendingException();
    return cls;
}

inline std::string ToString(jstring s) {
    if (!s) return "<null>";
    const char* chars = Env()->GetStringUTFChars(s, nullptr);
    std::string out(chars);
    Env()->ReleaseStringUTFChars(s, chars);
    return out;
}

// Where the game library lives: the file that holds its exported callbacks.
inline std::string GameLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardADLoaded),
                &info) ||
        !info.dli_fname)
        return {};
    return info.dli_fname;
}

// Loads the game library into the JVM once, as the app does: the rewarded-ad class's
// static initialiser calls System.load, which binds its natives and runs JNI_OnLoad.
inline void LoadGameLibraryIntoTheJvm() {
    static const bool loaded = [] {
        JNIEnv* env = Env();
        jclass system = Class("java/lang/System");
        jmethodID set_property = env->GetStaticMethodID(
            system, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        jstring key = env->NewStringUTF("lumbrisk.library");
        jstring value = env->NewStringUTF(GameLibraryPath().c_str());
        jobject old = env->CallStaticObjectMethod(system, set_property, key, value);
        ExpectNoPendingException();
        if (old) env->DeleteLocalRef(old);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(system);
        jclass rewarded = Class(kRewardedClass);  // runs the static initialiser
        if (rewarded) env->DeleteLocalRef(rewarded);
        return rewarded != nullptr;
    }();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(eng::jni::java_vm(), jvm_test::jvm().vm) << "JNI_OnLoad must hand the VM to the engine";
}

inline void CallStaticVoid(const char* cls_path, const char* name, const char* sig = "()V") {
    jclass cls = Class(cls_path);
    jmethodID m = Env()->GetStaticMethodID(cls, name, sig);
    Env()->CallStaticVoidMethod(cls, m);
    ExpectNoPendingException();
    Env()->DeleteLocalRef(cls);
}

// The calls a Java double recorded since the last take, in order.
inline std::vector<std::string> TakeCalls(const char* cls_path) {
    jclass cls = Class(cls_path);
    jmethodID take = Env()->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(Env()->CallStaticObjectMethod(cls, take));
    ExpectNoPendingException();
    const std::string all = ToString(text);
    if (text) Env()->DeleteLocalRef(text);
    Env()->DeleteLocalRef(cls);
    std::vector<std::string> out;
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Scripts the bridge double's answer: a text, "<null>" or "<throw>".
inline void SetAnswer(const char* method, const char* answer) {
    jclass cls = Class(kBridgeClass);
    jmethodID set = Env()->GetStaticMethodID(cls, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring m = Env()->NewStringUTF(method);
    jstring a = Env()->NewStringUTF(answer);
    Env()->CallStaticVoidMethod(cls, set, m, a);
    ExpectNoPendingException();
    Env()->DeleteLocalRef(m);
    Env()->DeleteLocalRef(a);
    Env()->DeleteLocalRef(cls);
}

// A device frame under the 1024 x 768 exact-fit design resolution, as the launch leaves it.
inline void SetDevice(eng::Size frame) {
    eng::Director::reset();
    eng::director().set_frame_size(frame);
    eng::director().set_view(std::make_unique<eng::View>("Lumbrisk"));
    eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
}

// ---- a class loader in which the bridge class has no methods at all ----
//
// JNI's FindClass uses the loader of the class whose native method is running. The test
// defines, in a fresh loader with no parent, a method-less com/sdk/vendrill/VendrillBridge
// and a class with one static native method; game code run inside that native method then
// finds the method-less bridge, so every look-up of a bridge method fails.

class ClassFile {
public:
    explicit ClassFile(const std::string& name) {
        name_index_ = Utf8(name);
        this_class_ = ClassRef(name_index_);
        super_class_ = ClassRef(Utf8("java/lang/Object"));
    }
    // A public static native method.
    void AddNativeMethod(const std::string& name, const std::string& descriptor) {
        methods_.push_back({Utf8(name), Utf8(descriptor)});
    }
    std::vector<unsigned char> bytes() const {
        std::vector<unsigned char> out = {0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 52};  // Java 8 format
        const int count = entries_ + 1;
        out.push_back(static_cast<unsigned char>(count >> 8));
        out.push_back(static_cast<unsigned char>(count));
        out.insert(out.end(), pool_.begin(), pool_.end());
        auto put = [&](int v) {
            out.push_back(static_cast<unsigned char>(v >> 8));
            out.push_back(static_cast<unsigned char>(v));
        };
        put(0x0021);  // public, super
        put(this_class_);
        put(super_class_);
        put(0);  // interfaces
        put(0);  // fields
        put(static_cast<int>(methods_.size()));
        for (const auto& [name, descriptor] : methods_) {
            put(0x0109);  // public static native
            put(name);
            put(descriptor);
            put(0);  // attributes
        }
        put(0);  // class attributes
        return out;
    }

private:
    void u2(int v) {
        pool_.push_back(static_cast<unsigned char>(v >> 8));
        pool_.push_back(static_cast<unsigned char>(v));
    }
    int Utf8(const std::string& text) {
        pool_.push_back(1);
        u2(static_cast<int>(text.size()));
        pool_.insert(pool_.end(), text.begin(), text.end());
        return ++entries_;
    }
    int ClassRef(int name) {
        pool_.push_back(7);
        u2(name);
        return ++entries_;
    }

    std::vector<unsigned char> pool_;
    int entries_ = 0;
    int name_index_ = 0, this_class_ = 0, super_class_ = 0;
    std::vector<std::pair<int, int>> methods_;
};

inline std::function<void()>& InsideIsolatedLoader() {
    static std::function<void()> fn;
    return fn;
}

extern "C" inline void JNICALL RunInsideIsolatedLoader(JNIEnv*, jclass) {
    if (InsideIsolatedLoader()) InsideIsolatedLoader()();
}

// Runs fn inside a native method of a class whose loader knows only a method-less bridge
// class (with_bridge) or no bridge class at all.
inline void RunWhereTheBridgeHasNoMethods(const std::function<void()>& fn, bool with_bridge = true) {
    JNIEnv* env = Env();
    jclass url_loader = Class("java/net/URLClassLoader");
    jclass url = Class("java/net/URL");
    jmethodID make = env->GetMethodID(url_loader, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    jobjectArray no_urls = env->NewObjectArray(0, url, nullptr);
    jobject loader = env->NewObject(url_loader, make, no_urls, nullptr);
    ExpectNoPendingException();
    ASSERT_NE(loader, nullptr);

    if (with_bridge) {
        const auto bridge = ClassFile(kBridgeClass).bytes();
        jclass empty = env->DefineClass(kBridgeClass, loader, reinterpret_cast<const jbyte*>(bridge.data()),
                                        static_cast<jsize>(bridge.size()));
        ExpectNoPendingException();
        ASSERT_NE(empty, nullptr);
        env->DeleteLocalRef(empty);
    }
    ClassFile caller_file("com/lumbrisk/bridgetest/IsolatedCaller");
    caller_file.AddNativeMethod("run", "()V");
    const auto caller_bytes = caller_file.bytes();
    jclass caller = env->DefineClass("com/lumbrisk/bridgetest/IsolatedCaller", loader,
                                     reinterpret_cast<const jbyte*>(caller_bytes.data()),
                                     static_cast<jsize>(caller_bytes.size()));
    ExpectNoPendingException();
    ASSERT_NE(caller, nullptr);
    JNINativeMethod native{const_cast<char*>("run"), const_cast<char*>("()V"),
                           reinterpret_cast<void*>(&RunInsideIsolatedLoader)};
    ASSERT_EQ(env->RegisterNatives(caller, &native, 1), JNI_OK);

    InsideIsolatedLoader() = fn;
    env->CallStaticVoidMethod(caller, env->GetStaticMethodID(caller, "run", "()V"));
    InsideIsolatedLoader() = nullptr;
    ExpectNoPendingException();

    env->DeleteLocalRef(caller);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(no_urls);
    env->DeleteLocalRef(url);
    env->DeleteLocalRef(url_loader);
}

}  // namespace bridge_test
