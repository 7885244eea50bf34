#pragma once
#include <array>
#include <vector>

#include "missions/StopGrade.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// What the win panel tells beyond the reward: the mission's stars and how each stop went.
class WinSummary : public platform::Component {
public:
    static constexpr platform::Color kEarned{0.98f, 0.76f, 0.2f, 1.0f};
    static constexpr platform::Color kMissed{0.3f, 0.33f, 0.4f, 1.0f};

    std::array<platform::Ref<platform::Image>, 3> stars;
    platform::Ref<platform::Text> stops;
    // "New best!" when the stars beat the mission's best so far.
    platform::Ref<platform::Text> best;
    // What the third star needs, when it was missed.
    platform::Ref<platform::Text> third_star;

    // One line per stop: "Pionerskaya   0.3 m — PERFECT".
    static std::string StopLines(const std::vector<StopGrade::Graded>& graded);
    void Show(int earned, const std::vector<StopGrade::Graded>& graded, bool new_best,
              const std::string& third_star_needs);
};
