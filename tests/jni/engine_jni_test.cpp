// The engine's JNI utilities on a real, checked JVM.
#include "jvm_fixture.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "eng/analytics.h"
#include "eng/jni_util.h"
#include "eng/log.h"

namespace {

namespace jni = eng::jni;
// Drives the JNI helpers against one scripted Java class and checks their answers, the references
// they hold and the lines they log. The fixture sets the VM, scripts the class through its static
// fields and collects log lines through a sink. Tests then call the helpers by class, method and
// signature and look for a pending exception or a checked-JVM warning afterwards. The later tests
// move to native threads, where attaching, detaching and freeing local references matter. The VM
// and the Java static fields outlive a test, so SetUp sets again what the tests rely on.
constexpr const char* kClass = "com/lumbrisk/jnitest/Scripted";
constexpr const char* kString = "()Ljava/lang/String;";

class JniUtil : public ::testing::Test {
protected:
    void SetUp() override {
        // Set for each test, because one test takes the VM away.
        jni::set_java_vm(jvm_test::jvm().vm);
        env = jvm_test::jvm().env;
        cls = env->FindClass(kClass);
        ASSERT_NE(cls, nullptr);
        set_answer("YES");
        eng::log::set_echo(false);
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        eng::log::set_sink([this](eng::log::Priority, const std::string& tag, const std::string& text) {
            log_lines.push_back(tag + ": " + text);
        });
    }
    void TearDown() override {
        eng::log::set_sink(nullptr);
        eng::log::set_echo(true);
        // The test thread does not return to Java between tests, so nothing else would free this
        // local reference.
        env->DeleteLocalRef(cls);
    }
    // A null text stores a Java null, which lets a test tell a null answer from an empty one. The
    // static field keeps the string alive after the local reference is deleted.
    void set_answer(const char* text) {
        jfieldID field = env->GetStaticFieldID(cls, "answer", "Ljava/lang/String;");
        jstring value = text ? env->NewStringUTF(text) : nullptr;
        env->SetStaticObjectField(cls, field, value);
        if (value) env->DeleteLocalRef(value);
    }
    // The counter is a Java static that the fixture does not reset, so tests compare it with a
    // value read beforehand.
    int void_calls() { return env->GetStaticIntField(cls, env->GetStaticFieldID(cls, "voidCalls", "I")); }
    // Gives the ints of the last recorded call, joined by commas. The characters are copied before
    // they are released, and the field must not be null when this is called.
    std::string last_ints() {
        auto value = static_cast<jstring>(
            env->GetStaticObjectField(cls, env->GetStaticFieldID(cls, "lastInts", "Ljava/lang/String;")));
        const char* chars = env->GetStringUTFChars(value, nullptr);
        std::string out(chars);
        env->ReleaseStringUTFChars(value, chars);
        env->DeleteLocalRef(value);
        return out;
    }

    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    std::vector<std::string> log_lines;
};

TEST_F(JniUtil, StringAnswersNullAndExceptions) {
    // The optional keeps two outcomes apart: "" is a real answer, while nullopt covers a null
    // string, a thrown exception and a missing method.
    const struct {
        const char* method;
        const char* scripted;
        std::optional<std::string> expected;
        const char* why;
    } cases[] = {
        {"text", "YES", "YES", "the ad is there"},
        {"text", "NO", "NO", "any other text comes through as it is"},
        {"text", "", "", "an empty string is an answer"},
        {"text", "50 px", "50 px", "a banner height"},
        {"text", "h\xc3\xa9llo", "h\xc3\xa9llo", "non-ASCII text comes back as UTF-8 bytes"},
        {"text", nullptr, std::nullopt, "a null string is no answer"},
        {"nothing", nullptr, std::nullopt, "a method that answers null"},
        {"fails", nullptr, std::nullopt, "a Java exception: cleared, no answer"},
        {"missing", nullptr, std::nullopt, "no such method: exception cleared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        set_answer(c.scripted);
        std::optional<std::string> got;
        const std::string vm_out = jvm_test::capture_vm_output([&] { got = jni::call_static_string(kClass, c.method, kString); });
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(env->ExceptionCheck()) << "no exception may be left pending";
        // The checked JVM warns about JNI calls made while an exception is pending, so this also
        // catches an exception that was cleared too late.
        EXPECT_EQ(vm_out.find("WARNING"), std::string::npos) << vm_out;
    }
}

TEST_F(JniUtil, VoidCallsWithIntArguments) {
    const int before = void_calls();
    EXPECT_TRUE(jni::call_static_void(kClass, "plain", "()V"));
    EXPECT_EQ(void_calls(), before + 1);
    EXPECT_TRUE(jni::call_static_void_ints(kClass, "one", "(I)V", {4}));
    EXPECT_EQ(last_ints(), "4");
    // Four different values, so swapped or dropped arguments would change the recorded text.
    EXPECT_TRUE(jni::call_static_void_ints(kClass, "four", "(IIII)V", {1668, 56, 187, 140}));
    EXPECT_EQ(last_ints(), "1668,56,187,140");
    EXPECT_TRUE(jni::call_static_void_ints(kClass, "four", "(IIII)V", {0, 1080, 0, 0}));
    EXPECT_EQ(last_ints(), "0,1080,0,0");

    const std::string vm_out = jvm_test::capture_vm_output([&] {
        EXPECT_FALSE(jni::call_static_void(kClass, "breaks", "()V")) << "a throwing call answers failed";
    });
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(vm_out.find("WARNING"), std::string::npos) << vm_out;
}

TEST_F(JniUtil, CallsThatDoNotFitTheirSignatureAreRefused) {
    const int before = void_calls();
    // JNI does not check arguments against the signature itself: with {1, 2} for (IIII)V, Java
    // would read two ints that were not supplied. The helpers must therefore refuse before making
    // the call.
    const struct {
        std::function<bool()> call;
        const char* why;
    } cases[] = {
        {[] { return jni::call_static_void_ints(kClass, "four", "(IIII)V", {1, 2}); }, "too few ints"},
        {[] { return jni::call_static_void_ints(kClass, "one", "(I)V", {}); }, "no int for (I)V"},
        {[] { return jni::call_static_void(kClass, "plain", "(I)V"); }, "a void call without arguments on (I)V"},
        {[] { return jni::call_static_string(kClass, "text", "()V").has_value(); }, "a string call on a void signature"},
        {[] { return jni::call_static_string(kClass, "one", "(I)Ljava/lang/String;").has_value(); },
         "a string call that would need arguments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(c.call());
    }
    // An unchanged counter shows that the refusal came before the Java call, not after it.
    EXPECT_EQ(void_calls(), before);
    EXPECT_EQ(log_lines.size(), std::size(cases)) << "each refusal is reported";
}

TEST_F(JniUtil, LookUpsFailCleanlyAndAreReportedOnce) {
    // Three different look-ups fail in each of three rounds: nine failures but three log lines.
    // The second and third share a class, so the method name and signature must count when
    // deciding what was already reported.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(jni::StaticMethod::find("com/nowhere/Bridge", "isIconLoaded", kString));
        EXPECT_FALSE(jni::StaticMethod::find(kClass, "isIconLoaded", kString));
        EXPECT_FALSE(jni::StaticMethod::find(kClass, "text", "()V")) << "wrong signature";
        EXPECT_FALSE(env->ExceptionCheck());
    }
    EXPECT_EQ(log_lines.size(), 3u) << "a failed look-up made every second must not fill the log";

    auto found = jni::StaticMethod::find(kClass, "text", kString);
    ASSERT_TRUE(found);
    EXPECT_NE(found->id(), nullptr);
    // The class comes back as a local reference, which has to be deleted on a thread that stays in
    // native code.
    EXPECT_EQ(env->GetObjectRefType(found->cls()), JNILocalRefType);
}

TEST_F(JniUtil, WithoutAVmEveryLookUpFailsQuietly) {
    jni::set_java_vm(nullptr);
    EXPECT_EQ(jni::env(), nullptr);
    EXPECT_FALSE(jni::StaticMethod::find(kClass, "text", kString));
    EXPECT_FALSE(jni::call_static_void(kClass, "plain", "()V"));
    EXPECT_FALSE(jni::call_static_string(kClass, "text", kString));
    EXPECT_TRUE(log_lines.empty()) << "the headless run treats this as not available, without noise";
    jni::set_java_vm(jvm_test::jvm().vm);
    EXPECT_EQ(jni::java_vm(), jvm_test::jvm().vm);
    EXPECT_EQ(jni::env(), env) << "the creating thread is attached already";
}

TEST_F(JniUtil, ActivityIsKeptAsAGlobalReference) {
    jmethodID make = env->GetStaticMethodID(cls, "activity", "()Lcom/lumbrisk/jnitest/Scripted;");
    jobject local = env->CallStaticObjectMethod(cls, make);
    ASSERT_FALSE(env->ExceptionCheck());
    jni::set_activity(local);
    ASSERT_NE(jni::activity(), nullptr);
    EXPECT_EQ(env->GetObjectRefType(jni::activity()), JNIGlobalRefType);
    EXPECT_TRUE(env->IsSameObject(jni::activity(), local));
    // With the local reference gone, the next check can only succeed through the global one.
    env->DeleteLocalRef(local);
    EXPECT_TRUE(env->IsInstanceOf(jni::activity(), cls)) << "still valid after the local one is gone";

    eng::analytics::App* app = eng::analytics::create_app(jni::env(), jni::activity());
    EXPECT_NE(app, nullptr);
    jni::set_activity(nullptr);
    EXPECT_EQ(jni::activity(), nullptr);
}

// Counts the threads of the JVM's main thread group.
int java_thread_count(JNIEnv* env) {
    jclass thread = env->FindClass("java/lang/Thread");
    // activeCount looks at the calling thread's group, so the result depends on which thread asks.
    // The tests call it from the thread that created the VM.
    const int n = env->CallStaticIntMethod(thread, env->GetStaticMethodID(thread, "activeCount", "()I"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(thread);
    return n;
}

TEST_F(JniUtil, NativeThreadIsAttachedOnDemandAndDetachedWhenItEnds) {
    const int before = java_thread_count(env);
    std::mutex mutex;
    std::condition_variable cv;
    // Both flags are guarded by the mutex. They hold the game thread alive while the main thread
    // counts, so the count is not taken before attachment or after the thread has ended.
    bool attached = false, may_end = false;
    std::optional<std::string> answer;
    std::thread game([&] {
        JavaVM* vm = jni::java_vm();
        void* e = nullptr;
        EXPECT_EQ(vm->GetEnv(&e, JNI_VERSION_1_6), JNI_EDETACHED);
        // The thread is still detached here, so this call has to attach it before it can reach
        // Java.
        answer = jni::call_static_string(kClass, "text", kString);
        EXPECT_EQ(vm->GetEnv(&e, JNI_VERSION_1_6), JNI_OK);
        EXPECT_EQ(jni::env(), e) << "the same environment on later calls";
        std::unique_lock lock(mutex);
        attached = true;
        cv.notify_all();
        cv.wait(lock, [&] { return may_end; });
    });
    {
        std::unique_lock lock(mutex);
        cv.wait(lock, [&] { return attached; });
        EXPECT_EQ(java_thread_count(env), before + 1);
        may_end = true;
        cv.notify_all();
    }
    // The join must come before the answer is read and the threads are counted again, since
    // detaching belongs to the thread's end.
    game.join();
    EXPECT_EQ(answer, "YES");
    EXPECT_EQ(java_thread_count(env), before) << "a thread that ends must leave the JVM";
}

// On an attached native thread the game never returns to Java, so its local references
// are only freed when it deletes them. The checked JVM warns once a native frame holds
// more local references than its capacity.
TEST_F(JniUtil, HundredThousandStringCallsLeakNoLocalReference) {
    // First show that the warning is seen when references do leak.
    const std::string leaking = jvm_test::capture_vm_output([&] {
        std::thread t([&] {
            JNIEnv* e = jni::env();
            for (int i = 0; i < 100; ++i) e->NewStringUTF("leak");
        });
        // Joining inside the captured block makes sure the warning is written while output still
        // goes to the file.
        t.join();
    });
    ASSERT_NE(leaking.find("JNI local refs"), std::string::npos) << "the checked JVM's warning must be seen: " << leaking;

    int answered = 0;
    const std::string vm_out = jvm_test::capture_vm_output([&] {
        std::thread game([&] {
            // The whole loop runs in one native frame, so even one reference left behind per call
            // would soon exceed its capacity.
            for (int i = 0; i < 100000; ++i)
                if (jni::call_static_string(kClass, "text", kString) == "YES") ++answered;
        });
        game.join();
    });
    // The counter needs no lock, because only the game thread writes it and it is read after the
    // join.
    EXPECT_EQ(answered, 100000);
    // Only the first 2000 characters are shown, as a leak on each call could fill the output with
    // warnings.
    EXPECT_EQ(vm_out.find("JNI local refs"), std::string::npos) << vm_out.substr(0, 2000);
    EXPECT_EQ(vm_out.find("WARNING"), std::string::npos) << vm_out.substr(0, 2000);
}

}  // namespace
