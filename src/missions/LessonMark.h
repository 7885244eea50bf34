#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

// A frame the driving lesson puts round the control it talks about. It lives on a layer of its own
// over the interface and follows its target's place on screen every frame, whatever the layout did
// with it.
class LessonMark : public platform::Component {
public:
    platform::Ref<platform::RectTransform> target;
    // Canvas units the frame stands out round the target.
    float padding = 10.0f;

    void LateUpdate() override;
};
