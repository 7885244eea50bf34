#pragma once
#include "platform/core/Component.h"

// The frame round the widget the keys or the pad have focused, on a layer over every panel; shown
// only once a key or the pad moved the focus, gone again at the next tap or click.
class FocusRing : public platform::Component {
public:
    // A layer of its own at the top of the scene.
    static FocusRing* Build();

    void Update() override;
};
