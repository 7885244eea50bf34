#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

// The next-station strip: one marker that scrolls down as the train runs and is put back at the top
// for each coming station.
class Minimap : public platform::Component {
public:
    platform::Ref<platform::RectTransform> station;
    platform::Ref<platform::Text> label;
    // The marker has gone once it is this far below the strip's origin.
    float offset = 100.0f;
    // Scene units per strip unit.
    float multipler = 500.0f;

    bool Empty() const;
    void AddStation(float dist, const std::string& name);
    void OnTrainMove(float motion);
};
