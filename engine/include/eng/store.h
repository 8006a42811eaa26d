// The persistent key-value store (bools only): a file in the app's data folder, written
// atomically. The file is "settings.txt", one "key=true" or "key=false" a line; keys hold
// no '=' and no line break.
//
// Reading: a missing file is a first launch (defaults); a corrupt one reads as defaults
// with one warning and the next write repairs it. A settings.txt that is not a regular
// file (a folder, a pipe) is reported once and never written: values set hold for the
// launch. A file that cannot be read for a passing reason (no file descriptor left) is
// read again before the next write, and left alone while it stays unreadable, so a good
// file is never replaced by a table that lacks its keys.
//
// Writing happens on a thread of its own, in order, the last value winning: setting a
// value costs the game thread no disk flush. flush() waits for every write asked so far;
// the platform calls it when the app goes to the background and at shutdown.
#pragma once

#include <string>

namespace eng::store {

void set_data_folder(const std::string& folder);  // default: the working folder
std::string file_path();
bool get_bool(const std::string& key, bool default_value = false);
void set_bool(const std::string& key, bool value);
// Waits until every value set so far is on the disk (or its write has failed, logged).
void flush();
// Forgets what was read (a new launch reads the file again); flushes first.
void reset();

}  // namespace eng::store
