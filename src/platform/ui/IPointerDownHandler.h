#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by a component that reacts when a pointer goes down over its object (or over a graphic
// below it that has no down handler of its own). Called only while the component is active and
// enabled.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace platform
