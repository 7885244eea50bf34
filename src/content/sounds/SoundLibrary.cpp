#include "content/sounds/SoundLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "content/sounds/Biquad.h"
#include "content/sounds/Waveform.h"
#include "content/sounds/WhiteNoise.h"

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// One-shots peak a little higher than loops: the loops play for minutes under everything else.
constexpr float kOneShotPeak = 0.9f;
constexpr float kLoopPeak = 0.8f;
// Long enough to hide the crossfade of noise loops; the noise decorrelates within milliseconds.
constexpr double kLoopFoldSeconds = 0.25;

// Noise through `filters` in turn, scaled to an RMS of 1 so recipes mix layers by ear-level gains whatever
// the filters' bandwidth. The filters settle before the first kept sample.
std::vector<float> FilteredNoise(uint32_t seed, size_t count, std::initializer_list<Biquad> filters) {
    std::vector<Biquad> chain(filters);
    WhiteNoise noise(seed);
    const size_t settle = kRate / 5;
    std::vector<float> out;
    out.reserve(count);
    double power = 0.0;
    for (size_t i = 0; i < settle + count; ++i) {
        float x = noise.Next();
        for (Biquad& filter : chain) x = filter.Process(x);
        if (i < settle) continue;
        out.push_back(x);
        power += static_cast<double>(x) * x;
    }
    const auto gain = static_cast<float>(1.0 / std::sqrt(std::max(power / count, 1e-30)));
    for (float& s : out) s *= gain;
    return out;
}

// Filtered noise that loops seamlessly over `seconds`.
Waveform LoopNoise(uint32_t seed, double seconds, std::initializer_list<Biquad> filters) {
    Waveform w(seconds + kLoopFoldSeconds, kRate);
    const std::vector<float> noise = FilteredNoise(seed, w.size(), filters);
    for (size_t i = 0; i < w.size(); ++i) w[i] = noise[i];
    w.FoldTail(kLoopFoldSeconds);
    return w;
}

// A sine whose whole number of cycles fits a loop of `seconds` exactly: the nearest such frequency.
double LoopFrequency(double hz, double seconds) {
    return std::round(hz * seconds) / seconds;
}

float Smoothstep(double u) {
    const double x = std::clamp(u, 0.0, 1.0);
    return static_cast<float>(x * x * (3.0 - 2.0 * x));
}

// --- struck tones: chimes, jingles, coin, click ---------------------------------------------------

// One partial of a struck tone: a multiple of the note's pitch, its level, and its decay time (to 1/e).
struct Partial {
    double ratio;
    float gain;
    double decay;
};

constexpr Partial kChimeBell[] = {
    {1.0, 1.0f, 0.9}, {2.0, 0.3f, 0.45}, {3.0, 0.12f, 0.3}, {4.16, 0.06f, 0.15}};
// Marimba: a strong fourth partial that dies fast gives the wooden knock.
constexpr Partial kMarimba[] = {{1.0, 1.0f, 0.55}, {4.0, 0.3f, 0.08}, {9.9, 0.06f, 0.025}};
// Vibraphone: long, nearly pure, a faint metallic overtone.
constexpr Partial kVibraphone[] = {{1.0, 1.0f, 1.1}, {2.0, 0.1f, 0.5}, {3.93, 0.12f, 0.3}};
// Odd harmonics: the square-ish tone of an arcade coin.
constexpr Partial kCoinTone[] = {{1.0, 1.0f, 0.22}, {3.0, 0.33f, 0.18}, {5.0, 0.2f, 0.14}, {7.0, 0.12f, 0.1}};
constexpr Partial kClickTone[] = {{1.0, 1.0f, 0.006}, {2.7, 0.5f, 0.003}};

// Adds a note struck at `start`: the partials ring from a short raised-cosine attack and fade out
// exponentially; the note stops being computed once every partial is below hearing.
void Strike(Waveform& w, double start, double hz, float gain, std::span<const Partial> timbre) {
    constexpr double kAttack = 0.004;
    double longest = 0.0;
    for (const Partial& p : timbre) longest = std::max(longest, p.decay);
    const size_t first = w.IndexAt(start);
    const size_t last = std::min(w.size(), w.IndexAt(start + longest * std::log(1e4)));
    for (size_t i = first; i < last; ++i) {
        const double t = w.TimeAt(i) - start;
        const double attack = t < kAttack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack) : 1.0;
        double s = 0.0;
        for (const Partial& p : timbre)
            s += p.gain * std::exp(-t / p.decay) * std::sin(kTwoPi * hz * p.ratio * t);
        w[i] += static_cast<float>(gain * attack * s);
    }
}

