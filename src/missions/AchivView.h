#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One entry of the achievements list. Every achievement has one, earned or not: a locked entry is
// shown greyed, so the player sees what there is to earn and how far they have come.
class AchivView : public platform::Component {
public:
    platform::Ref<platform::Text> level_label;
    std::string key;
    platform::Ref<platform::CanvasGroup> alpha;
    // The count towards the next level ("PERFECT stops 4 / 10").
    platform::Ref<platform::Text> progress_label;
    // One per level, lit once that level is earned.
    std::vector<platform::Ref<platform::Image>> level_stars;
    // The achievement's picture and name, greyed while no level is earned.
    platform::Ref<platform::Image> picture;
    platform::Ref<platform::Text> name_label;

    int Level() const { return level; }
    // Shows `value` (0: none yet) and the progress from the player's record of this achievement.
    void SetLevel(int value);

private:
    int level = 0;
};
