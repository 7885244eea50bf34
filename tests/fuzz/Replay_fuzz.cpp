// A replay file is outside input: a bad one is a ReplayError, never anything else, and one that reads
// writes back to what it read. Each input is tried as it is and sealed with its right check sum, so
// the search reaches past the check sum into the header and the actions.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "sim/Replay.h"

namespace {

void Try(std::string_view bytes) {
    try {
        const Replay replay = Replay::Decode(bytes);
        if (Replay::Decode(replay.Encode()).actions != replay.actions) std::abort();
    } catch (const ReplayError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view bytes = fuzz::Text(data, size);
    Try(bytes);
    if (bytes.size() >= 8) Try(Replay::Sealed(std::string(bytes.substr(0, bytes.size() - 8))));
    return 0;
}
