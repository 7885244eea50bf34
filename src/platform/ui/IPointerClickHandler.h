#pragma once
#include "platform/ui/PointerEventData.h"

namespace platform {

// Implemented by a component that reacts to a tap: the pointer went down on its object and was
// released over it again. Sliding off before release cancels the tap.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace platform
