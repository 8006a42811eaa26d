// JNI utilities on the real JNI. Without a Java VM every look-up fails, which callers
// treat as "not available".
#pragma once

#include <optional>
#include <string>

#include <jni.h>

namespace eng::jni {

void set_java_vm(JavaVM* vm);  // also captured by JNI_OnLoad
JavaVM* java_vm();
// The calling thread's environment, attaching it when needed; null without a VM.
JNIEnv* env();
// The host activity object (a global reference), if the host gave one.
void set_activity(jobject activity);
jobject activity();

// A static method found by class path ("com/sdk/vendrill/Bridge"), name and signature.
// Owns the local class reference and deletes it.
class StaticMethod {
public:
    static std::optional<StaticMethod> find(const std::string& class_path, const std::string& name,
                                            const std::string& signature);
    StaticMethod(StaticMethod&&) noexcept;
    StaticMethod& operator=(StaticMethod&&) = delete;
    ~StaticMethod();
    JNIEnv* env() const { return env_; }
    jclass cls() const { return cls_; }
    jmethodID id() const { return id_; }

private:
    StaticMethod(JNIEnv* env, jclass cls, jmethodID id) : env_(env), cls_(cls), id_(id) {}
    JNIEnv* env_;
    jclass cls_;
    jmethodID id_;
};

// Calls a static void method with int arguments; false when it cannot be found or threw
// (the exception is cleared).
bool call_static_void(const std::string& class_path, const std::string& name, const std::string& signature);
bool call_static_void_ints(const std::string& class_path, const std::string& name, const std::string& signature,
                           std::initializer_list<int> args);
// Calls a static method returning a string; nullopt when it cannot be found, threw
// (cleared) or returned null. Every local reference made is deleted.
std::optional<std::string> call_static_string(const std::string& class_path, const std::string& name,
                                              const std::string& signature);

}  // namespace eng::jni
