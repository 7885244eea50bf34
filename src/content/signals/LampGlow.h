#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

// Makes a lamp's glass glow in the colour of its light, so the lamp itself reads from afar in a dark
// tunnel and not only what it lights. Whoever drives the lamp sets only the light.
class LampGlow : public platform::Component {
public:
    platform::Ref<platform::Light> light;
    platform::Ref<platform::MeshRenderer> glass;
    // Emission per unit of light colour.
    float strength = 1.5f;

    // After Update, so the glass shows the colour the lamp was given this frame.
    void LateUpdate() override;
};
