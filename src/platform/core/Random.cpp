#include "platform/core/Random.h"

#include <random>

#include "platform/core/World.h"

namespace platform {
namespace {
struct RandomState {
    explicit RandomState(World&) {}
    std::mt19937 generator;
};

std::mt19937& Generator() {
    return World::CurrentService<RandomState>().generator;
}

uint32_t Draw() {
    return static_cast<uint32_t>(Generator()());
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // The span is taken in 64 bits: Range(INT_MIN, INT_MAX) would overflow an int.
    const int64_t wide_span = static_cast<int64_t>(max) - static_cast<int64_t>(min);
    if (wide_span <= 0) {
        Draw();
        return min;
    }
    const auto span = static_cast<uint32_t>(wide_span);
    // Lemire's multiply-and-reject: unbiased, and almost never needs a second draw. A plain modulo
    // would favour the low values of spans that do not divide 2^32.
    uint64_t product = static_cast<uint64_t>(Draw()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(Draw()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly: 2^24 evenly spaced values from 0 to 1, ends included,
    // each as likely as the others.
    constexpr float kTop = 16777215.0f;  // 2^24 - 1
    return static_cast<float>(Draw() >> 8) / kTop;
}

float Random::Range(float min, float max) {
    const double u = value();
    // Weighted sum rather than min + (max - min) * u: it gives exactly min at 0 and exactly max at 1,
    // even when one end dwarfs the other. In double, the rounding stays far below a float's step.
    auto result = static_cast<float>((1.0 - u) * min + u * max);
    // The ends bound the result whatever the rounding did in between.
    const float lo = max < min ? max : min;
    const float hi = max < min ? min : max;
    if (result < lo) result = lo;
    if (result > hi) result = hi;
    return result;
}

glm::vec3 Random::insideUnitSphere() {
    // Rejection from the enclosing cube keeps the density uniform, which scaling a direction by a
    // random length would not.
    for (;;) {
        const glm::vec3 p(value() * 2.0f - 1.0f, value() * 2.0f - 1.0f, value() * 2.0f - 1.0f);
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace platform
