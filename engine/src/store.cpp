#include "eng/store.h"

#include <map>

namespace eng::store {
namespace {
std::string& folder() {
    static std::string f = ".";
    return f;
}
std::map<std::string, bool>& values() {
    static std::map<std::string, bool> v;
    return v;
}
}  // namespace

void set_data_folder(const std::string& f) { folder() = f; }
std::string file_path() { return folder() + "/store.txt"; }
bool get_bool(const std::string& key, bool default_value) {
    auto it = values().find(key);
    return it == values().end() ? default_value : it->second;
}
void set_bool(const std::string& key, bool value) { values()[key] = value; }
void reset() { values().clear(); }

}  // namespace eng::store
