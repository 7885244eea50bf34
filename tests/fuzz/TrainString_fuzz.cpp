// The stored train string ("Train" + index): whatever a hand-edited or damaged store holds.
#include "FuzzInput.h"
#include "progress/TrainInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    TrainInfo train(1, 1, 5, "fuzz");
    const std::string text(fuzz::Text(data, size));
    if (train.LoadFromStr(text)) {
        // What reads back must write out in the one form and read back the same.
        TrainInfo again(1, 1, 5, "fuzz");
        if (!again.LoadFromStr(train.SaveInStr()) || again.SaveInStr() != train.SaveInStr()) __builtin_trap();
    }
    return 0;
}
