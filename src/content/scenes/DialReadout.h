#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Mesurer;

namespace platform {
class Text;
}

// The figure in the middle of a dial: the dial's value, rounded, so the speed can be read exactly
// where the needle alone would leave the driver guessing. Reads after the physics step has set the
// dial.
class DialReadout : public platform::Component {
public:
    platform::Ref<Mesurer> dial;
    platform::Ref<platform::Text> label;

    void LateUpdate() override;
};
