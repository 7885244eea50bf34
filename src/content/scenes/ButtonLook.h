#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace platform {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace platform

// How a menu button looks in its state: darker while a finger holds it, greyed while it cannot be
// pressed; and the click a press makes. Its colour is the one the button was built with.
class ButtonLook : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> caption;
    // Plays on every press that acts; shared by the scene's buttons.
    platform::Ref<platform::AudioSource> click;
    platform::Color normal;
    platform::Color caption_normal;

    // Takes the button's present colours as its normal look.
    static ButtonLook* Attach(platform::Button& button, platform::AudioSource* click);

    void LateUpdate() override;
    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

private:
    bool held_ = false;
};