struct Note {
    double at;  // seconds from the clip's start
    double hz;
    float gain;
};

Waveform Melody(double seconds, std::span<const Note> notes, std::span<const Partial> timbre,
                double fade_out) {
    Waveform w(seconds, kRate);
    for (const Note& note : notes) Strike(w, note.at, note.hz, note.gain, timbre);
    w.FadeOut(fade_out);
    w.Normalize(kOneShotPeak);
    return w;
}

Waveform ClosingChimeClip() {
    // The classic falling major third, E5 then C5.
    constexpr Note notes[] = {{0.0, 659.26, 1.0f}, {0.55, 523.25, 1.0f}};
    return Melody(2.0, notes, kChimeBell, 0.3);
}

Waveform AnnouncementAClip() {
    // Rising through C major and landing on the octave over a held chord.
    constexpr Note notes[] = {{0.0, 392.0, 0.8f},  {0.2, 523.25, 0.85f}, {0.4, 659.26, 0.9f},
                              {0.6, 783.99, 0.9f}, {0.9, 1046.50, 1.0f}, {0.9, 659.26, 0.5f},
                              {0.9, 523.25, 0.5f}};
    return Melody(2.4, notes, kMarimba, 0.4);
}

Waveform AnnouncementBClip() {
    // Falling through D major at a slower pace, ending on a held low A.
    constexpr Note notes[] = {{0.0, 880.0, 0.9f},
                              {0.3, 739.99, 0.85f},
                              {0.6, 587.33, 0.85f},
                              {0.9, 659.26, 0.8f},
                              {1.25, 440.0, 1.0f}};
    return Melody(3.2, notes, kVibraphone, 0.5);
}

// A glockenspiel: bright, with an inharmonic overtone that rings almost as long as the note.
constexpr Partial kGlockenspiel[] = {{1.0, 1.0f, 0.7}, {2.76, 0.35f, 0.5}, {5.4, 0.12f, 0.2}};

Waveform JingleTubeAClip() {
    // A, C sharp, E: a major triad going up, the last one held.
    constexpr Note notes[] = {{0.0, 880.0, 0.85f}, {0.28, 1108.73, 0.9f}, {0.56, 1318.51, 1.0f}};
    return Melody(2.2, notes, kChimeBell, 0.4);
}

Waveform JingleTubeBClip() {
    // B flat, G, E flat: a triad a semitone off the other, coming down, so the two are told apart.
    constexpr Note notes[] = {{0.0, 932.33, 0.9f}, {0.28, 783.99, 0.85f}, {0.56, 622.25, 1.0f}};
    return Melody(2.2, notes, kChimeBell, 0.4);
}

Waveform JingleVaultAClip() {
    // C, G, A flat, E flat: a call that climbs and falls back unresolved.
    constexpr Note notes[] = {
        {0.0, 523.25, 0.9f}, {0.22, 783.99, 0.95f}, {0.44, 830.61, 1.0f}, {0.8, 622.25, 1.0f}};
    return Melody(2.4, notes, kGlockenspiel, 0.5);
}

Waveform JingleVaultBClip() {
    // F, D, B flat: none of the call's notes, so the answer is heard as another phrase.
    constexpr Note notes[] = {{0.0, 698.46, 0.9f}, {0.3, 587.33, 0.9f}, {0.6, 466.16, 1.0f}};
    return Melody(2.8, notes, kVibraphone, 0.5);
}

Waveform CoinClip() {
    // B5 then a ringing E6, a fourth up.
    constexpr Note notes[] = {{0.0, 987.77, 0.7f}, {0.075, 1318.51, 1.0f}};
    return Melody(0.6, notes, kCoinTone, 0.1);
}

// The stop grades climb G major: the better the stop, the more notes and the higher it ends.
Waveform GradeFairClip() {
    constexpr Note notes[] = {{0.0, 392.0, 1.0f}};
    return Melody(0.9, notes, kVibraphone, 0.3);
}

