#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/RainEffect.h"

class MainTrain;

// Keeps the rain to where the sky is: on a line that runs in the open, outside its covered ways.
// Deep lines and the covered ways stay dry whatever the weather; the drops stop at the roof's edge,
// as they would.
class RainShelter : public platform::Component {
public:
    platform::Ref<platform::RainEffect> rain;
    // The open-air scenery: active only on a line that runs under the sky.
    platform::Ref<platform::GameObject> open_air;
    platform::Ref<MainTrain> train;

    void LateUpdate() override;
};
