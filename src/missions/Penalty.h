#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

// The penalty banner: a title and an amount that stay for three seconds and then fade out over one.
// The banner is this component's own object.
class Penalty : public platform::Component {
public:
    platform::Ref<platform::Text> type_label;
    platform::Ref<platform::Text> value_label;
    platform::Ref<platform::CanvasGroup> alpha_group;

    // A banner already showing takes the new texts and starts its three seconds over.
    void Show(const std::string& type, int value);

private:
    platform::Routine Fade();

    platform::RoutineHandle fade_;
};
