// The snapshot writer of a build without the renderer (the phone's CPU, whose drawing
// library is not on this machine): every run is a run without pictures.
#include "tools/snapshot_writer.h"

struct SnapshotWriter::Canvas {};

std::unique_ptr<SnapshotWriter> SnapshotWriter::open(SnapshotSettings settings, std::string& error) {
    error = "this build draws no pictures: it was built without the renderer (snapshots of '" + settings.folder +
            "' not taken)";
    return nullptr;
}

SnapshotWriter::SnapshotWriter(SnapshotSettings settings) : settings_(std::move(settings)) {}
SnapshotWriter::~SnapshotWriter() = default;
std::string SnapshotWriter::take(double, const std::string&, const std::string&) { return ""; }
bool SnapshotWriter::finish() { return false; }
