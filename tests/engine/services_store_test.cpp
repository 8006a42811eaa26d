#include "services_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "eng/store.h"

namespace {

namespace store = eng::store;
namespace fs = std::filesystem;
using services_test::ServicesFixture;

class ServicesStore : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        folder = assets / "data";
        store::set_data_folder(folder.string());
    }
    std::string file_text() const {
        store::flush();
        std::ifstream in(store::file_path());
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void write_file(const std::string& text) {
        fs::create_directories(folder);
        std::ofstream(store::file_path(), std::ios::binary) << text;
    }
    fs::path folder;
};

TEST_F(ServicesStore, SecondLaunchReadsWhatTheFirstStored) {
    EXPECT_FALSE(store::get_bool("FirstTimeRateUs"));  // first launch: defaults, no file
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs", true));
    EXPECT_TRUE(lines.empty()) << "a missing file is a first launch, not a fault";
    store::set_bool("FirstTimeRateUs", true);
    store::set_bool("Other", false);
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\nOther=false\n");

    store::reset();  // the second launch
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
    EXPECT_FALSE(store::get_bool("Other", true));
    EXPECT_FALSE(fs::exists(store::file_path() + ".tmp")) << "no temporary file left behind";
}

TEST_F(ServicesStore, CorruptFileReadsAsDefaultsWithOneWarningAndTheNextWriteRepairs) {
    const char* corrupt[] = {
        "FirstTimeRateUs=tr\x01ue\n",  // garbage value
        "FirstTimeRateUs\n",           // no separator
        "=true\n",                     // no key
        "\x89PNG\r\n\x1a\n",           // not text at all
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        lines.clear();
        write_file(text);
        store::reset();
        EXPECT_TRUE(store::get_bool("FirstTimeRateUs", true));
        EXPECT_FALSE(store::get_bool("FirstTimeRateUs", false));
        EXPECT_EQ(count_log("store", "corrupt"), 1u) << "one warning, not one per read";
        store::set_bool("FirstTimeRateUs", true);
        EXPECT_EQ(file_text(), "FirstTimeRateUs=true\n");
        store::reset();
        EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
    }
}

TEST_F(ServicesStore, CrashBeforeTheRenameKeepsTheOldValue) {
    store::set_bool("FirstTimeRateUs", true);
    store::flush();  // the write has landed before the crash of the next one
    // A write that died half-way leaves only its temporary file.
    std::ofstream(store::file_path() + ".tmp") << "FirstTimeRateUs=fa";
    store::reset();
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
    store::set_bool("FirstTimeRateUs", false);
    store::reset();
    EXPECT_FALSE(store::get_bool("FirstTimeRateUs", true));
}

TEST_F(ServicesStore, InvalidKeysAreRefused) {
    for (const char* key : {"", "a=b", "line\nbreak"}) {
        SCOPED_TRACE(key);
        store::set_bool(key, true);
    }
    EXPECT_EQ(count_log("store", "invalid key"), 3u);
    store::reset();
    EXPECT_FALSE(store::get_bool("a"));
    EXPECT_FALSE(fs::exists(store::file_path())) << "a refused key must not write a line that reads back wrong";
}

TEST_F(ServicesStore, UnwritableFolderKeepsTheValueForThisLaunch) {
    // A data folder that cannot be made: its parent is a file.
    std::ofstream(assets / "plain_file") << "x";
    store::set_data_folder((assets / "plain_file" / "data").string());
    store::set_bool("FirstTimeRateUs", true);
    store::flush();
    EXPECT_EQ(count_log("store", "cannot write"), 1u);
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
}

// A settings.txt that is not a file: the player's choices hold for the launch, one
// warning says why nothing is saved, and whatever stands there is left as it was.
struct HostileFile {
    const char* name;  // the fault the row catches
    std::function<void(const fs::path& file)> make;
    std::function<bool(const fs::path& file)> still_there;
};

class ServicesStoreHostile : public ServicesStore, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(ServicesStoreHostile, IsReportedOnceValuesHoldAndNothingIsWritten) {
    const fs::path file = store::file_path();
    fs::create_directories(folder);
    GetParam().make(file);
    store::reset();
    EXPECT_FALSE(store::get_bool("FirstTimeRateUs"));
    store::set_bool("FirstTimeRateUs", true);
    store::set_bool("Other", true);
    store::flush();
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs")) << "the value must hold for this launch";
    EXPECT_TRUE(store::get_bool("Other"));
    EXPECT_EQ(count_log("store", "not a regular file"), 1u) << "reported once, not silent and not every write";
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_TRUE(GetParam().still_there(file));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

bool IsFolder(const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }

INSTANTIATE_TEST_SUITE_P(
    Table, ServicesStoreHostile,
    ::testing::Values(
        HostileFile{"folder_in_its_place", [](const fs::path& f) { fs::create_directories(f / "inside"); }, IsFolder},
        HostileFile{"empty_folder_in_its_place", [](const fs::path& f) { fs::create_directories(f); }, IsFolder},
        // A read of a pipe would wait for a writer that never comes.
        HostileFile{"pipe_in_its_place", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                    [](const fs::path& f) { return fs::is_fifo(fs::symlink_status(f)); }},
        HostileFile{"link_to_a_folder",
                    [](const fs::path& f) {
                        fs::create_directories(f.parent_path() / "elsewhere");
                        fs::create_directory_symlink(f.parent_path() / "elsewhere", f);
                    },
                    [](const fs::path& f) { return fs::is_symlink(fs::symlink_status(f)) && fs::is_directory(f); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses up every file descriptor the process may open, until destroyed.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit low = saved_;
        low.rlim_cur = std::min<rlim_t>(saved_.rlim_cur, kLimit);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(fd);
    }
    ~NoDescriptorsLeft() {
        for (int fd : taken_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &saved_);
    }

private:
    static constexpr rlim_t kLimit = 256;
    rlimit saved_{};
    std::vector<int> taken_;
};

// A read that fails for a passing reason is no empty store: writing then would replace a
// good file and lose every key but the one set.
TEST_F(ServicesStore, AFileThatCannotBeReadForAMomentIsNeverReplaced) {
    write_file("FirstTimeRateUs=true\nSound=false\n");
    store::reset();
    {
        NoDescriptorsLeft exhausted;
        EXPECT_FALSE(store::get_bool("FirstTimeRateUs")) << "unread: defaults for now";
        store::set_bool("Music", true);
        store::flush();
    }
    EXPECT_EQ(count_log("store", "cannot read"), 2u) << "the read, then the read again before the write";
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\nSound=false\n") << "a still unreadable file is left alone";
    EXPECT_TRUE(store::get_bool("Music")) << "the value holds for this launch";

    store::set_bool("Rated", true);  // readable again: read first, then write the lot
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\nMusic=true\nRated=true\nSound=false\n");
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
}

}  // namespace
