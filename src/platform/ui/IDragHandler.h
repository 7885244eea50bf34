#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by a component that follows a pointer pressed on it: called on each move of that
// pointer until release, also once it has left the object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace platform
