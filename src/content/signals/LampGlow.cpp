#include "content/signals/LampGlow.h"

void LampGlow::LateUpdate() {
    const platform::Color& c = light->color;
    // The glass gets a material of its own: every signal lamp may show another colour.
    platform::Material& material = glass->OwnMaterial();
    material.color = c;
    material.emission = platform::Color(c.r * strength, c.g * strength, c.b * strength, 1.0f);
}
