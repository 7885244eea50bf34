/*
 * Turns the camera's distance from a board into one opacity and applies it to the board's
 * renderers and text labels. Start comes first and gives each renderer a material of its own;
 * shown_ remembers the last opacity applied, so a frame in which it has not changed touches
 * nothing.
 */
#include "content/segments/NearFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"

float NearFade::Opacity(float distance) {
    // At 2.75 m this gives (2.75 - 1.5) / 2.5 = 0.5; the clamp holds it at 1 beyond 4 m and at 0
    // within 1.5 m.
    return platform::Math::Clamp((distance - kGoneWithin) / (kClearFrom - kGoneWithin), 0.0f, 1.0f);
}

void NearFade::Start() {
    // The boards of every station share their materials; each fades on its own.
    for (const auto& renderer : renderers)
        if (renderer) renderer->OwnMaterial();
}

void NearFade::LateUpdate() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const platform::Vector3 board = transform()->TransformPoint(centre);
    const float opacity = Opacity(platform::Math::Distance(camera->transform()->position(), board));
    if (opacity != shown_) Show(opacity);
}

void NearFade::Show(float opacity) {
    shown_ = opacity;
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        platform::Material& material = renderer->OwnMaterial();
        material.color.a = opacity;
        // Opaque whenever it can be: see-through surfaces are sorted and drawn last.
        material.transparent = opacity < 1.0f;
        renderer->SetEnabled(opacity > 0.0f);
    }
    for (const auto& label : labels) {
        if (!label) continue;
        label->color.a = opacity;
        label->SetEnabled(opacity > 0.0f);
    }
}
