/*
 * Keeps a chain of halved levels on the CPU and refreshes just the rows a change reaches. Update
 * walks down from the full-size image, each level reading the one just refreshed above it, so the
 * order of levels matters and rows outside the band keep their values from earlier calls.
 */
#include "platform/gl/AtlasMips.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace platform {

void AtlasMips::Free::operator()(uint8_t* p) const {
    std::free(p);
}

AtlasMips::AtlasMips(int size) : size_(size) {
    for (int side = size / 2; side >= 1; side /= 2) {
        // calloc: fresh pages come zeroed from the system and are not touched here.
        auto* memory = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(side) * side, 1));
        if (!memory) throw std::bad_alloc();
        levels_.emplace_back(memory);
    }
}

std::vector<AtlasMips::Rows> AtlasMips::Update(const uint8_t* full, int first, int end) {
    std::vector<Rows> changed;
    first = std::max(first, 0);
    end = std::min(end, size_);
    const uint8_t* above = full;
    for (int level = 1; level <= levels(); ++level) {
        const int side = this->side(level);
        const int above_side = side * 2;
        // A row here is made of two rows above: a change to either changes it.
        if (end > first) {
            // Start rounds down and end rounds up, so a half-covered pair still counts: rows [5,
            // 7) become [2, 4), then [1, 2), then [0, 1).
            first /= 2;
            end = (end + 1) / 2;
        } else {
            first = end = 0;
        }
        uint8_t* out = levels_[static_cast<size_t>(level - 1)].get();
        for (int y = first; y < end; ++y) {
            const uint8_t* a = above + static_cast<size_t>(2 * y) * above_side;
            const uint8_t* b = a + above_side;
            uint8_t* row = out + static_cast<size_t>(y) * side;
            for (int x = 0; x < side; ++x) {
                // Rounding happens at each stage, not once over four texels: 0, 1 above 0, 0 gives
                // 1 and 0, then 1, where a single rounded average would give 0.
                const int top = (a[2 * x] + a[2 * x + 1] + 1) / 2;
                const int bottom = (b[2 * x] + b[2 * x + 1] + 1) / 2;
                row[x] = static_cast<uint8_t>((top + bottom + 1) / 2);
            }
        }
        changed.push_back({first, end});
        above = out;
    }
    return changed;
}

}  // namespace platform
