#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "progress/Mission.h"

// The small strip that keeps a mission's goal in sight during the run: where it ends, and the top
// speed, time limit and stops it asks for. A free ride has no goal and shows no strip. The strip is
// this component's own object.
class GoalStrip : public platform::Component {
public:
    platform::Ref<platform::Text> label;

    // "To Pionerskaya · all stops · reach 50 km/h · in 3 : 00"; only what the mission asks for.
    static std::string Describe(const Mission& mission);
    void Show(const Mission& mission);
};
