#pragma once
#include <vector>

class SpeedModel;

// How far the train still runs once one brake setting is held, from any speed up to its top speed: a
// table over the speeds it passes on the way down from the top, read between its rows.
class StoppingDistance {
public:
    // `step_cap` is the farthest the controller carries the train in one physics step: it moves at
    // most to the way-point it heads for, so on a densely sampled track that spacing caps the run.
    StoppingDistance(const SpeedModel& model, float brake_speed, float step_seconds, float step_cap);

    // Metres run from the next step on until the train stands; infinity when this setting never brings
    // the train to rest from there.
    float From(float speed) const;

private:
    // Falling speeds from the top speed, one per step, and the metres still to run from each.
    std::vector<float> speeds_;
    std::vector<float> remaining_;
};
