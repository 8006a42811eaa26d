// Pictures of a run: a PNG of the device frame at each moment asked for, named by its
// place in the run, simulated time, screen and step, and an index.html showing them in
// order with their captions (time, screen, step, the sounds of the last second).
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SnapshotSettings {
    std::string folder;
    std::string asset_folder;  // empty: placeholders
    int banner_height = 0;     // the simulated ad banner, device pixels
};

class SnapshotWriter {
public:
    ~SnapshotWriter();

    // Makes the folder; null (and `error` says why) when it cannot be made, or when this
    // build draws no pictures (the phone's CPU has no drawing library here).
    static std::unique_ptr<SnapshotWriter> open(SnapshotSettings settings, std::string& error);

    // Draws the running scene as it is now. Returns the file name written, "" on failure.
    std::string take(double time, const std::string& screen, const std::string& step);
    // Writes index.html; false when it cannot be written.
    bool finish();
    int written() const { return int(shots_.size()); }
    const std::string& folder() const { return settings_.folder; }

private:
    explicit SnapshotWriter(SnapshotSettings settings);
    struct Shot {
        std::string file, screen, step, sounds;
        double time;
    };
    struct Canvas;  // the renderer and its picture, kept out of this header
    SnapshotSettings settings_;
    std::unique_ptr<Canvas> canvas_;
    std::vector<Shot> shots_;
};
