#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}  // namespace platform

class ButtonLook;

// Marks a mission button each time it is shown: the line's newest unlocked mission stands out as
// new, the missions before it as won, with the best stars won on each. Needs the button's LevelButton to have
// taken its number first.
class MissionBadge : public platform::Component {
public:
    platform::Ref<ButtonLook> look;
    platform::Ref<platform::Text> mark;

    void OnEnable() override;
};
