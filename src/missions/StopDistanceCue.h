#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// Counts down the metres to the stop sign over the last stretch before a stop the run needs, and
// turns green once the train is close enough for the stop to count. It watches the run each frame
// and shows or hides its plate; it goes with the arcade layout (the hardcore one judges by eye).
class StopDistanceCue : public platform::Component {
public:
    // From this far ahead of the sign.
    static constexpr float kRange = 150.0f;
    static constexpr platform::Color kFar{0.96f, 0.97f, 1.0f, 1.0f};
    static constexpr platform::Color kInside{0.36f, 0.9f, 0.46f, 1.0f};
    static constexpr platform::Color kPast{0.95f, 0.36f, 0.3f, 1.0f};

    platform::Ref<platform::GameObject> plate;
    platform::Ref<platform::Text> label;

    // `ahead`: metres along the track to the sign, negative once it is passed. Whole metres from 10
    // on, tenths below: "42 m", "3.4 m", "1.2 m past".
    static std::string Text(float ahead);

    void Update() override;

private:
    void Hide();
};
