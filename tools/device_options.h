// The simulated device's command-line options, shared by the main run and the window:
// --frame WxH, --banner N, --seed N, --assets DIR.
#pragma once

#include <string>
#include <string_view>

#include "eng/host.h"

// What an option was to the device options.
enum class DeviceOption { NotOurs, Taken, Bad };

// Takes one of the device options with its value into `host` and `banner` (pixels); for
// a bad value, Bad with `error` saying why.
DeviceOption TakeDeviceOption(std::string_view arg, std::string_view value, eng::HostOptions& host, int& banner,
                              std::string& error);
