// Every JNI entry point of the shared library. Each only unpacks and forwards; the game
// itself never sees a JNIEnv.
#include <jni.h>

#include "bridge/java_classes.h"
#include "bridge/vendrill.h"
#include "eng/jni_util.h"

// Called by the Java VM, on the thread that runs System.loadLibrary, before anything else
// of ours runs: the one moment the app's class loader is sure to be visible.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::jni::set_java_vm(vm);
    KeepBridgeClasses();
    return JNI_VERSION_1_6;
}

// Called by the Java VM when it unloads the library.
extern "C" JNIEXPORT void JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) { ReleaseBridgeClasses(); }

// Called by the ad SDK's rewarded-ad class on the SDK's own thread (not the game thread)
// when a rewarded ad has loaded.
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardADLoaded(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnRewardADLoaded();
}

// Called by the ad SDK's rewarded-ad class on the SDK's own thread (not the game thread)
// when a rewarded ad failed to load.
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardAdFailedToLoad(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnRewardAdFailedToLoad();
}

// Called by the ad SDK's rewarded-ad class on the SDK's own thread (not the game thread)
// when the player has earned the reward.
extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnUserEarnedReward(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnUserEarnedReward();
}
