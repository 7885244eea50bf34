#pragma once
#include <cstdint>

namespace Qor::Utils {

// Which time a ClockText shows.
enum class TypeTime : int32_t {
    local = 0,     // the device's local time
    internet = 1,  // the network time in UTC
    all = 2        // the network time in UTC and converted to local time
};

}  // namespace Qor::Utils
