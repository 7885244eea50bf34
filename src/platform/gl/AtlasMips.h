#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// The smaller levels of a square 8-bit texture (a side of a power of two), kept on the CPU and
// brought up to date band by band: changing a few rows of the full-size level costs those rows on
// each level, not the whole chain. Each level halves the one above it the way a GPU's
// linear-filtered mipmap pass does: each pair across averaged and rounded half up, then the two
// rows' results likewise, so the levels match what glGenerateMipmap made texel for texel.
//
// Levels are zero until written; their memory is asked for zeroed and untouched pages stay out of
// the process's resident set.
class AtlasMips {
public:
    struct Rows {
        int first = 0;
        int end = 0;
        bool empty() const { return end <= first; }
    };

    explicit AtlasMips(int size);

    int size() const { return size_; }
    // Levels below the full-size one, down to 1 × 1.
    int levels() const { return static_cast<int>(levels_.size()); }
    // Level 1 is half the full size.
    const uint8_t* level(int level) const { return levels_[static_cast<size_t>(level - 1)].get(); }
    int side(int level) const { return size_ >> level; }
    // Recomputes what the full-size rows [first, end) of `full` (size × size) feed; returns, per level
    // from 1, the rows that changed.
    std::vector<Rows> Update(const uint8_t* full, int first, int end);

private:
    struct Free {
        void operator()(uint8_t* p) const;
    };

    int size_;
    std::vector<std::unique_ptr<uint8_t[], Free>> levels_;
};

}  // namespace platform
