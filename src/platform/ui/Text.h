#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

// A text label of the interface.
class Text : public Component {
public:
    std::string text;
    int fontSize = 24;
    Color color = Color::white();
};

}  // namespace platform
