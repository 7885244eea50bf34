#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}  // namespace platform

class ButtonLook;
struct Mission;

// Marks a mission button each time it is shown: the line's newest unlocked mission stands out as
// new, the missions before it as won, with the best stars won on each, and every one says what it asks
// for. Needs the button's LevelButton to have taken its number first.
class MissionBadge : public platform::Component {
public:
    platform::Ref<ButtonLook> look;
    platform::Ref<platform::Text> mark;
    platform::Ref<platform::Text> goal;

    // What the mission asks beyond getting there, shortest first: "ALL STOPS · 80 km/h", "in 2:00";
    // "REACH" when nothing.
    static std::string Goal(const Mission& mission);

    void OnEnable() override;
};
