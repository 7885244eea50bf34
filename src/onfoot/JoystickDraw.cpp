/*
 * Makes a whole touch area act as one stick: the press moves the stick under the finger, and the
 * touch is then forwarded to the Joystick found by Start. OnPointerDown alone decides whether a
 * drag counts, and `dragging_` carries that answer to OnDrag and OnPointerUp.
 */
#include "onfoot/JoystickDraw.h"

#include "driving/MainController.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Joystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

void JoystickDraw::Start() {
    joystick_ = GetComponentInChildren<platform::Joystick>(true);
    if (!joystick_) {
        platform::Log::Warning(gameObject()->Path() + " has no joystick below it; touches there do nothing");
        return;
    }
    joystick_transform_ = joystick_->GetComponent<platform::RectTransform>();
    image_ = joystick_->GetComponent<platform::Image>();
    // The backing image is optional; later uses test `back_` first.
    if (platform::Transform* back = transform()->Find("Back"))
        back_ = back->gameObject()->GetComponent<platform::Image>();
    ShowImages(false);
}

bool JoystickDraw::Wanted() {
    const MainController* controller = MainController::Instance.get();
    return controller && ((controller->fpsController && controller->fpsController->activeSelf()) ||
                          controller->camIsCabine());
}

void JoystickDraw::OnPointerDown(const platform::PointerEventData& eventData) {
    // False also when Start found no stick, which keeps OnDrag and OnPointerUp from dereferencing
    // an empty `joystick_`.
    dragging_ = joystick_ && Wanted();
    if (!dragging_) return;
    PlaceAt(*joystick_transform_, eventData.position);
    // Taken after the move and before the touch is forwarded, so the stick's centre is already
    // under the finger when it handles the press.
    joystick_->centre = joystick_transform_->anchoredPosition;
    if (back_) PlaceAt(*back_->rectTransform(), eventData.position);
    ShowImages(true);
    joystick_->OnPointerDown(eventData);
}

void JoystickDraw::OnDrag(const platform::PointerEventData& eventData) {
    if (dragging_) joystick_->OnDrag(eventData);
}

// Wanted is not asked again, so a drag that has begun is released and hidden even if the player
// stopped walking meanwhile.
void JoystickDraw::OnPointerUp(const platform::PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    joystick_->OnPointerUp(eventData);
    ShowImages(false);
}

void JoystickDraw::ShowImages(bool shown) {
    if (image_) image_->SetEnabled(shown);
    if (back_) back_->SetEnabled(shown);
}

void JoystickDraw::PlaceAt(platform::RectTransform& widget, platform::Vector2 screen_position) {
    widget.anchoredPosition =
        widget.AnchoredPositionAt(screen_position, static_cast<float>(platform::Screen::width()),
                                  static_cast<float>(platform::Screen::height()));
}
