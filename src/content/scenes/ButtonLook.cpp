/*
 * Paints a button afresh each frame from the colours it had when Attach ran. The pointer handlers
 * only set a flag, and LateUpdate turns that flag and the button's lock into a colour. Since it
 * starts from `normal` and not from the painted colour, shades never pile up, and a new `normal`,
 * as ChosenLayout sets, shows at the next repaint.
 */
#include "content/scenes/ButtonLook.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kHeldShade = 0.72f;
// A locked button keeps a hint of its colour, so the player sees what it would be.
constexpr platform::Color kLockedGrey{0.32f, 0.34f, 0.38f, 1.0f};
// The share of its own colour a locked button keeps: a red of 1.0 becomes 0.32 + 0.25 x 0.68 =
// 0.49.
constexpr float kLockedTint = 0.25f;
constexpr float kLockedCaption = 0.55f;

platform::Color Shade(const platform::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

ButtonLook* ButtonLook::Attach(platform::Button& button, platform::AudioSource* click) {
    auto* look = button.gameObject()->AddComponent<ButtonLook>();
    look->button = &button;
    look->image = button.GetComponent<platform::Image>();
    look->caption = button.GetComponentInChildren<platform::Text>(true);
    look->click = click;
    if (look->image) look->normal = look->image->color;
    if (look->caption) look->caption_normal = look->caption->color;
    if (click)
        button.onClick += [source = platform::Ref<platform::AudioSource>(click)] {
            if (source) source->Play();
        };
    return look;
}

void ButtonLook::LateUpdate() {
    const bool locked = !button->IsInteractable();
    if (image) {
        platform::Color color = normal;
        if (locked)
            color = platform::Color::Lerp(kLockedGrey, normal, kLockedTint);
        else if (held_)
            color = Shade(normal, kHeldShade);
        // The grey is opaque, so blending towards it would also shift a translucent button's
        // alpha.
        color.a = normal.a;
        image->color = color;
    }
    if (caption) caption->color = locked ? Shade(caption_normal, kLockedCaption) : caption_normal;
}

void ButtonLook::OnPointerDown(const platform::PointerEventData&) {
    held_ = true;
}

void ButtonLook::OnPointerUp(const platform::PointerEventData&) {
    held_ = false;
}
