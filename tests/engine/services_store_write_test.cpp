// The store's writes leave the game thread: this test program's own fsync stands in
// front of the C library's and notes which thread flushes, and how long a flush takes
// (a phone's flash can take longer than a frame).
#include <dlfcn.h>

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "eng/store.h"
#include "services_fixture.h"

namespace {

struct FsyncRecord {
    std::mutex mutex;
    std::vector<std::thread::id> callers;
    std::chrono::milliseconds delay{0};
};

FsyncRecord& fsyncs() {
    static FsyncRecord r;
    return r;
}

}  // namespace

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(fsyncs().mutex);
        fsyncs().callers.push_back(std::this_thread::get_id());
        delay = fsyncs().delay;
    }
    std::this_thread::sleep_for(delay);
    return real(fd);
}

namespace {

namespace store = eng::store;
namespace fs = std::filesystem;

class ServicesStoreWrite : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        folder = assets / "data";
        store::set_data_folder(folder.string());
        std::lock_guard lock(fsyncs().mutex);
        fsyncs().callers.clear();
        fsyncs().delay = std::chrono::milliseconds(0);
    }
    void TearDown() override {
        set_fsync_delay(std::chrono::milliseconds(0));
        ServicesFixture::TearDown();
    }
    static void set_fsync_delay(std::chrono::milliseconds d) {
        std::lock_guard lock(fsyncs().mutex);
        fsyncs().delay = d;
    }
    static size_t fsyncs_on(std::thread::id thread, bool on) {
        std::lock_guard lock(fsyncs().mutex);
        size_t n = 0;
        for (auto id : fsyncs().callers) n += (id == thread) == on;
        return n;
    }
    std::string file_text() const {
        std::ifstream in(store::file_path());
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    fs::path folder;
};

TEST_F(ServicesStoreWrite, TheFrameThatWritesTakesNoFsync) {
    scene->schedule_once("write", [](float) { store::set_bool("FirstTimeRateUs", true); }, 0);
    frames(2);
    EXPECT_EQ(fsyncs_on(std::this_thread::get_id(), true), 0u) << "the game thread must not wait for the disk";
    store::flush();
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\n");
    EXPECT_GE(fsyncs_on(std::this_thread::get_id(), false), 1u) << "written and flushed, elsewhere";
}

TEST_F(ServicesStoreWrite, ManyWritesLandInOrderTheLastValueWinning) {
    set_fsync_delay(std::chrono::milliseconds(2));  // writes pile up behind a slow disk
    for (int i = 0; i < 200; ++i) {
        store::set_bool("Toggle", i % 2 == 0);
        store::set_bool("Key" + std::to_string(i % 3), i % 2 == 1);
    }
    store::flush();
    EXPECT_EQ(file_text(), "Key0=false\nKey1=true\nKey2=true\nToggle=false\n");  // i = 198, 199, 197, 199
    store::reset();
    EXPECT_FALSE(store::get_bool("Toggle", true));
}

// The system may end an app in the background at any moment, and a shut-down app is
// gone: both wait for the disk.
TEST_F(ServicesStoreWrite, NothingIsLostAtBackgroundOrShutdown) {
    set_fsync_delay(std::chrono::milliseconds(50));
    store::set_bool("FirstTimeRateUs", true);
    host->enter_background();
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\n") << "written when the background event returns";

    store::set_bool("Other", true);
    host.reset();
    EXPECT_EQ(file_text(), "FirstTimeRateUs=true\nOther=true\n") << "written when the host shuts down";
}

}  // namespace
