// JNI utilities on the real JNI. Without a Java VM every look-up fails, which callers
// treat as "not available".
#pragma once

#include <initializer_list>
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

// Classes kept for the library's lifetime, as global references. A thread that the game
// attached to the VM finds only the system's classes by name, not the app's: the app's
// classes are looked up once where the app's class loader is visible (JNI_OnLoad, on the
// thread that loads the library) and kept. keep_classes looks each path up again in the
// calling thread's context and keeps what it finds (a class not found there is dropped,
// and reported); release_classes lets them all go (the library's unload).
void keep_classes(std::initializer_list<const char*> class_paths);
void release_classes();

// A static method found by class path ("com/sdk/vendrill/Bridge"), name and signature:
// a kept class, else one found by name from the calling thread. Owns a local class
// reference it made and deletes it.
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
    StaticMethod(JNIEnv* env, jclass cls, jmethodID id, bool local) : env_(env), cls_(cls), id_(id), local_(local) {}
    JNIEnv* env_;
    jclass cls_;
    jmethodID id_;
    bool local_;  // a local reference of ours, else a kept global one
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
