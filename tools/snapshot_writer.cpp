/*
 * Draws the director's current scene with the simulated banner into an image, saves it as a PNG
 * and remembers its caption for an index page. open makes the folder before a writer exists, take
 * adds a shot for each picture it could write, and finish turns the shots into the page, so it
 * belongs after the last take.
 */
#include "tools/snapshot_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "eng/audio.h"
#include "eng/director.h"
#include "render/renderer.h"
#include "tools/ad_overlays.h"

struct SnapshotWriter::Canvas {
    explicit Canvas(const std::string& asset_folder) : renderer(render::Settings{.asset_folder = asset_folder}) {}
    render::Renderer renderer;
    render::Image image;
};

namespace {

constexpr double kSoundWindow = 1.0;  // seconds of sounds in a caption
constexpr size_t kNamePartLength = 40;  // characters of screen and step in a file name
constexpr int kIndexPictureWidth = 960;  // pixels, in the index page

// Lower-case letters and digits, runs of anything else as one '-'.
std::string file_part(const std::string& text) {
    // "Level 12: Start!" gives "level-12-start", and text without an ASCII letter or digit gives
    // "none". A separator is never put first, and one left at the end by the length cut is
    // removed.
    std::string out;
    for (char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (keep || upper)
            out += upper ? char(c - 'A' + 'a') : c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
        if (out.size() >= kNamePartLength) break;
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "none" : out;
}

std::string html(const std::string& text) {
    std::string out;
    // Each character is replaced once, in a single pass, so the ampersand of an added entity is
    // not escaped again.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The sounds started in the last second before `time`, in play order.
std::string recent_sounds(double time) {
    std::string out;
    // The window is open at its start: at time 12.5 a sound started at 11.5 is left out and one
    // started at 12.5 is in.
    for (const auto& s : eng::audio::history())
        if (s.started_at > time - kSoundWindow && s.started_at <= time)
            out += (out.empty() ? "" : ", ") + s.file + (s.loop ? " (loop)" : "");
    return out;
}

}  // namespace

std::unique_ptr<SnapshotWriter> SnapshotWriter::open(SnapshotSettings settings, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(settings.folder, ec);
    if (ec || !std::filesystem::is_directory(settings.folder, ec)) {
        error = "cannot make the snapshot folder '" + settings.folder + "'";
        return nullptr;
    }
    return std::unique_ptr<SnapshotWriter>(new SnapshotWriter(std::move(settings)));
}

// settings_ is declared before canvas_, so it is filled first; the canvas has to read the member,
// since the parameter has been moved from.
SnapshotWriter::SnapshotWriter(SnapshotSettings settings)
    : settings_(std::move(settings)),
      canvas_(std::make_unique<Canvas>(settings_.asset_folder)) {}

// Defined here because destroying canvas_ needs the full Canvas, which the header only declares.
SnapshotWriter::~SnapshotWriter() = default;

std::string SnapshotWriter::take(double time, const std::string& screen, const std::string& step) {
    const eng::Director& director = eng::director();
    const eng::Size frame = director.view() ? director.view()->frame_size() : director.frame_size();
    canvas_->renderer.draw(director, AdOverlays(frame, settings_.banner_height), canvas_->image);
    char name[64];
    // The third shot, at 12.5 seconds, starts with "0003_00012.500s_"; the zero padding makes up
    // to 9999 names sort in run order.
    std::snprintf(name, sizeof name, "%04d_%09.3fs_", int(shots_.size()) + 1, time);
    const std::string file = std::string(name) + file_part(screen) + "_" + file_part(step) + ".png";
    if (!canvas_->image.write_png((std::filesystem::path(settings_.folder) / file).string())) return "";
    // Recorded only once the PNG is written, so a failed shot gets no index entry and its number
    // goes to the next one.
    shots_.push_back({file, screen, step, recent_sounds(time), time});
    return file;
}

bool SnapshotWriter::finish() {
    std::ofstream out(std::filesystem::path(settings_.folder) / "index.html");
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Lumbrisk run</title>\n"
           "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{margin:1em 0}"
           "img{width:"
        << kIndexPictureWidth
        << "px;border:1px solid #555}figcaption{font-size:14px}</style></head><body>\n"
           "<h1>Lumbrisk run: "
        << shots_.size() << " pictures</h1>\n";
    for (const Shot& s : shots_) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f s", s.time);
        // The bare file name works as the source because index.html lies in the same folder as the
        // pictures.
        out << "<figure><img loading=\"lazy\" src=\"" << html(s.file) << "\" alt=\"" << html(s.screen)
            << "\"><figcaption><b>" << time << "</b> &middot; " << html(s.screen) << " &middot; " << html(s.step)
            << " &middot; sounds: " << (s.sounds.empty() ? "none" : html(s.sounds)) << "</figcaption></figure>\n";
    }
    out << "</body></html>\n";
    return bool(out);
}
