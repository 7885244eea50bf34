/*
 * Builds the signal's indicator as a small tree under the canvas: a dark plate holding a lamp
 * image and a distance text. The finished objects are handed to the semaphore through its fields,
 * and the plate is left inactive.
 */
#include "content/signals/SignalWidgets.h"

#include "missions/Semaphore.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

namespace {

// Canvas units of the reference resolution.
constexpr Vector2 kPlateSize{190.0f, 64.0f};
constexpr Vector2 kPlateMargin{24.0f, 24.0f};
constexpr float kLampSize = 40.0f;
constexpr float kInset = 12.0f;
constexpr int kFontSize = 30;

// Where both anchors coincide, `size` is the rectangle's own size; where they differ, it is added
// to the stretched span, so a negative value insets it.
RectTransform* Place(GameObject& object, Vector2 anchor_min, Vector2 anchor_max, Vector2 pivot,
                     Vector2 position, Vector2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = anchor_min;
    rect->anchorMax = anchor_max;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

}  // namespace

void SignalWidgets::Build(Semaphore& semaphore, platform::Transform* canvas) {
    platform::World::ConstructionScope scope(platform::World::Current());

    GameObject* plate = GameObject::Create("SemaphoreIndicator", canvas);
    // Anchor and pivot share the top right corner, so the negated margin moves the plate inward.
    Place(*plate, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, -kPlateMargin, kPlateSize);
    auto* backing = plate->AddComponent<platform::Image>();
    backing->color = platform::Color(0.0f, 0.0f, 0.0f, 0.55f);
    // A display only: taps go through to the cab controls beneath.
    backing->raycastTarget = false;

    GameObject* lamp = GameObject::Create("Lamp", plate->transform());
    Place(*lamp, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {kInset, 0.0f}, {kLampSize, kLampSize});
    auto* light = lamp->AddComponent<platform::Image>();
    light->color = Semaphore::kRed;
    light->raycastTarget = false;

    // The rest of the plate right of the lamp, stretched with it.
    GameObject* distance = GameObject::Create("Distance", plate->transform());
    // The text starts at 2 * 12 + 40 = 64 and ends 12 short of the plate's right edge. On a plate
    // 190 wide that leaves 190 - 76 = 114, centred (64 - 12) / 2 = 26 right of the middle: 64 to
    // 178.
    const float left = 2 * kInset + kLampSize;
    Place(*distance, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {(left - kInset) / 2, 0.0f},
          {-(left + kInset), 0.0f});
    auto* label = distance->AddComponent<platform::Text>();
    label->fontSize = kFontSize;
    label->bold = true;
    label->alignment = platform::TextAnchor::MiddleRight;
    label->raycastTarget = false;

    semaphore.Indicator = plate;
    semaphore.Light = light;
    semaphore.label = label;
    plate->SetActive(false);
}
