// The Java classes the bridges call, looked up once where the app's class loader is
// visible (JNI_OnLoad) and kept: a thread the game attached to the VM sees only the
// system's classes.
#pragma once

void KeepBridgeClasses();
void ReleaseBridgeClasses();
