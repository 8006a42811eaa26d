#include "eng/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "eng/log.h"

namespace eng::store {
namespace {

constexpr const char* kTag = "store";
constexpr const char* kFileName = "settings.txt";

using Table = std::map<std::string, bool>;

// What the first read of a launch found.
enum class FileState {
    Writable,    // read, missing or corrupt: a write may replace it
    Unreadable,  // failed for a passing reason: read again before writing
    NotRegular,  // a folder, a pipe...: never written this launch
};

struct Store {
    std::string folder = ".";
    bool loaded = false;
    FileState state = FileState::Writable;
    bool reported_unsaved = false;  // "not saved" said once per launch
    Table values;
};

Store& store() {
    static Store s;
    return s;
}

std::string path_in(const std::string& folder) { return (std::filesystem::path(folder) / kFileName).string(); }

// One "key=true" or "key=false" per line; anything else makes the whole file corrupt.
std::optional<Table> parse(const std::string& text) {
    Table out;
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

struct ReadResult {
    enum Kind { Missing, Read, Corrupt, Unreadable, NotRegular } kind;
    Table table;
    std::string why;  // errno text of a failure
};

ReadResult read_file(const std::string& path) {
    // Non-blocking, so that a pipe in the file's place cannot stall the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a data folder not made yet (or a file in its place, which
        // the write reports).
        if (errno == ENOENT || errno == ENOTDIR) return {ReadResult::Missing, {}, {}};
        return {ReadResult::Unreadable, {}, std::strerror(errno)};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int saved = errno;
        ::close(fd);
        return {ReadResult::Unreadable, {}, std::strerror(saved)};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {ReadResult::NotRegular, {}, {}};
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int saved = errno;
            ::close(fd);
            return {ReadResult::Unreadable, {}, std::strerror(saved)};
        }
        if (n == 0) break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    auto parsed = parse(text);
    if (!parsed) return {ReadResult::Corrupt, {}, {}};
    return {ReadResult::Read, std::move(*parsed), {}};
}

void load() {
    Store& s = store();
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    s.state = FileState::Writable;
    s.reported_unsaved = false;
    ReadResult r = read_file(file_path());
    switch (r.kind) {
    case ReadResult::Missing: break;  // a first launch: all defaults
    case ReadResult::Read: s.values = std::move(r.table); break;
    case ReadResult::Corrupt:
        log::warn(kTag, "corrupt " + file_path() + "; using defaults until the next write");
        break;
    case ReadResult::Unreadable:
        s.state = FileState::Unreadable;
        log::warn(kTag, "cannot read " + file_path() + " (" + r.why + "); using defaults, and the file is read again before any write");
        break;
    case ReadResult::NotRegular:
        s.state = FileState::NotRegular;
        log::warn(kTag, file_path() + " is not a regular file; values hold for this launch only and nothing is saved");
        break;
    }
}

// Before the first write to a file that could not be read: read it again, under what was
// set since. False while it still cannot be read (the file is then left alone).
bool reread_before_write() {
    Store& s = store();
    ReadResult r = read_file(file_path());
    if (r.kind == ReadResult::Unreadable || r.kind == ReadResult::NotRegular) return false;
    s.state = FileState::Writable;
    if (r.kind == ReadResult::Read) {
        for (const auto& [key, value] : s.values) r.table[key] = value;  // this launch's values win
        s.values = std::move(r.table);
    }
    return true;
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
void write_file(const std::string& folder, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string path = path_in(folder);
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error(kTag, "cannot write " + temp + ": " + std::strerror(errno));
        return;
    }
    const bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    const int saved_errno = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        log::error(kTag, "cannot write " + path + ": " + std::strerror(ok ? errno : saved_errno));
        ::unlink(temp.c_str());
        return;
    }
    // The rename itself is durable only once the folder is flushed.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The writing thread: takes whole tables in the order they were set; a table waiting
// behind a newer one for the same folder is replaced by it, as the newer holds all its
// keys.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();  // writes what is still queued first
    }

    void write(const std::string& folder, std::string text) {
        {
            std::lock_guard lock(mutex_);
            ++asked_;
            if (!queue_.empty() && queue_.back().folder == folder) {
                queue_.back().text = std::move(text);
                queue_.back().generation = asked_;
            } else {
                queue_.push_back({folder, std::move(text), asked_});
            }
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    void flush() {
        std::unique_lock lock(mutex_);
        const unsigned long long target = asked_;
        done_.wait(lock, [&] { return written_ >= target; });
    }

private:
    struct Job {
        std::string folder, text;
        unsigned long long generation;  // the last write this job holds
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            write_file(job.folder, job.text);
            lock.lock();
            written_ = job.generation;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    unsigned long long asked_ = 0, written_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& writer() {
    static Writer w;
    return w;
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

std::string file_path() { return path_in(store().folder); }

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
    Store& s = store();
    s.values[key] = value;  // holds for this launch whatever the disk does
    if (s.state == FileState::NotRegular) return;  // said at the read
    if (s.state == FileState::Unreadable && !reread_before_write()) {
        if (!s.reported_unsaved)
            log::warn(kTag, "still cannot read " + file_path() + "; it is left alone and \"" + key + "\" is not saved");
        s.reported_unsaved = true;
        return;
    }
    std::string text;
    for (const auto& [k, v] : s.values) text += k + (v ? "=true\n" : "=false\n");
    writer().write(s.folder, std::move(text));
}

void flush() { writer().flush(); }

void reset() {
    flush();
    store().loaded = false;
    store().values.clear();
}

}  // namespace eng::store
