#pragma once

// A second-order filter section (the audio-EQ cookbook shapes), run sample by sample. The state
// starts at rest, so the first few milliseconds after construction are a settling transient.
class Biquad {
public:
    static Biquad LowPass(double cutoff_hz, double q, int rate);
    static Biquad HighPass(double cutoff_hz, double q, int rate);
    // Unity gain at the centre; q sets how narrow the band is.
    static Biquad BandPass(double centre_hz, double q, int rate);

    float Process(float x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0.0, z2_ = 0.0;
};
