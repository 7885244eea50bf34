#include "content/scenes/MissionBadge.h"

#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/MenuKit.h"
#include "menu/LevelButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/BestStars.h"
#include "progress/Mission.h"
#include "progress/StaticData.h"

namespace {

// "★★☆": the best stars won on the mission, of three.
std::string Stars(int earned) {
    std::string stars;
    for (int i = 0; i < BestStars::kMost; ++i) stars += i < earned ? "\u2605" : "\u2606";
    return stars;
}

std::string Clock(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace

std::string MissionBadge::Goal(const Mission& mission) {
    std::string goal;
    const auto add = [&](const std::string& part) { goal += (goal.empty() ? "" : " · ") + part; };
    if (!mission.can_ignore_stations) add("ALL STOPS");
    if (mission.max_speed_challenge) add(std::to_string(static_cast<int>(mission.max_speed)) + " km/h");
    if (mission.time_limit_challenge) add("in " + Clock(mission.time_limit));
    return goal.empty() ? "REACH" : goal;
}

void MissionBadge::OnEnable() {
    const int* counter = StaticData::MissionCounter(StaticData::CurrentLine);
    const int newest = counter ? *counter : 1;
    const int id = GetComponent<LevelButton>()->id;
    if (goal && id >= 1 && id <= static_cast<int>(StaticData::missions.size()))
        goal->text = Goal(StaticData::missions[static_cast<size_t>(id - 1)]);
    // The scene gives every button its look once all of them stand.
    if (!look) look = GetComponent<ButtonLook>();
    // The keys' focus starts on the newest mission.
    GetComponent<platform::Button>()->focusFirst = id == newest;
    if (id == newest) {
        look->normal = MenuKit::kPlay;
        mark->text = "NEW";
    } else if (id < newest) {
        look->normal = MenuKit::kWon;
        // Progress from before stars were kept shows as won without them.
        const int stars = BestStars::Get(StaticData::CurrentLine, id);
        mark->text = stars > 0 ? Stars(stars) : "WON";
    } else {
        look->normal = MenuKit::kQuiet;
        mark->text = "";
    }
}
