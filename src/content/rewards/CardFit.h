#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// Shrinks a panel's card, with everything on it, to fit a canvas smaller than the card, such as a
// window held upright; on a 16:9 window or larger the card keeps its size. The dimmed backdrop
// around it stays full-screen, so taps beside the card still go nowhere.
class CardFit : public platform::Component {
public:
    // The card's size in canvas units; a margin is kept round it.
    platform::Vector2 size{100.0f, 100.0f};

    // The card of a UiKit::Panel, made to fit; the panel's widgets go under the returned card and are
    // placed from its centre.
    static platform::Transform* Card(platform::GameObject& panel, platform::Vector2 card_size);

    void LateUpdate() override;
};
