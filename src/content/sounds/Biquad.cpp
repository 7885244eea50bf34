/*
 * Turns a frequency, a q and a sample rate into filter coefficients, then filters one sample per
 * call. Process carries state between calls, so each independent signal needs its own instance,
 * fed in order.
 */
#include "content/sounds/Biquad.h"

#include <cmath>
#include <numbers>

namespace {

struct Angles {
    double cos_w0;
    double alpha;
};

// `q` and `rate` are divisors and must not be zero.
Angles AnglesOf(double hz, double q, int rate) {
    const double w0 = 2.0 * std::numbers::pi * hz / rate;
    return {std::cos(w0), std::sin(w0) / (2.0 * q)};
}

}  // namespace

Biquad Biquad::LowPass(double cutoff_hz, double q, int rate) {
    const auto [c, alpha] = AnglesOf(cutoff_hz, q, rate);
    return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// The b terms sum to zero, so a constant input fades to silence.
Biquad Biquad::HighPass(double cutoff_hz, double q, int rate) {
    const auto [c, alpha] = AnglesOf(cutoff_hz, q, rate);
    return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad Biquad::BandPass(double centre_hz, double q, int rate) {
    const auto [c, alpha] = AnglesOf(centre_hz, q, rate);
    return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

// Transposed direct form II: two state values, and well behaved at the low cutoffs the rumbles use.
float Biquad::Process(float x) {
    const double y = b0_ * x + z1_;
    // Uses the previous sample's z2_, so it must run before z2_ is overwritten.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}
