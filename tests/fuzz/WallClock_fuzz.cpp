// The date-time text the daily reward and the reward wheel keep in the store.
#include "FuzzInput.h"
#include "services/Qor/Utils/WallClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Qor::Utils::WallClock;
    const auto parsed = WallClock::Parse(fuzz::Text(data, size));
    // Anything accepted is a real reading: it formats to the same text.
    if (parsed && WallClock::Format(*parsed) != fuzz::Text(data, size)) __builtin_trap();
    return 0;
}
