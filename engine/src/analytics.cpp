/*
 * Checks screen views and events by name, then keeps them in memory as records and shows each one
 * to an observer. Both logging calls drop bad input with an error and pass the rest to add(), the
 * only place where records grow. Everything shares one function-local state with no lock, so
 * callers must not overlap across threads. Logging does not depend on the app or its initialized
 * flag.
 */
#include "eng/analytics.h"

#include <memory>

#include "eng/log.h"

namespace eng::analytics {

struct App {
    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    bool initialized = false;
};

namespace {

constexpr const char* kTag = "analytics";
// The service's limit on screen names and classes.
constexpr size_t kMaxScreenLength = 100;

struct State {
    std::unique_ptr<App> app;
    std::vector<Record> records;
    std::function<void(const Record&)> observer;
};

State& state() {
    static State s;
    return s;
}

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

void add(Record record) {
    State& s = state();
    s.records.push_back(record);
    // The observer gets its own copy: it may log again and grow the records.
    if (s.observer) s.observer(record);
}

}  // namespace

App* create_app(JNIEnv* env, jobject activity) {
    // One app per process: a second call answers the first app.
    State& s = state();
    if (!s.app) s.app = std::make_unique<App>();
    // A repeat call keeps the App's address but overwrites both handles.
    s.app->env = env;
    s.app->activity = activity;
    return s.app.get();
}

void initialize(App* app) {
    if (!app) {
        log::error(kTag, "initialize: no app");
        return;
    }
    app->initialized = true;
}

bool is_valid_name(const std::string& name) {
    // Testing for empty first keeps name[0] valid; lengths 1 to 40 pass.
    if (name.empty() || name.size() > 40 || !is_letter(name[0])) return false;
    for (char c : name)
        if (!is_letter(c) && !is_digit(c) && c != '_') return false;
    // Reserved prefixes count with their underscore: "ga_tap" is refused, "gate" passes.
    for (const char* prefix : {"firebase_", "google_", "ga_"})
        if (name.starts_with(prefix)) return false;
    return true;
}

void set_current_screen(const std::string& screen_name, const std::string& screen_class) {
    for (const std::string* text : {&screen_name, &screen_class}) {
        if (text->empty() || text->size() > kMaxScreenLength) {
            log::error(kTag, "invalid screen \"" + screen_name + "\" (class \"" + screen_class + "\") dropped");
            return;
        }
    }
    add({Record::Kind::Screen, screen_name, screen_class});
}

void log_event(const std::string& name) {
    if (!is_valid_name(name)) {
        log::error(kTag, "invalid event name \"" + name + "\" dropped");
        return;
    }
    add({Record::Kind::Event, name, ""});
}

// Refers to the live list: later logging may move its elements, and reset() empties it.
const std::vector<Record>& records() { return state().records; }

void set_observer(std::function<void(const Record&)> observer) { state().observer = std::move(observer); }

// Pointers from create_app() dangle afterwards; the observer stays set.
void reset() {
    State& s = state();
    s.app.reset();
    s.records.clear();
}

}  // namespace eng::analytics
