#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace platform {
class Image;
class Joystick;
class RectTransform;
}  // namespace platform

// On the touch area of the on-screen stick: the stick shows up where a finger lands, follows it and
// goes away when it lifts. It takes fingers only while the player walks or looks round the cab;
// otherwise a drag that starts on it does nothing.
class JoystickDraw : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IDragHandler,
                     public platform::IPointerUpHandler {
public:
    void Start() override;
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnDrag(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

private:
    static bool Wanted();
    void ShowImages(bool shown);
    static void PlaceAt(platform::RectTransform& widget, platform::Vector2 screen_position);

    platform::Ref<platform::Joystick> joystick_;
    platform::Ref<platform::RectTransform> joystick_transform_;
    platform::Ref<platform::Image> image_;
    platform::Ref<platform::Image> back_;
    // The drag under way began while the stick was wanted.
    bool dragging_ = false;
};
