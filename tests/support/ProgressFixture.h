#pragma once
#include "progress/StaticData.h"
#include "support/WorldFixture.h"

// A new player's progress: the test's own world starts with StaticData as a new process has it and
// an empty in-memory settings store, so nothing a test changes reaches the next one.
class ProgressTest : public WorldTest {
protected:
    // Reads the progress back from the store, as the next start of the game does; the store stays.
    static void StartNewProcess() {
        StaticData::Reset();
        StaticData::Init();
    }
};
