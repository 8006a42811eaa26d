// Asset look-ups of the media services: a file counts as present when an asset folder
// is set and the file is in it. Without an asset folder (a headless run) nothing is
// looked for and nothing is reported.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "eng/log.h"
#include "eng/sprite.h"

namespace eng::assets {

// The full path of an asset that is present, else nullopt.
inline std::optional<std::string> find(const std::string& name) {
    const std::string& folder = Pictures::instance().asset_folder();
    if (folder.empty() || name.empty()) return std::nullopt;
    std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path.string();
}

// True when an asset folder is set but the file is not in it.
inline bool is_missing(const std::string& name) {
    return !Pictures::instance().asset_folder().empty() && !find(name);
}

// Logs `text` once per key (keys carry the asset folder, so a new folder reports anew).
inline void report_once(const std::string& tag, const std::string& key, const std::string& text) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        std::lock_guard lock(mutex);
        if (!reported.insert(Pictures::instance().asset_folder() + '\n' + key).second) return;
    }
    log::error(tag, text);
}

// The path of a media file to read, else nullopt: an empty name logs `unnamed`, a file not
// in the asset folder is reported once as "missing <what> <name>"; without an asset folder
// nothing is said.
inline std::optional<std::string> locate(const std::string& tag, const std::string& kind, const std::string& name,
                                         const std::string& what, const std::string& unnamed) {
    if (name.empty()) {
        log::error(tag, unnamed);
        return std::nullopt;
    }
    auto path = find(name);
    if (!path && is_missing(name)) report_once(tag, kind + ":" + name, "missing " + what + " " + name);
    return path;
}

}  // namespace eng::assets
