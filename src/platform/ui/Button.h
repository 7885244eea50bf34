#pragma once
#include "platform/core/Event.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A push button. It needs a raycast-target graphic on its object or below it to be pressed by a
// pointer; Click() presses it from code (tests, the driver bot, the scenario runner).
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // Presses the button the way a player's tap does: raises onClick only while IsInteractable().
    // Returns whether it did.
    bool Click();

    void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace platform
