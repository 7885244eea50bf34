#include "content/trains/CarLayout.h"

std::array<float, CarLayout::kDoorsPerSide> CarLayout::DoorCentres(float saloon_front) {
    const float pitch = (saloon_front - kBodyRear) / kDoorsPerSide;
    std::array<float, kDoorsPerSide> centres{};
    for (int i = 0; i < kDoorsPerSide; ++i)
        centres[i] = saloon_front - pitch * (static_cast<float>(i) + 0.5f);
    return centres;
}
