/*
 * Reads a command line as pairs of an option and its value. ReadCommandLine offers each pair to
 * TakeDeviceOption first and, when that answers NotOurs, to the tool's own reader, so a tool
 * cannot take over a device option's name. Numbers pass through ParseCount, and the frame and
 * banner then add limits of their own. Values are stored as they are read: a repeated option
 * replaces the earlier value, and options before a bad one stay set.
 */
#include "tools/device_options.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

constexpr long long kMaxFrameSide = 16384;  // pixels
constexpr long long kMaxBanner = 100000;    // pixels

std::optional<eng::Size> parse_frame(std::string_view text) {
    // Splits at the first x: 1920x1080 gives 1920 and 1080, while in 1x2x3 the height part is 2x3,
    // which ParseCount refuses.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = ParseCount(text.substr(0, x));
    const auto h = ParseCount(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > kMaxFrameSide || *h > kMaxFrameSide) return std::nullopt;
    return eng::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

}  // namespace

std::optional<long long> ParseCount(std::string_view text) {
    // Twelve digits make at most 999999999999, so n cannot overflow. Empty text is refused here
    // because the loop would otherwise give 0 for it.
    if (text.empty() || text.size() > 12) return std::nullopt;
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string BadValue(std::string_view arg, std::string_view value) {
    return "bad value for " + std::string(arg) + ": '" + std::string(value) + "'";
}

OptionRead TakeDeviceOption(std::string_view arg, std::string_view value, eng::HostOptions& host, int& banner,
                            std::string& error) {
    const std::string bad = BadValue(arg, value);
    if (arg == "--frame") {
        const auto size = parse_frame(value);
        // The comma stores the message first; the value returned is Bad.
        if (!size) return error = bad, OptionRead::Bad;
        host.frame_size = *size;
    } else if (arg == "--banner") {
        const auto n = ParseCount(value);
        if (!n || *n > kMaxBanner) return error = bad, OptionRead::Bad;
        banner = static_cast<int>(*n);
    } else if (arg == "--seed") {
        const auto n = ParseCount(value);
        if (!n) return error = bad, OptionRead::Bad;
        host.seed = static_cast<uint64_t>(*n);
    } else if (arg == "--assets") {
        // With an error code, a path that cannot be looked up gives false instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_directory(std::string(value), ec)) {
            error = "the asset folder '" + std::string(value) + "' is not a folder";
            return OptionRead::Bad;
        }
        host.asset_folder = value;
    } else {
        return OptionRead::NotOurs;
    }
    return OptionRead::Taken;
}

std::optional<int> ReadCommandLine(int argc, char** argv, std::string_view tool, std::string_view usage,
                                   eng::HostOptions& host, int& banner, const ToolOption& own) {
    auto fail = [&](const std::string& why) {
        std::cerr << tool << ": " << why << "\n" << usage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Looked for only where an option is due: in "--seed --help" the second word is taken as
        // the seed's value and refused.
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        if (i + 1 >= argc) return fail(std::string(arg) + " needs a value (or is unknown)");
        const std::string_view value = argv[++i];
        std::string error;
        OptionRead read = TakeDeviceOption(arg, value, host, banner, error);
        if (read == OptionRead::NotOurs) read = own(arg, value, error);
        if (read == OptionRead::Bad) return fail(error);
        if (read == OptionRead::NotOurs) return fail("unknown option " + std::string(arg));
    }
    return std::nullopt;
}
