// Analytics SDK stand-in. Names are checked as the real service checks them: 1 to 40
// characters, letters, digits and underscores, starting with a letter, no reserved
// prefix ("firebase_", "google_", "ga_"). An invalid name is dropped with an error.
// Screen names and classes take 1 to 100 characters.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <jni.h>

namespace eng::analytics {

struct App;
// Created from the JNI environment and the host activity (both may be null headless).
App* create_app(JNIEnv* env, jobject activity);
void initialize(App* app);

void set_current_screen(const std::string& screen_name, const std::string& screen_class);
void log_event(const std::string& name);

bool is_valid_name(const std::string& name);

struct Record {
    enum class Kind { Screen, Event } kind;
    std::string name;
    std::string screen_class;  // screens only
};
const std::vector<Record>& records();
// The main run prints every record through this (null: none).
void set_observer(std::function<void(const Record&)> observer);
// Forgets the app and the records (a fresh process); the observer stays.
void reset();

}  // namespace eng::analytics
