#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}  // namespace platform

// Writes the selected train's name, following every change of the selection.
class SelectedTrainName : public platform::Component {
public:
    platform::Ref<platform::Text> text;

    void LateUpdate() override;
};
