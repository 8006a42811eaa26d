/*
 * Calls static Java methods from native code on whatever thread asks. The VM must be set first:
 * env() attaches the calling thread when needed, and without a VM look-ups quietly find nothing. A
 * call checks its signature, resolves the method through StaticMethod::find, which prefers the
 * kept classes to a fresh search, then invokes it and clears any exception Java threw. The
 * activity and the kept classes are shared by all threads as global references, each behind its
 * own mutex.
 */
#include "eng/jni_util.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

#include "eng/log.h"

namespace eng::jni {

namespace {

constexpr const char* kTag = "jni";

std::atomic<JavaVM*> g_vm{nullptr};
std::mutex g_activity_mutex;
jobject g_activity = nullptr;  // a global reference
std::mutex g_classes_mutex;
std::map<std::string, jclass> g_classes;  // kept classes by path, global references

// Detaches, at thread exit, a thread that env() attached: a thread that dies attached
// leaks its Java thread object (and aborts the process on Android).
struct AttachGuard {
    // Stays null on threads that Java itself attached, so those are not detached here.
    JavaVM* vm = nullptr;
    ~AttachGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachGuard t_attached;

// Reports a failed look-up once per method, so a call made every second does not fill
// the log.
void report_once(const std::string& what) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        // The lock covers only the set and is released before logging, so a log sink that ends up
        // here again does not deadlock.
        std::lock_guard lock(mutex);
        if (!reported.insert(what).second) return;
    }
    log::error(kTag, what);
}

// Clears a pending Java exception; true when there was one.
bool clear_exception(JNIEnv* env) {
    // With an exception pending, JNI permits only a few calls, so each failure is cleared before
    // anything else is asked of the environment.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string method_text(const std::string& class_path, const std::string& name, const std::string& signature) {
    return class_path + "." + name + signature;
}

// "(III)V" for n ints: the only shape of void call with ints that the helpers make.
bool is_int_void_signature(const std::string& signature, size_t ints) {
    // For two ints the text must be "(II)V"; for none, "()V".
    return signature == "(" + std::string(ints, 'I') + ")V";
}

}  // namespace

void set_java_vm(JavaVM* vm) { g_vm = vm; }

JavaVM* java_vm() { return g_vm; }