Waveform GradeGoodClip() {
    constexpr Note notes[] = {{0.0, 392.0, 0.85f}, {0.12, 493.88, 1.0f}};
    return Melody(1.0, notes, kVibraphone, 0.3);
}

Waveform GradeGreatClip() {
    constexpr Note notes[] = {{0.0, 392.0, 0.8f}, {0.1, 493.88, 0.9f}, {0.2, 587.33, 1.0f}};
    return Melody(1.2, notes, kVibraphone, 0.35);
}

Waveform GradePerfectClip() {
    constexpr Note notes[] = {{0.0, 587.33, 0.8f},
                              {0.08, 739.99, 0.85f},
                              {0.16, 880.0, 0.9f},
                              {0.26, 1174.66, 1.0f},
                              {0.26, 783.99, 0.4f}};
    return Melody(1.6, notes, kChimeBell, 0.4);
}

Waveform RewardFanfareClip() {
    // C major climbing to the octave, then the chord rings on with its octave above.
    constexpr Note notes[] = {{0.0, 523.25, 0.7f},   {0.11, 659.26, 0.75f}, {0.22, 783.99, 0.8f},
                              {0.33, 1046.50, 1.0f}, {0.33, 659.26, 0.4f},  {0.33, 783.99, 0.4f},
                              {0.5, 2093.0, 0.25f}};
    return Melody(1.8, notes, kChimeBell, 0.35);
}

