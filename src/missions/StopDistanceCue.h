#pragma once
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class MainController;

// Counts down the metres to the stop sign over the last stretch before a stop the run needs (and back
// to it, past it, while the train backs up in reverse gear), and
// turns green while a stop here would count: inside the tolerance and slow enough for a full brake to
// bring the train to rest inside it too. Farther out it speaks up only
// when it is time to brake: once a firm brake would need most of the way left, it says so with the
// metres. It watches the run each frame and shows or hides its plate; it goes with the arcade layout
// (the hardcore one judges by eye).
class StopDistanceCue : public platform::Component {
public:
    // From this far ahead of the sign.
    static constexpr float kRange = 150.0f;
    static constexpr platform::Color kFar{0.96f, 0.97f, 1.0f, 1.0f};
    static constexpr platform::Color kInside{0.36f, 0.9f, 0.46f, 1.0f};
    static constexpr platform::Color kPast{0.95f, 0.36f, 0.3f, 1.0f};
    static constexpr platform::Color kBrakeNow{0.98f, 0.76f, 0.2f, 1.0f};
    // The firm brake the early call is reckoned with, as a share of the lever, and the room it
    // leaves: the call comes while that brake would stop the train in this share of the way left.
    static constexpr float kFirmBrake = 0.8f;
    static constexpr float kRoom = 0.9f;

    platform::Ref<platform::GameObject> plate;
    platform::Ref<platform::Text> label;

    // `ahead`: metres along the track to the sign, negative once it is passed. Whole metres from 10
    // on, tenths below: "42 m", "3.4 m", "1.2 m past".
    static std::string Text(float ahead);
    // Metres the run's train would still run from its speed now with the brake lever at `share`; the
    // reckoning stops as soon as it passes `enough` metres (it then returns at least that).
    static float BrakingDistance(const MainController& run, float share,
                                 float enough = std::numeric_limits<float>::infinity());

    // Bounds on BrakingDistance(run, share) found without walking the steps: each step slows the
    // train by no less and no more than the least and the most the controller's coasting curve can
    // add to the brake. `high` is infinite when the least slowing is not above zero.
    struct Bounds {
        float low;
        float high;
    };
    static Bounds BrakingDistanceBounds(const MainController& run, float share);

    // Green: the train `ahead` metres short of the sign would, braked fully now, rest within
    // `tolerance` of it.
    static bool Counts(const MainController& run, float ahead, float tolerance);

    void Update() override;

private:
    // Whether a firm brake stops the train within `room`: the bounds settle it but near the point of
    // the call, where the steps are walked.
    static bool StopsWithin(const MainController& run, float room);
    void Hide();
};