// The result belongs to the calling thread and must not be handed to another. A thread already
// attached gets its existing environment and is left attached.
JNIEnv* env() {
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    void* found = nullptr;
    const jint status = vm->GetEnv(&found, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(found);
    if (status != JNI_EDETACHED) {
        log::error(kTag, "the Java VM does not offer JNI 1.6");
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        log::error(kTag, "cannot attach the thread to the Java VM");
        return nullptr;
    }
    // Set only after a successful attach, so the guard detaches just what was attached here.
    t_attached.vm = vm;
    return attached;
}

// A null activity only drops the old reference. The new one is held as a global reference because
// the caller's may be local and die when its native call returns.
void set_activity(jobject activity) {
    JNIEnv* e = env();
    std::lock_guard lock(g_activity_mutex);
    if (e && g_activity) e->DeleteGlobalRef(g_activity);
    g_activity = nullptr;
    if (activity) {
        if (!e) {
            log::error(kTag, "no Java VM to keep the activity");
            return;
        }
        g_activity = e->NewGlobalRef(activity);
    }
}

// Hands out the stored global reference itself, not a new one: callers must not delete it, and the
// next set_activity ends it.
jobject activity() {
    std::lock_guard lock(g_activity_mutex);
    return g_activity;
}

// On Android, FindClass on a natively attached thread uses the system class loader, which does not
// see the app's own classes. Keeping them from a thread that does see them lets find() work on
// every thread.
void keep_classes(std::initializer_list<const char*> class_paths) {
    JNIEnv* e = env();
    if (!e) return;
    for (const char* path : class_paths) {
        jclass found = e->FindClass(path);
        jclass kept = nullptr;
        if (clear_exception(e) || !found) {
            log::error(kTag, std::string("class not found: ") + path);
        } else {
            kept = static_cast<jclass>(e->NewGlobalRef(found));
        }
        // The global reference keeps the class alive; dropping the local one at once stops a long
        // list from filling the local reference table.
        if (found) e->DeleteLocalRef(found);
        std::lock_guard lock(g_classes_mutex);
        auto it = g_classes.find(path);
        // An earlier reference for this path goes even when the new look-up failed, so the path is
        // then no longer kept.
        if (it != g_classes.end()) {
            e->DeleteGlobalRef(it->second);
            g_classes.erase(it);
        }
        if (kept) g_classes.emplace(path, kept);
    }
}

void release_classes() {
    JNIEnv* e = env();
    std::lock_guard lock(g_classes_mutex);
    if (e)
        for (const auto& [path, cls] : g_classes) e->DeleteGlobalRef(cls);
    g_classes.clear();
}

// The result holds this thread's environment, so it must be used and destroyed on the same thread.
// A kept class is only borrowed and must not be released while the result is in use.
std::optional<StaticMethod> StaticMethod::find(const std::string& class_path, const std::string& name,
                                               const std::string& signature) {
    JNIEnv* e = jni::env();
    if (!e) return std::nullopt;  // no VM: nothing is available, quietly
    jclass cls = nullptr;
    {
        std::lock_guard lock(g_classes_mutex);
        if (auto it = g_classes.find(class_path); it != g_classes.end()) cls = it->second;
    }
    // Marks a class found here, whose local reference the result must delete; a kept class stays
    // with the map.
    const bool local = cls == nullptr;
    if (local) {
        cls = e->FindClass(class_path.c_str());
        if (clear_exception(e) || !cls) {
            if (cls) e->DeleteLocalRef(cls);
            report_once("class not found: " + class_path);
            return std::nullopt;
        }
    }
    jmethodID id = e->GetStaticMethodID(cls, name.c_str(), signature.c_str());
    if (clear_exception(e) || !id) {
        if (local) e->DeleteLocalRef(cls);
        report_once("static method not found: " + method_text(class_path, name, signature));
        return std::nullopt;
    }
    return StaticMethod(e, cls, id, local);
}

StaticMethod::StaticMethod(StaticMethod&& other) noexcept
    : env_(other.env_), cls_(other.cls_), id_(other.id_), local_(other.local_) {
    // Leaves the moved-from object nothing to delete, so the local reference is freed once.
    other.cls_ = nullptr;
}

StaticMethod::~StaticMethod() {
    // A natively attached thread does not return to Java between calls, so its local references
    // would pile up if not deleted here.
    if (cls_ && local_) env_->DeleteLocalRef(cls_);
}

bool call_static_void(const std::string& class_path, const std::string& name, const std::string& signature) {
    // With no arguments, the only signature accepted is "()V".
    return call_static_void_ints(class_path, name, signature, {});
}

bool call_static_void_ints(const std::string& class_path, const std::string& name, const std::string& signature,
                           std::initializer_list<int> args) {
    // A call whose arguments do not match the signature is undefined in JNI: refuse it.
    if (!is_int_void_signature(signature, args.size())) {
        log::error(kTag, method_text(class_path, name, signature) + ": not a void method of " +
                             std::to_string(args.size()) + " ints");
        return false;
    }
    jvalue values[8] = {};
    // Checked before the copy below, which would otherwise write past the eight slots.
    if (args.size() > std::size(values)) {
        log::error(kTag, method_text(class_path, name, signature) + ": too many arguments");
        return false;
    }
    auto method = StaticMethod::find(class_path, name, signature);
    if (!method) return false;
    size_t i = 0;
    for (int a : args) values[i++].i = jint(a);
    JNIEnv* e = method->env();
    e->CallStaticVoidMethodA(method->cls(), method->id(), values);
    if (clear_exception(e)) {
        log::warn(kTag, method_text(class_path, name, signature) + " threw; exception cleared");
        return false;
    }
    return true;
}

std::optional<std::string> call_static_string(const std::string& class_path, const std::string& name,
                                              const std::string& signature) {
    // Only methods without arguments that answer a String can be called this way.
    if (signature != "()Ljava/lang/String;") {
        log::error(kTag, method_text(class_path, name, signature) + ": not a String method without arguments");
        return std::nullopt;
    }
    auto method = StaticMethod::find(class_path, name, signature);
    if (!method) return std::nullopt;
    JNIEnv* e = method->env();
    auto result = static_cast<jstring>(e->CallStaticObjectMethod(method->cls(), method->id()));
    if (clear_exception(e)) {
        if (result) e->DeleteLocalRef(result);
        log::warn(kTag, method_text(class_path, name, signature) + " threw; exception cleared");
        return std::nullopt;
    }
    if (!result) return std::nullopt;  // a null string is no answer
    // Stays without a value if the copy fails, which callers can tell from an empty Java string.
    std::optional<std::string> text;
    if (const char* chars = e->GetStringUTFChars(result, nullptr)) {
        text = std::string(chars);
        e->ReleaseStringUTFChars(result, chars);
    } else {
        clear_exception(e);  // out of memory while copying
    }
    e->DeleteLocalRef(result);
    return text;
}

}  // namespace eng::jni
