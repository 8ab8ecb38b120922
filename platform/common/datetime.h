#pragma once
#include <ctime>
#include <string>

namespace plat::common {
// "%d %b %Y" with English month abbreviations whatever the locale.
std::string FormatDate(std::time_t when);
// "%H:%M:%S".
std::string FormatTime(std::time_t when);
}  // namespace plat::common
