// The command line of the main run, the window and the touch trials: one loop for all,
// which takes the simulated device's options (--frame WxH, --banner N, --seed N, --assets
// DIR), --help, and hands each other option with its value to the tool.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "eng/host.h"

// What an option was to the one who read it.
enum class OptionRead { NotOurs, Taken, Bad };

// Takes one of the device options with its value into `host` and `banner` (pixels); for
// a bad value, Bad with `error` saying why.
OptionRead TakeDeviceOption(std::string_view arg, std::string_view value, eng::HostOptions& host, int& banner,
                            std::string& error);

// A whole number of at most 12 digits, nothing before or after it.
std::optional<long long> ParseCount(std::string_view text);

// The message for a value an option cannot take.
std::string BadValue(std::string_view arg, std::string_view value);

// A tool's own option with its value; Bad with `error` saying why.
using ToolOption = std::function<OptionRead(std::string_view arg, std::string_view value, std::string& error)>;

// Reads argv as options, each with a value: the device options into `host` and `banner`,
// the rest through `own`. nullopt when all were read; else the tool's exit code: 0 after
// --help or -h printed `usage` on standard output, 2 after an option without a value, a
// bad value or an unknown option printed why (after the tool's name) and `usage` on
// standard error.
std::optional<int> ReadCommandLine(int argc, char** argv, std::string_view tool, std::string_view usage,
                                   eng::HostOptions& host, int& banner, const ToolOption& own);
