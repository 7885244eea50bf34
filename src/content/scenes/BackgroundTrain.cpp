#include "content/scenes/BackgroundTrain.h"

#include <memory>

#include "content/trains/CarLayout.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

using platform::Color;

namespace {

constexpr int kCars = 4;
constexpr float kBodyHeight = 2.6f;
constexpr float kBandHeight = 0.7f;
constexpr Color kBody{0.72f, 0.74f, 0.78f};
constexpr Color kWindows{0.16f, 0.2f, 0.26f};
constexpr Color kHeadLamp{1.0f, 0.95f, 0.8f};

std::shared_ptr<platform::Mesh> Body() {
    platform::MeshBuilder builder("Background train");
    const float length = CarLayout::kBodyFront - CarLayout::kBodyRear;
    const float width = 2.0f * CarLayout::kHalfWidth;
    for (int car = 0; car < kCars; ++car) {
        const float middle =
            -CarLayout::kPitch * static_cast<float>(car) - 0.5f * length + CarLayout::kBodyFront;
        builder.Box({width, kBodyHeight, length}, kBody,
                    {0.0f, CarLayout::kFloor + 0.5f * kBodyHeight - 0.3f, middle});
        // A dark window band a touch proud of both sides.
        builder.Box({width + 0.04f, kBandHeight, length - 1.0f}, kWindows,
                    {0.0f, CarLayout::kFloor + 1.35f, middle});
    }
    builder.Box({width - 0.6f, 0.25f, 0.05f}, kHeadLamp,
                {0.0f, CarLayout::kFloor + 0.35f, CarLayout::kBodyFront});
    return builder.Build();
}

}  // namespace

platform::GameObject* BackgroundTrain::Build() {
    static const std::shared_ptr<platform::Mesh> body = Body();
    static const auto paint = std::make_shared<platform::Material>("Background train");
    platform::GameObject* train = platform::GameObject::Create("SomeTrain");
    platform::GameObject* model = platform::GameObject::Create("Body", train->transform());
    model->AddComponent<platform::MeshFilter>()->mesh = body;
    model->AddComponent<platform::MeshRenderer>()->material = paint;
    return train;
}
