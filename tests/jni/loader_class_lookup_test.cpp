// On a device the app's classes come from the app's class loader, and a thread that the
// game attached to the VM finds only the system's classes by name. Here the JVM has no
// class path: the test classes come from a class loader of their own, which loads the
// game library, and the bridges are called from a thread the game attached itself.
#include <jni.h>

#include <string>
#include <thread>

#include "bridge/ad_sponsor.h"
#include "bridge/vendrill.h"
#include "bridge_jvm_support.h"
#include "eng/jni_util.h"

namespace {

using bridge_test::Env;
using bridge_test::ExpectNoPendingException;
using bridge_test::GameLibraryPath;
using bridge_test::ToString;

jstring Text(const std::string& s) { return Env()->NewStringUTF(s.c_str()); }

// new URLClassLoader(new URL[] {new File(jar).toURI().toURL()}): the app's loader.
jobject AppLoader() {
    static jobject loader = [] {
        JNIEnv* env = Env();
        jclass file_class = env->FindClass("java/io/File");
        jobject file = env->NewObject(file_class, env->GetMethodID(file_class, "<init>", "(Ljava/lang/String;)V"),
                                      Text(LUMBRISK_TEST_JAR));
        jobject uri = env->CallObjectMethod(file, env->GetMethodID(file_class, "toURI", "()Ljava/net/URI;"));
        jclass uri_class = env->FindClass("java/net/URI");
        jobject url = env->CallObjectMethod(uri, env->GetMethodID(uri_class, "toURL", "()Ljava/net/URL;"));
        jobjectArray urls = env->NewObjectArray(1, env->FindClass("java/net/URL"), url);
        jclass loader_class = env->FindClass("java/net/URLClassLoader");
        jobject made = env->NewObject(loader_class, env->GetMethodID(loader_class, "<init>", "([Ljava/net/URL;)V"), urls);
        ExpectNoPendingException();
        return made ? env->NewGlobalRef(made) : nullptr;
    }();
    return loader;
}

// Class.forName(name, true, the app's loader): runs the class's static initialiser.
jclass AppClass(const char* dotted_name) {
    JNIEnv* env = Env();
    jclass class_class = env->FindClass("java/lang/Class");
    jmethodID for_name = env->GetStaticMethodID(class_class, "forName",
                                                "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    auto found = static_cast<jclass>(env->CallStaticObjectMethod(class_class, for_name, Text(dotted_name), JNI_TRUE,
                                                                 AppLoader()));
    ExpectNoPendingException();
    return found;
}

// The rewarded-ad class of the app's loader loads the game library, as the app does.
void LoadTheGameLibraryFromTheAppsLoader() {
    JNIEnv* env = Env();
    jclass system = env->FindClass("java/lang/System");
    jmethodID set_property =
        env->GetStaticMethodID(system, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    env->CallStaticObjectMethod(system, set_property, Text("lumbrisk.library"), Text(GameLibraryPath()));
    ExpectNoPendingException();
    ASSERT_NE(AppClass("com.sdk.vendrill.VendrillRewardedAdmob"), nullptr);
    ASSERT_EQ(eng::jni::java_vm(), jvm_test::jvm().vm) << "JNI_OnLoad must have run";
}

std::string Call(jclass cls, const char* method, const char* signature, jstring a = nullptr, jstring b = nullptr) {
    JNIEnv* env = Env();
    jmethodID id = env->GetStaticMethodID(cls, method, signature);
    std::string out;
    if (std::string(signature).back() == 'V')
        env->CallStaticVoidMethod(cls, id, a, b);
    else
        out = ToString(static_cast<jstring>(env->CallStaticObjectMethod(cls, id)));
    ExpectNoPendingException();
    return out;
}

TEST(ClassLookUp, BridgesAnswerFromANativeThreadWhenTheAppsClassesAreNotTheSystems) {
    ASSERT_EQ(Env()->FindClass("com/sdk/vendrill/VendrillBridge"), nullptr)
        << "the system class loader must not see the app's classes, or this test proves nothing";
    Env()->ExceptionClear();
    LoadTheGameLibraryFromTheAppsLoader();
    jclass bridge = AppClass("com.sdk.vendrill.VendrillBridge");
    jclass activity = AppClass("com.lumbrisk.game.AppActivity");
    ASSERT_NE(bridge, nullptr);
    ASSERT_NE(activity, nullptr);
    Call(bridge, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", Text("isIconLoaded"), Text("YES"));

    bool icon = false;
    std::thread game([&] {  // a thread of the game's own: eng::jni attaches it
        Vendrill::showMoreApps();
        icon = Vendrill::isIconADLoaded();
        AdSponsor::RateGame();
    });
    game.join();

    EXPECT_TRUE(icon) << "the string method answered";
    EXPECT_EQ(Call(bridge, "takeCalls", "()Ljava/lang/String;"), "moreApps()\nisIconLoaded()");
    EXPECT_EQ(Call(activity, "takeCalls", "()Ljava/lang/String;"), "Review_Popup()");
}

}  // namespace
