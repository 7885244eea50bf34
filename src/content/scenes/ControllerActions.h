#pragma once
#include <utility>

#include "driving/MainController.h"
#include "platform/core/Bind.h"
#include "platform/ui/Button.h"

// Binds the scene's widgets to the run's controller. A binding holds the controller by Ref, so a
// press that outlives it reports the missing controller instead of touching a destroyed one.
class ControllerActions {
public:
    ControllerActions() = delete;

    // A click runs `action` with the controller.
    template <class Action>
    static void OnClick(platform::Button& button, MainController& controller, Action action) {
        button.onClick += platform::Bind(&controller, std::move(action));
    }
};
