// The main run on each approved device must write exactly the approved transcript: what
// is drawn at every screen and step, every sound played and stopped, every touch, ad and
// host call and log line. A difference fails with the first differing lines and the step
// they fall in; ./scripts/approve.sh takes the new transcripts once the differences are
// read and meant.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kApproved = LUMBRISK_APPROVED_DIR;

struct Device {
    std::string name;  // the approved copy is <name>.txt
    std::string args;  // the main run's arguments
};
void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }

// The device list that approve.sh reads too.
std::vector<Device> ReadDevices() {
    std::vector<Device> out;
    std::ifstream in(kApproved / "devices.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        out.push_back({line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1)});
    }
    return out;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Transcript lines: "%8.2f s" time, two spaces, the kind padded to 10, a space, the text.
constexpr size_t kKindColumn = 12;
bool IsKind(const std::string& line, const std::string& kind) {
    return line.size() > kKindColumn + kind.size() && line.compare(kKindColumn, kind.size(), kind) == 0 &&
           line[kKindColumn + kind.size()] == ' ';
}

// The last line of that kind at or before `index`, or "(none)".
std::string LastOfKind(const std::vector<std::string>& lines, size_t index, const std::string& kind) {
    for (size_t i = std::min(index + 1, lines.size()); i-- > 0;)
        if (IsKind(lines[i], kind)) return lines[i];
    return "(none)";
}

// Where two transcripts part, readably: the step and screen of the first differing line,
// then a few lines of each from there.
std::string DescribeDifference(const std::vector<std::string>& approved, const std::vector<std::string>& run,
                               size_t first, const std::filesystem::path& approved_path,
                               const std::filesystem::path& run_path) {
    constexpr size_t kShown = 8;
    std::ostringstream out;
    out << "the main run differs from " << approved_path.string() << " from line " << first + 1 << " on ("
        << approved.size() << " lines approved, " << run.size() << " run)\n";
    out << "  in the step: " << LastOfKind(approved, first, "step") << "\n";
    out << "  on screen:   " << LastOfKind(approved, first, "screen") << "\n";
    const bool node_line = first < approved.size() && approved[first].starts_with("    ");
    if (node_line) out << "  in the scene: " << LastOfKind(approved, first, "scene") << "\n";
    out << "approved:\n";
    for (size_t i = first; i < std::min(approved.size(), first + kShown); ++i) out << "  " << i + 1 << ": " << approved[i] << "\n";
    if (first >= approved.size()) out << "  (ends here)\n";
    out << "run:\n";
    for (size_t i = first; i < std::min(run.size(), first + kShown); ++i) out << "  " << i + 1 << ": " << run[i] << "\n";
    if (first >= run.size()) out << "  (ends here)\n";
    out << "all of it: diff " << approved_path.string() << " " << run_path.string() << "\n"
        << "when every difference is meant: ./scripts/approve.sh, and say in the commit what they show and why\n";
    return out.str();
}

class ApprovedTranscript : public ::testing::TestWithParam<Device> {};

TEST_P(ApprovedTranscript, MainRunWritesTheApprovedCopy) {
    const Device& device = GetParam();
    const std::filesystem::path approved_path = kApproved / (device.name + ".txt");
    ASSERT_TRUE(std::filesystem::exists(approved_path)) << approved_path << " is missing: ./scripts/approve.sh";
    // Kept in the build folder so the whole difference can be read after a failure.
    const std::filesystem::path run_path = std::filesystem::path(LUMBRISK_RUN_OUTPUT_DIR) / (device.name + ".run.txt");
    const std::string command = std::string(LUMBRISK_RUN_PATH) + " " + device.args + " --transcript " +
                                run_path.string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the main run failed: " << command;

    const auto approved = ReadLines(approved_path);
    const auto run = ReadLines(run_path);
    const auto parted = std::mismatch(approved.begin(), approved.end(), run.begin(), run.end());
    if (parted.first == approved.end() && parted.second == run.end()) return;
    const size_t first = size_t(parted.first - approved.begin());
    ADD_FAILURE() << DescribeDifference(approved, run, first, approved_path, run_path);
}

INSTANTIATE_TEST_SUITE_P(Devices, ApprovedTranscript, ::testing::ValuesIn(ReadDevices()),
                         [](const ::testing::TestParamInfo<Device>& info) { return info.param.name; });

}  // namespace
