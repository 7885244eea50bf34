// The font atlas's smaller levels, brought up to date band by band: after any change of full-size
// rows, every level must read as if the whole chain had been made again from scratch.
#include "platform/gl/AtlasMips.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::AtlasMips;

namespace {

// A power of two, so that each level halves evenly: 32, 16, 8, 4, 2 and 1 make the six levels the
// tests count on.
constexpr int kSize = 64;

// The whole chain made again from `full`, level by level.
AtlasMips Rebuilt(const std::vector<uint8_t>& full) {
    AtlasMips mips(kSize);
    // The range is half open, so 0 to kSize covers each row and leaves nothing of the new object's
    // initial state.
    mips.Update(full.data(), 0, kSize);
    return mips;
}

void ExpectSameLevels(const AtlasMips& got, const AtlasMips& want, const std::string& name) {
    // Level 0 is the full-size picture, which the caller holds, so the comparison starts at 1.
    for (int level = 1; level <= want.levels(); ++level) {
        const int side = want.side(level);
        const std::vector<uint8_t> a(got.level(level), got.level(level) + side * side);
        const std::vector<uint8_t> b(want.level(level), want.level(level) + side * side);
        EXPECT_EQ(a, b) << name << ", level " << level;
    }
}

// Writes repeatable noise into rows first to end - 1; another seed gives other bytes, so a band
// that was not refreshed shows up. The top byte is used because the low bits of such a generator
// repeat soonest.
void Fill(std::vector<uint8_t>& full, int first, int end, uint32_t seed) {
    for (int y = first; y < end; ++y)
        for (int x = 0; x < kSize; ++x) {
            seed = seed * 1664525u + 1013904223u;
            full[static_cast<size_t>(y) * kSize + x] = static_cast<uint8_t>(seed >> 24);
        }
}

TEST(AtlasMips, HalvesAsTheGpuDoesAcrossThenDown) {
    // Texel 0 halves (1, 0 / 0, 0), texel 1 halves (0, 0 / 1, 3).
    std::vector<uint8_t> full(kSize * kSize, 0);
    full[0] = 1;
    full[kSize + 2] = 1;
    full[kSize + 3] = 3;
    AtlasMips mips(kSize);
    mips.Update(full.data(), 0, 2);
    // Across first, rounding up: (1, 0) gives 1 and (0, 0) gives 0, then down (1 + 0 + 1) / 2 = 1.
    // For texel 1 the rows give 0 and 2, then (0 + 2 + 1) / 2 = 1.
    EXPECT_EQ(mips.level(1)[0], 1) << "a plain rounded average of the four would be 0";
    EXPECT_EQ(mips.level(1)[1], 1) << "halving down first, then across, would give 2";
    EXPECT_EQ(mips.level(2)[0], 1);
    EXPECT_EQ(mips.levels(), 6);
    EXPECT_EQ(mips.side(6), 1);
}

TEST(AtlasMips, ABandUpdatedMatchesTheWholeChainMadeAgain) {
    struct Case {
        const char* name;
        int first, end;
    };
    for (const Case& c :
         {Case{"first row", 0, 1}, Case{"one odd row", 7, 8}, Case{"odd to odd", 5, 23},
          Case{"even to even", 16, 32}, Case{"last row", kSize - 1, kSize}, Case{"everything", 0, kSize}}) {
        std::vector<uint8_t> full(kSize * kSize, 0);
        Fill(full, 0, kSize, 1);
        AtlasMips mips = Rebuilt(full);
        Fill(full, c.first, c.end, 2);
        const auto changed = mips.Update(full.data(), c.first, c.end);
        ExpectSameLevels(mips, Rebuilt(full), c.name);
        ASSERT_EQ(changed.size(), 6u);
        // The start rounds down and the end up, as a half-covered pair still changes its row: 5 to
        // 23 becomes 2 to 12.
        EXPECT_EQ(changed[0].first, c.first / 2) << c.name;
        EXPECT_EQ(changed[0].end, (c.end + 1) / 2) << c.name;
        EXPECT_EQ(changed.back().first, 0) << c.name;
        EXPECT_EQ(changed.back().end, 1) << c.name;
    }
}

TEST(AtlasMips, NoRowsChangeNothing) {
    // Filled with 9 while the levels still hold 0, so an unwanted update would be seen.
    std::vector<uint8_t> full(kSize * kSize, 9);
    AtlasMips mips(kSize);
    for (const AtlasMips::Rows& rows : mips.Update(full.data(), 10, 10)) EXPECT_TRUE(rows.empty());
    EXPECT_EQ(mips.level(1)[0], 0) << "levels stay as they were until their rows are updated";
}

}  // namespace
