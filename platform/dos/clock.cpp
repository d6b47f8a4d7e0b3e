/*
 * Reads the system clock, as seconds or broken down into local date and time.
 */
#include "platform/dos/clock.h"

#include <time.h>

namespace dos {

std::tm local_time() {
    const std::time_t now = current_seconds();
    std::tm parts{};
    ::localtime_r(&now, &parts);
    return parts;
}

std::time_t current_seconds() {
    return std::time(nullptr);
}

}  // namespace dos
