#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

// Fades a board over the track out as the camera comes up to it, so a camera that runs on past it
// (a stop overrun, a departure, a view hung higher) never meets a wall of its colour at the near
// plane. Fully there from kClearFrom metres off, gone inside kGoneWithin; measured from the camera
// to `centre`, a point of this object's own frame.
class NearFade : public platform::Component {
public:
    // A driver at a correct stop stands some 5 m off the board and must see it whole.
    static constexpr float kClearFrom = 4.0f;
    static constexpr float kGoneWithin = 1.5f;

    platform::Vector3 centre{0.0f};
    std::vector<platform::Ref<platform::MeshRenderer>> renderers;
    std::vector<platform::Ref<platform::TextMesh>> labels;

    // How much of the board shows with the camera at `distance` metres from it.
    static float Opacity(float distance);

    void Start() override;
    // Late, after the camera has moved for the frame.
    void LateUpdate() override;

private:
    void Show(float opacity);

    float shown_ = 1.0f;
};
