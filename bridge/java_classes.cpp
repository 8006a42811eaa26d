/*
 * Passes both bridge class names to the JNI helper, releasing them together.
 */
#include "bridge/java_classes.h"

#include "eng/jni_util.h"

void KeepBridgeClasses() { eng::jni::keep_classes({LUMBRISK_AD_BRIDGE_CLASS, LUMBRISK_HOST_ACTIVITY_CLASS}); }

void ReleaseBridgeClasses() { eng::jni::release_classes(); }
