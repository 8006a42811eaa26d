/*
 * Passes log lines to an optional sink and to stderr. The sink and the echo flag share one mutex,
 * held only while they are copied or changed, so threads that log together may run the sink at the
 * same time.
 */
#include "eng/log.h"

#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {

struct State {
    std::mutex mutex;
    Sink sink;
    bool echo = true;
};

State& state() {
    static State s;
    return s;
}

char letter(Priority p) {
    switch (p) {
        case Priority::Verbose: return 'V';
        case Priority::Debug: return 'D';
        case Priority::Info: return 'I';
        case Priority::Warn: return 'W';
        case Priority::Error: return 'E';
    }
    return '?';
}

}  // namespace

void write(Priority priority, const std::string& tag, const std::string& text) {
    State& s = state();
    // Copy the sink out so a sink that logs again does not deadlock.
    Sink sink;
    bool echo;
    {
        std::lock_guard lock(s.mutex);
        sink = s.sink;
        echo = s.echo;
    }
    if (sink) sink(priority, tag, text);
    // Turning echo off silences stderr only while a sink is set; without one, lines still come out
    // here.
    if (!sink || echo) std::fprintf(stderr, "%c/%s: %s\n", letter(priority), tag.c_str(), text.c_str());
}

void set_sink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void set_echo(bool echo) {
    std::lock_guard lock(state().mutex);
    state().echo = echo;
}

}  // namespace eng::log
