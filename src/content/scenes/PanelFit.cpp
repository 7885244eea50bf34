#include "content/scenes/PanelFit.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/HudLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kMargin = 24.0f;

}  // namespace

void PanelFit::LateUpdate() {
    const platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
    auto* rect = GetComponent<platform::RectTransform>();
    if (!canvas || !rect || card.x <= 0.0f || card.y <= 0.0f) return;
    const platform::Vector2 room = HudLayout::CanvasSize(*canvas->rootCanvas());
    // A lifted panel (the lesson, clear of the controls it points at) gives up as much of its lift as a
    // short window needs before it gives up size.
    if (rect->anchoredPosition.y != placed_lift_) wanted_lift_ = rect->anchoredPosition.y;
    const float free_height = std::max(0.0f, 0.5f * (room.y - card.y) - kMargin);
    const float lift = std::copysign(std::min(std::abs(wanted_lift_), free_height), wanted_lift_);
    rect->anchoredPosition.y = placed_lift_ = lift;
    const float half_height = 0.5f * room.y - kMargin - std::abs(lift);
    const float scale =
        std::max(0.1f, std::min({1.0f, (room.x - 2.0f * kMargin) / card.x, half_height / (0.5f * card.y)}));
    transform()->SetLocalScale({scale, scale, 1.0f});
    // Stretched over the screen, then scaled about its centre: the backdrop is made as much larger,
    // and taller by the lift both ways, so a lifted panel still covers the controls below it.
    rect->sizeDelta = {room.x * (1.0f / scale - 1.0f), (room.y + 2.0f * std::abs(lift)) / scale - room.y};
}
