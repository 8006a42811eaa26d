// Every JNI entry point of the shared library. Each only unpacks and forwards; the game
// itself never sees a JNIEnv.
#include <jni.h>

#include "bridge/vendrill.h"
#include "eng/jni_util.h"

// Called by the Java VM's thread that loads the library, before anything else of ours.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::jni::set_java_vm(vm);
    return JNI_VERSION_1_6;
}

// The three rewarded-ad callbacks are called by the ad SDK's rewarded-ad class on
// whatever thread the SDK reports from (not necessarily the game thread).

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardADLoaded(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnRewardADLoaded();
}

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnRewardAdFailedToLoad(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnRewardAdFailedToLoad();
}

extern "C" JNIEXPORT void JNICALL
Java_com_sdk_vendrill_VendrillRewardedAdmob_VendrillOnUserEarnedReward(JNIEnv* /*env*/, jobject /*caller*/) {
    VendrillOnUserEarnedReward();
}
