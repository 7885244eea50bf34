#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by a component on the object that took a press: called when that pointer is released,
// wherever it is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace platform
