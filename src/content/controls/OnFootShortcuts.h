#pragma once
#include "platform/core/Component.h"

// The keyboard's one key for the driver on foot: E presses whichever way in or out is offered now
// (take the seat, board, leave the car, enter or leave the cab), or GET OUT at a stop, through the
// button itself, so it does exactly what a tap would.
class OnFootShortcuts : public platform::Component {
public:
    void Update() override;
};
