/*
 * Each frame, after ordinary updates, copies the target's screen rectangle onto this frame,
 * converted from pixels to canvas units.
 */
#include "missions/LessonMark.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

void LessonMark::LateUpdate() {
    auto* own = GetComponent<platform::RectTransform>();
    const platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
    if (!own || !canvas || !target) return;
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    const float scale = canvas->rootCanvas()->ScaleFactorFor(w, h);
    const platform::Rect shown = target->ScreenRect(w, h);
    own->anchorMin = own->anchorMax = platform::Vector2(0.0f);
    own->pivot = {0.5f, 0.5f};
    // With both anchors at the parent's lower-left corner, this is the target's centre. At scale
    // 2, a 200-pixel width becomes 100 units, 120 with padding.
    own->anchoredPosition =
        platform::Vector2(shown.x + 0.5f * shown.width, shown.y + 0.5f * shown.height) / scale;
    own->sizeDelta = platform::Vector2(shown.width, shown.height) / scale + platform::Vector2(2.0f * padding);
}
