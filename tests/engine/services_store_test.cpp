#include "services_fixture.h"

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
    EXPECT_EQ(count_log("store", "cannot write"), 1u);
    EXPECT_TRUE(store::get_bool("FirstTimeRateUs"));
}

}  // namespace
