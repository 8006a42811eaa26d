// Android log stand-in: "D/tag: text" lines on standard error.
#pragma once

#include <functional>
#include <string>

namespace eng::log {

enum class Priority { Verbose, Debug, Info, Warn, Error };

void write(Priority priority, const std::string& tag, const std::string& text);
inline void debug(const std::string& tag, const std::string& text) { write(Priority::Debug, tag, text); }
inline void info(const std::string& tag, const std::string& text) { write(Priority::Info, tag, text); }
inline void warn(const std::string& tag, const std::string& text) { write(Priority::Warn, tag, text); }
inline void error(const std::string& tag, const std::string& text) { write(Priority::Error, tag, text); }

// Tests and the main run may watch the log; null restores the plain stderr output.
using Sink = std::function<void(Priority, const std::string& tag, const std::string& text)>;
void set_sink(Sink sink);
// Also echo to stderr while a sink is set (default true).
void set_echo(bool echo);

}  // namespace eng::log
