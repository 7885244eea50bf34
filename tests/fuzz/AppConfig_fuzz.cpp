// assets/config/app.json, the ads settings.
#include "FuzzInput.h"
#include "platform/ads/AdsConfig.h"

// Hands the raw bytes to the parser and ignores the result, so a rejected input passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    platform::AdsConfig::Parse(fuzz::Text(data, size), "fuzz");
    return 0;
}
