// A headless engine for the services' tests: a running scene on the 1024 x 768 design
// space of a 1920 x 1080 device, an asset folder of the test's own, and the log captured.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "eng/director.h"
#include "eng/host.h"
#include "eng/log.h"
#include "eng/node.h"

namespace services_test {

struct LogLine {
    eng::log::Priority priority;
    std::string tag, text;
};

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of its own: the tests run in parallel processes.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumbrisk_assets_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        assets = pattern;
        eng::HostOptions options;
        options.call_app_init = false;
        options.asset_folder = assets.string();
        host = std::make_unique<eng::Host>(options);
        eng::director().view()->set_design_resolution({1024, 768}, eng::ResolutionPolicy::ExactFit);
        scene = eng::Scene::create();
        eng::director().run_with_scene(scene);
        eng::log::set_echo(false);
        eng::log::set_sink([this](eng::log::Priority p, const std::string& tag, const std::string& text) {
            lines.push_back({p, tag, text});
        });
    }
    void TearDown() override {
        eng::log::set_sink(nullptr);
        eng::log::set_echo(true);
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
    }

    void write_asset(const std::string& name, const std::string& text) {
        std::ofstream(assets / name, std::ios::binary) << text;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->step();
    }
    // Log lines of a tag that contain a piece of text.
    size_t count_log(const std::string& tag, const std::string& piece) const {
        size_t n = 0;
        for (const LogLine& l : lines)
            if (l.tag == tag && l.text.find(piece) != std::string::npos) ++n;
        return n;
    }

    std::filesystem::path assets;
    std::unique_ptr<eng::Host> host;
    std::shared_ptr<eng::Scene> scene;
    std::vector<LogLine> lines;
};

}  // namespace services_test
