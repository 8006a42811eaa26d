// The scene core's messages for bad input and missing assets, on the engine's log.
#pragma once

#include <string>

namespace eng::core {

void warn(const std::string& tag, const std::string& text);

}  // namespace eng::core
