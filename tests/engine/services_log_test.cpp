/*
 * Checks the log's two outlets, standard error and an optional sink, with no engine running. Sink
 * and echo are settings of the whole process, so the tests that change them put them back at their
 * end; the tests that read standard error need echo to be on.
 */
#include <gtest/gtest.h>

#include "eng/log.h"

namespace {

using eng::log::Priority;

TEST(ServicesLog, WritesPriorityTagAndTextToStandardError) {
    const struct {
        Priority priority;
        const char* expected;
    } cases[] = {
        {Priority::Verbose, "V/main: hello\n"},
        {Priority::Debug, "D/main: hello\n"},
        {Priority::Info, "I/main: hello\n"},
        {Priority::Warn, "W/main: hello\n"},
        {Priority::Error, "E/main: hello\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // GoogleTest allows one capture of stderr at a time, so each one is closed by
        // GetCapturedStderr before the next row opens another.
        testing::internal::CaptureStderr();
        eng::log::write(c.priority, "main", "hello");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
}

TEST(ServicesLog, TextIsNeverReadAsAFormat) {
    // A text with % signs must come out as it is, not be expanded.
    testing::internal::CaptureStderr();
    // Used as a printf format, this text would make %s, %d and %n look for arguments that were
    // never passed, which is undefined behaviour.
    eng::log::debug("main", "100 %s %d %n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: 100 %s %d %n\n");
}

TEST(ServicesLog, SinkSeesEveryLineAndEchoCanBeTurnedOff) {
    std::vector<std::string> seen;
    eng::log::set_sink([&](Priority, const std::string& tag, const std::string& text) { seen.push_back(tag + "|" + text); });
    eng::log::set_echo(false);
    testing::internal::CaptureStderr();
    eng::log::warn("store", "one");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    eng::log::set_echo(true);
    testing::internal::CaptureStderr();
    eng::log::error("audio", "two");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "E/audio: two\n");

    eng::log::set_sink(nullptr);
    eng::log::info("x", "three");  // back to stderr only
    // "one" came with echo off and "two" with it on, so the sink does not depend on echo; "three"
    // is absent because the sink was gone by then.
    EXPECT_EQ(seen, (std::vector<std::string>{"store|one", "audio|two"}));
}

TEST(ServicesLog, SinkMayLogAgain) {
    // A sink that writes to the log itself must not deadlock or recurse without end.
    int depth = 0;
    eng::log::set_echo(false);
    eng::log::set_sink([&](Priority, const std::string&, const std::string&) {
        // Only the first call logs again: it sees depth 0, and the inner line finds 1 and stops
        // there. The final depth of 2 shows that the inner line reached the sink too and was not
        // dropped.
        if (depth++ == 0) eng::log::info("inner", "again");
    });
    eng::log::info("outer", "first");
    eng::log::set_sink(nullptr);
    eng::log::set_echo(true);
    EXPECT_EQ(depth, 2);
}

}  // namespace
