#include "eng/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "eng/log.h"

namespace eng::store {
namespace {

constexpr const char* kTag = "store";
constexpr const char* kFileName = "settings.txt";

struct Store {
    std::string folder = ".";
    bool loaded = false;
    std::map<std::string, bool> values;
};

Store& store() {
    static Store s;
    return s;
}

// One "key=true" or "key=false" per line; anything else makes the whole file corrupt.
std::optional<std::map<std::string, bool>> parse(const std::string& text) {
    std::map<std::string, bool> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return std::nullopt;
        const std::string value = line.substr(eq + 1);
        if (value == "true") out[line.substr(0, eq)] = true;
        else if (value == "false") out[line.substr(0, eq)] = false;
        else return std::nullopt;
    }
    return out;
}

void load() {
    Store& s = store();
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    std::ifstream in(file_path(), std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (std::filesystem::exists(file_path(), ec))
            log::warn(kTag, "cannot read " + file_path() + "; using defaults");
        return;  // no file yet: a first launch, all defaults
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = parse(text.str());
    if (!parsed) {
        log::warn(kTag, "corrupt " + file_path() + "; using defaults until the next write");
        return;
    }
    s.values = std::move(*parsed);
}

bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes the whole table to a temporary file, flushes it to the disk and renames it
// over the old one, so a crash leaves either the old or the new file.
bool save() {
    Store& s = store();
    std::string text;
    for (const auto& [key, value] : s.values) text += key + (value ? "=true\n" : "=false\n");

    std::error_code ec;
    std::filesystem::create_directories(s.folder, ec);
    const std::string path = file_path();
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error(kTag, "cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    const bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    const int saved_errno = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        log::error(kTag, "cannot write " + path + ": " + std::strerror(ok ? errno : saved_errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed.
    const int dir = ::open(s.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// Keys become one line each: no separator or line break inside.
bool valid_key(const std::string& key) {
    return !key.empty() && key.find_first_of("=\r\n") == std::string::npos;
}

}  // namespace

void set_data_folder(const std::string& folder) {
    Store& s = store();
    s.folder = folder.empty() ? "." : folder;
    s.loaded = false;  // another folder holds another file
}

std::string file_path() { return (std::filesystem::path(store().folder) / kFileName).string(); }

bool get_bool(const std::string& key, bool default_value) {
    load();
    auto it = store().values.find(key);
    return it == store().values.end() ? default_value : it->second;
}

void set_bool(const std::string& key, bool value) {
    if (!valid_key(key)) {
        log::error(kTag, "invalid key \"" + key + "\" not stored");
        return;
    }
    load();
    store().values[key] = value;
    save();  // on failure the value still holds for this launch
}

void reset() {
    store().loaded = false;
    store().values.clear();
}

}  // namespace eng::store
