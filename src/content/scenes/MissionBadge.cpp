#include "content/scenes/MissionBadge.h"

#include <string>

#include "content/scenes/ButtonLook.h"
#include "content/scenes/MenuKit.h"
#include "menu/LevelButton.h"
#include "platform/ui/Text.h"
#include "progress/BestStars.h"
#include "progress/StaticData.h"

namespace {

// "★★☆": the best stars won on the mission, of three.
std::string Stars(int earned) {
    std::string stars;
    for (int i = 0; i < BestStars::kMost; ++i) stars += i < earned ? "\u2605" : "\u2606";
    return stars;
}

}  // namespace

void MissionBadge::OnEnable() {
    const int* counter = StaticData::MissionCounter(StaticData::CurrentLine);
    const int newest = counter ? *counter : 1;
    const int id = GetComponent<LevelButton>()->id;
    // The scene gives every button its look once all of them stand.
    if (!look) look = GetComponent<ButtonLook>();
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
