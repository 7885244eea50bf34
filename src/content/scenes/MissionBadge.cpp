#include "content/scenes/MissionBadge.h"

#include "content/scenes/ButtonLook.h"
#include "content/scenes/MenuKit.h"
#include "menu/LevelButton.h"
#include "platform/ui/Text.h"
#include "progress/StaticData.h"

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
        mark->text = "WON";
    } else {
        look->normal = MenuKit::kQuiet;
        mark->text = "";
    }
}
