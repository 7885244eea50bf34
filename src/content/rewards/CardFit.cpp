/*
 * Scales a card down to the room its canvas leaves inside a margin, again every frame, so it
 * follows a change of window size.
 */
#include "content/rewards/CardFit.h"

#include <algorithm>

#include "content/scenes/HudLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr float kMargin = 24.0f;

}  // namespace

platform::Transform* CardFit::Card(platform::GameObject& panel, platform::Vector2 card_size) {
    platform::Transform* card = panel.transform()->Find("Card");
    card->gameObject()->AddComponent<CardFit>()->size = card_size;
    return card;
}

void CardFit::LateUpdate() {
    const platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
    if (!canvas) return;
    const platform::Vector2 room = HudLayout::CanvasSize(*canvas->rootCanvas()) - 2.0f * kMargin;
    // The 1 stops a card from growing: 1000 by 560 in a canvas of 800 by 600 has 752 by 552 of
    // room and gets 0.752.
    const float scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    transform()->SetLocalScale({scale, scale, 1.0f});
}
