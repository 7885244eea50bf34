#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace platform {
class Graphic;
class Text;
}  // namespace platform

// Shows whether what a cab button switches is on: its graphics take their on or off colour and its
// state word reads accordingly. The state is read every frame from `is_on`, so the button shows the
// run's own state whatever changed it (a tap, a key, the run closing the doors as the train pulls
// away), also while the run is paused.
class StateLamp : public platform::Component {
public:
    struct Look {
        platform::Ref<platform::Graphic> graphic;
        platform::Color on;
        platform::Color off;
    };

    std::function<bool()> is_on;
    std::vector<Look> looks;
    platform::Ref<platform::Text> label;
    std::string on_text;
    std::string off_text;

    void Update() override;
};
