// The date and time of day.
#pragma once

#include <ctime>

namespace dos {

std::tm local_time();

// Seconds since a fixed moment.
std::time_t current_seconds();

}  // namespace dos
