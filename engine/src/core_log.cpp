/*
 * Passes tag and text unchanged to log::warn, keeping eng/log.h out of core_log.h.
 */
#include "core_log.h"

#include "eng/log.h"

namespace eng::core {

void warn(const std::string& tag, const std::string& text) { log::warn(tag, text); }

}  // namespace eng::core
