// The filter shapes the sounds are carved with: each passes its band and holds back the rest.
#include "content/sounds/Biquad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Runs sines through low-pass, high-pass and band-pass filters and checks the output-to-input
// level ratio against bounds. Each table row pairs a filter with one frequency inside or outside
// its band, and the test loop hands both to the gain measurement.
constexpr int kRate = 44100;

// Steady-state gain for a sine at `hz`, measured after the filter has settled.
double GainAt(Biquad filter, double hz) {
    double in = 0.0, out = 0.0;
    for (int i = 0; i < kRate / 2; ++i) {
        const auto x = static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
        const float y = filter.Process(x);
        // Skips the first 11025 samples so the start-up transient stays out of both sums. The
        // 11025 left hold 25 whole cycles at 100 Hz.
        if (i < kRate / 4) continue;
        in += static_cast<double>(x) * x;
        out += static_cast<double>(y) * y;
    }
    // Both sums cover the same samples, so the count cancels and this is the RMS ratio.
    return std::sqrt(out / in);
}

struct GainCase {
    const char* shape;
    Biquad filter;
    double hz;
    double min_gain;
    double max_gain;
};

TEST(Biquad, PassesItsBandAndHoldsBackTheRest) {
    const GainCase cases[] = {
        {"low-pass 1 kHz", Biquad::LowPass(1000.0, 0.7, kRate), 100.0, 0.95, 1.05},
        {"low-pass 1 kHz", Biquad::LowPass(1000.0, 0.7, kRate), 10000.0, 0.0, 0.02},
        {"high-pass 1 kHz", Biquad::HighPass(1000.0, 0.7, kRate), 100.0, 0.0, 0.02},
        {"high-pass 1 kHz", Biquad::HighPass(1000.0, 0.7, kRate), 10000.0, 0.95, 1.05},
        {"band-pass 1 kHz", Biquad::BandPass(1000.0, 2.0, kRate), 1000.0, 0.95, 1.05},
        {"band-pass 1 kHz", Biquad::BandPass(1000.0, 2.0, kRate), 100.0, 0.0, 0.1},
        {"band-pass 1 kHz", Biquad::BandPass(1000.0, 2.0, kRate), 10000.0, 0.0, 0.1},
    };
    for (const GainCase& c : cases) {
        // The filter is passed by value, so processing leaves the table's copy untouched.
        const double gain = GainAt(c.filter, c.hz);
        EXPECT_GE(gain, c.min_gain) << c.shape << " at " << c.hz << " Hz";
        EXPECT_LE(gain, c.max_gain) << c.shape << " at " << c.hz << " Hz";
    }
}

}  // namespace
