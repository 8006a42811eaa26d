// The persistent key-value store (bools only): a file in the app's data folder, written
// atomically. A missing or corrupt file reads as defaults with one warning on the log;
// the next write repairs it. The file is "settings.txt", one "key=true" or "key=false"
// a line; keys hold no '=' and no line break.
#pragma once

#include <string>

namespace eng::store {

void set_data_folder(const std::string& folder);  // default: the working folder
std::string file_path();
bool get_bool(const std::string& key, bool default_value = false);
void set_bool(const std::string& key, bool value);
// Forgets what was read (a new launch reads the file again).
void reset();

}  // namespace eng::store
