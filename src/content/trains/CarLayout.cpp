/*
 * Splits the saloon's length into equal door bays, then fits benches into the gaps the doors
 * leave, so both follow from the one saloon front passed in.
 */
#include "content/trains/CarLayout.h"

#include <cstddef>

std::array<float, CarLayout::kDoorsPerSide> CarLayout::DoorCentres(float saloon_front) {
    // A front at -2.85 gives a pitch of 4 and centres at -4.85, -8.85, -12.85 and -16.85.
    const float pitch = (saloon_front - kBodyRear) / kDoorsPerSide;
    std::array<float, kDoorsPerSide> centres{};
    for (int i = 0; i < kDoorsPerSide; ++i)
        centres[i] = saloon_front - pitch * (static_cast<float>(i) + 0.5f);
    return centres;
}

std::vector<std::pair<float, float>> CarLayout::BenchSpans(float saloon_front) {
    // Clear of the doorways by this much; a gap too short for a seat gets none.
    constexpr float kDoorClear = 0.8f, kShortest = 0.6f, kEndClear = 0.1f;
    const float rear = kBodyRear + kSaloonRearInset, front = saloon_front - kSaloonFrontInset;
    const auto doors = DoorCentres(saloon_front);
    std::vector<std::pair<float, float>> benches;
    auto bench = [&](float from, float to) {
        if (to - from >= kShortest) benches.emplace_back(from, to);
    };
    bench(rear + kEndClear, doors.back() - kDoorClear);
    // Doors are listed front to rear, so counting down yields the spans rear first. With a front
    // at -2.85 these middle benches are 2.4 long.
    for (std::size_t i = doors.size() - 1; i > 0; --i) bench(doors[i] + kDoorClear, doors[i - 1] - kDoorClear);
    bench(doors.front() + kDoorClear, front - kEndClear);
    return benches;
}
