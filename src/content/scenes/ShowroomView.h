#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BackdropDrift;

// Put on a page that is about the train itself: while it is shown, the menu's camera stands in the
// showroom by the turntable.
class ShowroomView : public platform::Component {
public:
    platform::Ref<BackdropDrift> drift;

    void OnEnable() override;
    void OnDisable() override;
};
