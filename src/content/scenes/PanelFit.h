#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// Shrinks a panel (UiKit::Panel: a full-screen backdrop with a card and its widgets about the
// centre) to fit a window too short or too narrow for its card, lifted or not; its backdrop grows to
// match, so it still covers the whole screen and takes every tap beside the card. On a window with
// room the panel keeps its size.
class PanelFit : public platform::Component {
public:
    // The card's size in canvas units; a margin is kept round it.
    platform::Vector2 card{100.0f, 100.0f};

    void LateUpdate() override;

private:
    // The lift asked for (by whoever placed the panel) and the one this fit last gave it.
    float wanted_lift_ = 0.0f;
    float placed_lift_ = 0.0f;
};