Waveform ClickClip() {
    Waveform w(0.05, kRate);
    Strike(w, 0.0, 1800.0, 1.0f, kClickTone);
    const std::vector<float> snap = FilteredNoise(0xC11C4u, w.size(), {Biquad::HighPass(3000.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i)
        w[i] += 0.35f * snap[i] * static_cast<float>(std::exp(-w.TimeAt(i) / 0.002));
    // Short enough to stay a click, long enough that the noise does not start on a step.
    w.FadeIn(0.001);
    w.FadeOut(0.01);
    w.Normalize(kOneShotPeak);
    return w;
}

// --- footsteps -----------------------------------------------------------------------------------

// One footfall: a knock of the floor (a decaying low tone) under a burst of band-limited noise,
// the scuff of the sole. Two variants of each floor differ in seed and pitch, so a walk alternates
// feet rather than repeating one sample.
struct Footfall {
    uint32_t seed;
    double knock_hz;     // the floor's thud
    double knock_decay;  // seconds to 1/e
    double scuff_hz;     // centre of the sole's noise
    double scuff_decay;
    float scuff_level;
};

Waveform FootfallClip(const Footfall& f) {
    Waveform w(0.22, kRate);
    const std::vector<float> scuff = FilteredNoise(
        f.seed, w.size(), {Biquad::BandPass(f.scuff_hz, 1.2, kRate), Biquad::LowPass(6000.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = w.TimeAt(i);
        const double knock = std::sin(kTwoPi * f.knock_hz * t) * std::exp(-t / f.knock_decay);
        w[i] = static_cast<float>(knock + f.scuff_level * scuff[i] * std::exp(-t / f.scuff_decay));
    }
    w.FadeIn(0.002);
    w.FadeOut(0.05);
    w.Normalize(kOneShotPeak);
    return w;
}

Waveform StepPlatformAClip() {
    return FootfallClip({0x57E1u, 140.0, 0.018, 3200.0, 0.012, 0.9f});
}
Waveform StepPlatformBClip() {
    return FootfallClip({0x57E2u, 128.0, 0.02, 2900.0, 0.014, 0.85f});
}
Waveform StepCarAClip() {
    return FootfallClip({0xCA51u, 95.0, 0.045, 900.0, 0.03, 0.45f});
}
Waveform StepCarBClip() {
    return FootfallClip({0xCA52u, 88.0, 0.05, 820.0, 0.03, 0.4f});
}

// --- doors ---------------------------------------------------------------------------------------

struct DoorMotion {
    double length;
    double slide_start;  // the leaves begin to move
    double slide_end;    // and hit their stops
    double hiss_start;   // the air valve opens
    double hiss_length;
    float hiss_gain;
    double thud_hz;  // low body of the thud: a heavy leaf meeting rubber sounds lower
    float thud_gain;
    uint32_t seed;
};

// How loud the sliding leaves are: they gather speed, the pneumatic cushion slows them near the end,
// and they still move when they hit the stops, so the noise ends in a quick release at the thud.
float SlideLevel(const DoorMotion& m, double t) {
    constexpr double kRelease = 0.015;
    constexpr float kCushioned = 0.65f;
    if (t < m.slide_start || t > m.slide_end + kRelease) return 0.0f;
    if (t > m.slide_end) return kCushioned * static_cast<float>(1.0 - (t - m.slide_end) / kRelease);
    const double u = (t - m.slide_start) / (m.slide_end - m.slide_start);
    return Smoothstep(u / 0.25) * (1.0f - (1.0f - kCushioned) * Smoothstep((u - 0.7) / 0.3));
}

// The valve's hiss: a quick rise, then dying away to nothing at the end of its length.
float HissLevel(const DoorMotion& m, double t) {
    const double u = (t - m.hiss_start) / m.hiss_length;
    if (u < 0.0 || u > 1.0) return 0.0f;
    return Smoothstep(u / 0.04) * static_cast<float>((1.0 - u) * (1.0 - u));
}

Waveform Door(const DoorMotion& m) {
    Waveform w(m.length, kRate);
    const size_t n = w.size();
    const std::vector<float> hiss =
        FilteredNoise(m.seed, n, {Biquad::HighPass(2200.0, 0.7, kRate), Biquad::LowPass(7500.0, 0.7, kRate)});
    const std::vector<float> rumble = FilteredNoise(
        m.seed + 1, n, {Biquad::LowPass(170.0, 0.9, kRate), Biquad::LowPass(170.0, 0.9, kRate)});
    // The band-pass alone leaves a hissy skirt up to the top of the range; the low-pass takes it off.
    const std::vector<float> rattle = FilteredNoise(
        m.seed + 2, n, {Biquad::BandPass(750.0, 2.5, kRate), Biquad::LowPass(1800.0, 0.7, kRate)});
    const std::vector<float> knock = FilteredNoise(m.seed + 3, n, {Biquad::LowPass(500.0, 0.7, kRate)});

    double thud_phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = w.TimeAt(i);
        // The rollers run over the track joints of the door rail: a rattle at 14 beats a second.
        const double roller = 0.7 + 0.3 * std::sin(kTwoPi * 14.0 * t);
        double s = m.hiss_gain * HissLevel(m, t) * hiss[i] +
                   SlideLevel(m, t) * (0.5 * rumble[i] + 0.2 * roller * rattle[i]);
        const double since_thud = t - m.slide_end;
        if (since_thud >= 0.0) {
            // The body's pitch drops as the impact rings out.
            thud_phase += kTwoPi * m.thud_hz * (1.0 + 0.6 * std::exp(-since_thud / 0.015)) / kRate;
            const double onset = Smoothstep(since_thud / 0.0015);
            s += m.thud_gain * onset *
                 (std::exp(-since_thud / 0.09) * std::sin(thud_phase) +
                  0.15 * std::exp(-since_thud / 0.02) * knock[i]);
        }
        w[i] = static_cast<float>(s);
    }
    w.FadeIn(0.005);
    w.FadeOut(0.05);
    w.Normalize(kOneShotPeak);
    return w;
}

Waveform DoorOpenClip() {
    // The lock's air valve hisses first, then the leaves roll apart.
    return Door({.length = 2.0,
                 .slide_start = 0.12,
                 .slide_end = 1.35,
                 .hiss_start = 0.0,
                 .hiss_length = 0.5,
                 .hiss_gain = 0.35f,
                 .thud_hz = 72.0,
                 .thud_gain = 0.7f,
                 .seed = 0xD0012u});
}

Waveform DoorCloseClip() {
    // The leaves meet hard, then the cylinders let their air out.
    return Door({.length = 2.2,
                 .slide_start = 0.05,
                 .slide_end = 1.25,
                 .hiss_start = 1.28,
                 .hiss_length = 0.8,
                 .hiss_gain = 0.3f,
                 .thud_hz = 55.0,
                 .thud_gain = 1.0f,
                 .seed = 0xD0C1u});
}

// --- loops -----------------------------------------------------------------------------------------
// Everything periodic in a loop runs a whole number of cycles over its length; noise comes from
// LoopNoise. Together that makes the buffer a seamless circle, and the rotation picks where to cut it.

Waveform FinishLoop(Waveform w) {
    w.Normalize(kLoopPeak);
    w.RotateToZeroCrossing();
    return w;
}

Waveform TunnelRumbleClip() {
    constexpr double kLength = 2.0;
    Waveform w =
        LoopNoise(0x7E11u, kLength, {Biquad::LowPass(90.0, 0.7, kRate), Biquad::LowPass(90.0, 0.7, kRate)});
    // A standing wave between the walls, and their echo a little higher up.
    const Waveform drone = LoopNoise(0x7E12u, kLength, {Biquad::BandPass(48.0, 3.0, kRate)});
    const Waveform walls = LoopNoise(
        0x7E13u, kLength, {Biquad::BandPass(260.0, 1.2, kRate), Biquad::LowPass(700.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double phase = kTwoPi * w.TimeAt(i) / kLength;
        const double swell = 0.85 + 0.15 * std::sin(phase);
        const double flutter = 0.6 + 0.4 * std::sin(3.0 * phase + 1.3);
        w[i] = static_cast<float>(swell * w[i] + 0.5 * drone[i] + 0.18 * flutter * walls[i]);
    }
    return FinishLoop(std::move(w));
}

Waveform TunnelRumbleTubeClip() {
    constexpr double kLength = 2.0;
    // The lining is close: less of the deep roar, more of the iron ringing round the train.
    Waveform w =
        LoopNoise(0x7E21u, kLength, {Biquad::LowPass(140.0, 0.7, kRate), Biquad::LowPass(140.0, 0.7, kRate)});
    const Waveform ring = LoopNoise(
        0x7E22u, kLength, {Biquad::BandPass(420.0, 4.0, kRate), Biquad::LowPass(1200.0, 0.7, kRate)});
    const Waveform hiss = LoopNoise(
        0x7E23u, kLength, {Biquad::BandPass(1600.0, 1.0, kRate), Biquad::LowPass(3200.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double phase = kTwoPi * w.TimeAt(i) / kLength;
        // The wheels knock over the rail joints four times round the loop.
        const double joints = 0.75 + 0.25 * std::pow(std::sin(4.0 * phase), 8.0);
        w[i] = static_cast<float>(joints * w[i] + 0.35 * ring[i] + 0.08 * hiss[i]);
    }
    return FinishLoop(std::move(w));
}

Waveform TunnelRumbleVaultClip() {
    constexpr double kLength = 2.0;
    Waveform w =
        LoopNoise(0x7E31u, kLength, {Biquad::LowPass(70.0, 0.7, kRate), Biquad::LowPass(70.0, 0.7, kRate)});
    const Waveform drone = LoopNoise(0x7E32u, kLength, {Biquad::BandPass(36.0, 4.0, kRate)});
    const Waveform echo = LoopNoise(
        0x7E33u, kLength, {Biquad::BandPass(180.0, 2.0, kRate), Biquad::LowPass(500.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double phase = kTwoPi * w.TimeAt(i) / kLength;
        // A slow swell as the vault's echo comes and goes.
        const double swell = 0.8 + 0.2 * std::sin(phase + 0.4);
        w[i] = static_cast<float>(swell * w[i] + 0.65 * drone[i] + 0.22 * swell * echo[i]);
    }
    return FinishLoop(std::move(w));
}

Waveform MotorHumClip() {
    constexpr double kLength = 1.0;
    constexpr int kHarmonics = 14;
    // At the lowest pitch the fundamental still sits at about 70 Hz, within small speakers' reach.
    const double fundamental = LoopFrequency(120.0, kLength);
    // Spread phases keep the harmonics from stacking into a buzzy spike once a period.
    WhiteNoise phases(0x307012u);
    double phase_of[kHarmonics + 1];
    for (double& p : phase_of) p = std::numbers::pi * phases.Next();

    Waveform w = LoopNoise(0x307013u, kLength, {Biquad::BandPass(1800.0, 1.0, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = w.TimeAt(i);
        double tone = 0.0;
        for (int h = 1; h <= kHarmonics; ++h) {
            // The inverter's whine lifts the harmonics around the eighth.
            const double whine = (h >= 7 && h <= 9) ? 3.0 : 1.0;
            tone += whine / h * std::sin(kTwoPi * fundamental * h * t + phase_of[h]);
        }
        const double wobble = 1.0 + 0.06 * std::sin(kTwoPi * 3.0 * t / kLength);
        w[i] = static_cast<float>(wobble * tone + 0.04 * w[i]);
    }
    return FinishLoop(std::move(w));
}

Waveform BrakeSquealClip() {
    constexpr double kLength = 1.5;
    const double screech = LoopFrequency(2600.0, kLength);
    const double overtone = LoopFrequency(3460.0, kLength);
    // Vibrato, warble and flutter rates: whole cycles per loop as well.
    const double vibrato = LoopFrequency(6.0, kLength);
    const double overtone_vibrato = LoopFrequency(4.0, kLength);
    const double warble = LoopFrequency(2.0, kLength);
    const double flutter = LoopFrequency(10.0, kLength);

    Waveform w = LoopNoise(0xB4A1u, kLength,
                           {Biquad::BandPass(3000.0, 1.5, kRate), Biquad::LowPass(6000.0, 0.7, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = w.TimeAt(i);
        // The screech wanders 45 Hz either side, its overtone 30 Hz.
        const double main = kTwoPi * screech * t + 45.0 / vibrato * std::sin(kTwoPi * vibrato * t);
        const double upper =
            kTwoPi * overtone * t + 30.0 / overtone_vibrato * std::sin(kTwoPi * overtone_vibrato * t);
        const double tone = std::sin(main) + 0.3 * std::sin(2.0 * main + 0.7) + 0.2 * std::sin(upper);
        const double level =
            (0.7 + 0.3 * std::sin(kTwoPi * warble * t)) * (0.9 + 0.1 * std::sin(kTwoPi * flutter * t));
        w[i] = static_cast<float>(level * tone + 0.15 * w[i]);
    }
    return FinishLoop(std::move(w));
}

Waveform WheelRatchetClip() {
    // Twenty pegs a second at pitch 1; the wheel's pitch curve slows the clicks as it comes to rest.
    constexpr double kLength = 1.0;
    constexpr int kPegs = 20;
    constexpr Partial kFlapper[] = {{1.0, 1.0f, 0.008}, {2.3, 0.45f, 0.004}};
    Waveform w = LoopNoise(0x5714u, kLength, {Biquad::BandPass(300.0, 0.8, kRate)});
    for (size_t i = 0; i < w.size(); ++i) w[i] *= 0.03f;
    const Waveform snap = LoopNoise(0x5715u, kLength, {Biquad::HighPass(2500.0, 0.7, kRate)});
    for (int peg = 0; peg < kPegs; ++peg) {
        const double at = kLength * peg / kPegs;
        Strike(w, at, 2000.0, 1.0f, kFlapper);
        for (size_t i = w.IndexAt(at); i < w.size() && w.TimeAt(i) < at + 0.02; ++i)
            w[i] += 0.5f * snap[i] * static_cast<float>(std::exp(-(w.TimeAt(i) - at) / 0.003));
    }
    return FinishLoop(std::move(w));
}

Waveform HornClip() {
    constexpr double kLength = 1.0;
    // Two reeds a major third apart, rich in odd harmonics like a compressed-air horn.
    const double low = LoopFrequency(311.0, kLength);
    const double high = LoopFrequency(392.0, kLength);
    const double beat = LoopFrequency(5.0, kLength);
    Waveform w = LoopNoise(0x4042u, kLength, {Biquad::BandPass(900.0, 0.8, kRate)});
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = w.TimeAt(i);
        double tone = 0.0;
        for (int h = 1; h <= 9; ++h) {
            const double gain = (h % 2 ? 1.0 : 0.35) / h;
            tone += gain * (std::sin(kTwoPi * low * h * t) + 0.9 * std::sin(kTwoPi * high * h * t + 0.4 * h));
        }
        // The reeds beat slowly against each other.
        const double level = 0.92 + 0.08 * std::sin(kTwoPi * beat * t);
        w[i] = static_cast<float>(level * tone + 0.05 * w[i]);
    }
    return FinishLoop(std::move(w));
}

// --- the table ---------------------------------------------------------------------------------------

// `samples` is what `make` gives: shared clips are made only when an audio output reads them, but
// headless runs time them by length from the start (a test holds the two together).
struct Recipe {
    SoundLibrary::Sound sound;
    const char* name;
    bool loops;
    Waveform (*make)();
    size_t samples;
};

using enum SoundLibrary::Sound;
// Looked up by the sound's value, so the rows keep the enumeration's order (checked below).
constexpr Recipe kRecipes[] = {
    {DoorOpen, "door_open", false, DoorOpenClip, 88200},
    {DoorClose, "door_close", false, DoorCloseClip, 97020},
    {ClosingChime, "closing_chime", false, ClosingChimeClip, 88200},
    {AnnouncementA, "announcement_a", false, AnnouncementAClip, 105840},
    {AnnouncementB, "announcement_b", false, AnnouncementBClip, 141120},
    {TunnelRumble, "tunnel_rumble", true, TunnelRumbleClip, 88200},
    {MotorHum, "motor_hum", true, MotorHumClip, 44100},
    {BrakeSqueal, "brake_squeal", true, BrakeSquealClip, 66150},
    {Click, "click", false, ClickClip, 2205},
    {Coin, "coin", false, CoinClip, 26460},
    {StepPlatformA, "step_platform_a", false, StepPlatformAClip, 9702},
    {StepPlatformB, "step_platform_b", false, StepPlatformBClip, 9702},
    {StepCarA, "step_car_a", false, StepCarAClip, 9702},
    {StepCarB, "step_car_b", false, StepCarBClip, 9702},
    {TunnelRumbleTube, "tunnel_rumble_tube", true, TunnelRumbleTubeClip, 88200},
    {TunnelRumbleVault, "tunnel_rumble_vault", true, TunnelRumbleVaultClip, 88200},
    {JingleTubeA, "jingle_tube_a", false, JingleTubeAClip, 97020},
    {JingleTubeB, "jingle_tube_b", false, JingleTubeBClip, 97020},
    {JingleVaultA, "jingle_vault_a", false, JingleVaultAClip, 105840},
    {JingleVaultB, "jingle_vault_b", false, JingleVaultBClip, 123480},
    {GradeFair, "grade_fair", false, GradeFairClip, 39690},
    {GradeGood, "grade_good", false, GradeGoodClip, 44100},
    {GradeGreat, "grade_great", false, GradeGreatClip, 52920},
    {GradePerfect, "grade_perfect", false, GradePerfectClip, 70560},
    {WheelRatchet, "wheel_ratchet", true, WheelRatchetClip, 44100},
    {RewardFanfare, "reward_fanfare", false, RewardFanfareClip, 79380},
    {Horn, "horn", true, HornClip, 44100},
};

constexpr bool InEnumerationOrder() {
    if (std::size(kRecipes) != SoundLibrary::kAll.size()) return false;
    for (size_t i = 0; i < std::size(kRecipes); ++i)
        if (kRecipes[i].sound != SoundLibrary::kAll[i] || static_cast<size_t>(kRecipes[i].sound) != i)
            return false;
    return true;
}
static_assert(InEnumerationOrder());

const Recipe& RecipeOf(SoundLibrary::Sound sound) {
    return kRecipes[static_cast<size_t>(sound)];
}

}  // namespace

std::shared_ptr<platform::AudioClip> SoundLibrary::Get(Sound sound) {
    // Process-wide, behind the lock: a clip is a pure function of its recipe, and makes its samples
    // once whichever thread reads them first.
    static std::mutex mutex;
    static std::array<std::shared_ptr<platform::AudioClip>, kAll.size()> clips;
    std::lock_guard lock(mutex);
    auto& clip = clips[static_cast<size_t>(sound)];
    if (!clip) {
        const Recipe& recipe = RecipeOf(sound);
        clip = std::make_shared<platform::AudioClip>(
            recipe.name, recipe.samples, [make = recipe.make] { return make().TakeSamples(); }, kRate);
    }
    return clip;
}

std::shared_ptr<platform::AudioClip> SoundLibrary::Synthesize(Sound sound) {
    const Recipe& recipe = RecipeOf(sound);
    return std::make_shared<platform::AudioClip>(recipe.name, recipe.make().TakeSamples(), kRate);
}

bool SoundLibrary::Loops(Sound sound) {
    return RecipeOf(sound).loops;
}
