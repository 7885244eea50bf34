// metro-sim's scenario file: a bad one is a ScenarioError (exit 2), never anything else.
#include "FuzzInput.h"
#include "sim/Scenario.h"
#include "sim/ScenarioError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    try {
        Scenario::Parse(fuzz::Text(data, size));
    } catch (const ScenarioError&) {
    }
    return 0;
}
